#pragma once
// Right-triangle solvers. The right angle A lies opposite the hypotenuse a; angle B is opposite side b
// and angle C opposite side c, so B + C = 90. Each solver takes the two given values as typed texts,
// stores them unrounded and stores every computed value the moment it is computed: sides rounded to
// gDecPlace places, angles to 6 places.

#include <string>

// The last solved triangle, kept for the program's whole run.
extern double RtSideA;   // hypotenuse a
extern double RtSideB;   // side b
extern double RtSideC;   // side c
extern double RtAngleB;  // angle B, decimal degrees
extern double RtAngleC;  // angle C, decimal degrees

void RightTriSidesAB(const std::string& a, const std::string& b);
void RightTriSidesBC(const std::string& c, const std::string& b);
void RightTriSidesAC(const std::string& a, const std::string& c);
void RightTriAngleBSideA(const std::string& angleB, const std::string& a);
void RightTriAngleBSideB(const std::string& angleB, const std::string& b);
void RightTriAngleBSideC(const std::string& angleB, const std::string& c);
void RightTriAngleCSideA(const std::string& angleC, const std::string& a);
void RightTriAngleCSideB(const std::string& angleC, const std::string& b);
void RightTriAngleCSideC(const std::string& angleC, const std::string& c);
