#pragma once
// A precision ball resting in a countersink (a cone cut into the face, above an optional straight thru
// hole) or on the sharp edge of a chamfer: what a ball drop, a sharp-corner diameter or a measured
// hole tells about the seat, and which balls suit it. Lengths in the user's unit; A is the angle per
// side in decimal degrees (41 for an 82-degree countersink); a ball drop is the height of the ball's
// top above the face, negative below it. A thru hole of 0 or less means there is none.

#include "gauging/balls/BallAnswer.h"

// What Calculate finds with BallDropCalc, numbered as the window's list index plus 1.
enum BallDropFind { kFindSharpCorner = 1, kFindBallDrop = 2, kFindHoleDepth = 3 };

// Ball B in a countersink of angle A. D is the ball drop (kFindSharpCorner), the sharp-corner diameter
// (kFindBallDrop) or the diameter of the hole above the cone (kFindHoleDepth, with H the measured drop).
// Answers the value found, the best ball (its top level with the face), the diameter and height of the
// circle where the ball touches the cone, and the height where it crosses the thru hole T.
BallAnswer BallDropCalc(double A, double B, double D, double T, double H, int find);

// The angle length (axial length of the cone from the thru hole T up to the face) that the ball drop H
// of ball B gives, checked against the longest allowed length L.
BallAnswer BallAngleLength(double A, double B, double H, double T, double L);

// The sharp-corner diameter of a chamfer from ball B resting on its edge with the given drop, checked
// against the largest allowed sharp-corner diameter maxSC.
BallAnswer BallChamferDia(double A, double drop, double maxSC, double B);

// The smallest ball that sits on a chamfer's edge rather than on its taper, and the ball recommended.
BallAnswer MinBallForChamfer(double A, double maxSC);

// The smallest ball that stays out of the thru hole T and the largest that stays below the sharp
// corner SC.
BallAnswer MinMaxBallSize(double A, double T, double SC);
