#pragma once
// Solving any triangle from three of its six parts: the sides a, b, c and the angles A, B, C in
// decimal degrees, angle A opposite side a, B opposite b and C opposite c. A part that was not given
// is 0. Nineteen cases by the given parts, in four families: one side and two angles, two sides and
// the angle between them, three sides, and two sides with the angle opposite one of them (the
// ambiguous case, which may have a second triangle).

#include <cstdint>
#include <string>

// The refusals of the solving steps; each case shows the one its check names. A value the arithmetic
// cannot give is refused with the shared no-solution message.
extern const std::string kOblInvalidInput;       // "Error, Invalid Input"
extern const std::string kOblInvalidInputLower;  // "invalid input"
extern const std::string kOblTwoSolutions;       // the notice of the ambiguous case

// The last second triangle found, kept for the program's whole run.
extern double Obl2SideA;
extern double Obl2SideB;
extern double Obl2SideC;
extern double Obl2AngleA;
extern double Obl2AngleB;
extern double Obl2AngleC;
// The second triangle's answer block; empty when the calculation found none. The window appends it
// to its answer and empties it at the end of every calculation.
extern std::string Obl2Text;
// Nonzero when a second triangle was found and refuses the whole calculation: kSecondIsNoTriangle, or
// kSecondTriangleOverflowed when one of its values left the range of a double. The window sets it to 0 at
// the start and at the end of every calculation.
extern std::int16_t Obl2Failed;
inline constexpr std::int16_t kSecondIsNoTriangle = 1;
inline constexpr std::int16_t kSecondTriangleOverflowed = 2;

// How many of the six texts read as a number greater than zero.
std::int16_t CountPositiveSix(const std::string& t1, const std::string& t2, const std::string& t3,
                              const std::string& t4, const std::string& t5, const std::string& t6);
// How many of the six texts are not empty; a text of blanks counts.
std::int16_t CountNonEmptySix(const std::string& t1, const std::string& t2, const std::string& t3,
                              const std::string& t4, const std::string& t5, const std::string& t6);

struct ObliqueOutcome {
    // A second triangle was found: its notice comes before anything else the window shows.
    bool twoSolutions = false;
    // The message that refuses the triangle; empty when it was solved.
    std::string refusal;
    double area = 0;
};

// Solves the first case whose three given values are all non-zero, filling in the three others (the
// angles of the three-side case rounded to 6 places), records a second triangle in the Obl2 values and
// Obl2Text, accepts or refuses the solved triangle and yields its area.
ObliqueOutcome SolveOblique(double& a, double& b, double& c, double& A, double& B, double& C);

// The ambiguous case. o is the given side opposite the given angle G, s the other given side; code
// names the letters of s, o and G ("baA", "caA", "abB", "cbB", "acC", "bcC"). When a second triangle
// exists it is stored and written into Obl2Text and the result is true; when it is no triangle, or a value
// of it leaves the range of a double, Obl2Failed names the fault.
bool ObliqueSecondSolution(const double& o, const double& s, const double& G, const std::string& code);

// Perimeter and the diameters of the inscribed and circumscribed circles, rounded to places, as three
// answer lines; the empty text when the sides form no triangle.
std::string TriangleCircles(const double& a, const double& b, const double& c, const std::int16_t& places);
