#pragma once
// Arithmetic for the shape formulas. A step that has no value (a division by zero, 0 / 0, a number
// beyond the double range, the square root of a negative number, the logarithm of zero or less) ends
// the whole calculation with "Invalid Input!". Plain doubles would carry on with infinity or NaN, or
// even turn an infinity back into a harmless-looking 0, so every step here checks its result and
// throws NoValue, which the one calculate operation catches.

#include <stdexcept>

class NoValue : public std::runtime_error {
  public:
    NoValue() : std::runtime_error("a step of the formula has no value") {}
};

// A finite double; every operation on it checks that its result is finite as well.
class Num {
  public:
    Num(double value);  // NOLINT(google-explicit-constructor): formulas mix typed factors and values
    double Value() const { return value_; }

  private:
    double value_;
};

Num operator+(Num a, Num b);
Num operator-(Num a, Num b);
Num operator*(Num a, Num b);
Num operator/(Num a, Num b);
bool operator<(Num a, Num b);

// The value added to itself, which doubles it exactly.
Num Twice(Num x);
// Square of the shared services, then checked.
Num Sq(Num x);
Num Sqrt(Num x);
// Natural logarithm.
Num Ln(Num x);
// The shop's 15-digit pi of the shared services.
Num PiValue();
