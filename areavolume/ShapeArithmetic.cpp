/*
 * Each operation computes on plain doubles and returns through the Num constructor, so a
 * non-finite result throws NoValue at that very step.
 */
#include "areavolume/ShapeArithmetic.h"

#include <cmath>

#include "common/DegreeTrig.h"

Num::Num(double value) : value_(value) {
    // 1 / 0 gives infinity, and 0 / 0 or the root of a negative gives NaN; both are rejected here.
    if (!std::isfinite(value_)) throw NoValue();
}

Num operator+(Num a, Num b) {
    return a.Value() + b.Value();
}

Num operator-(Num a, Num b) {
    return a.Value() - b.Value();
}

Num operator*(Num a, Num b) {
    return a.Value() * b.Value();
}

Num operator/(Num a, Num b) {
    return a.Value() / b.Value();
}

bool operator<(Num a, Num b) {
    return a.Value() < b.Value();
}

Num Twice(Num x) {
    return x + x;
}

Num Sq(Num x) {
    return Square(x.Value());
}

Num Sqrt(Num x) {
    return std::sqrt(x.Value());
}

Num Ln(Num x) {
    return std::log(x.Value());
}

Num PiValue() {
    return Pi();
}
