#pragma once
// The headless fixture for the tangency menu and its blend solvers: decimal-degree entry at the start
// and again at the end, since the angle-entry switch outlives every window.

#include "geometry/tangency/BlendSolver.h"
#include "tests/support/HeadlessTest.h"

class BlendTest : public HeadlessTest {
  protected:
    BlendTest() { gDMSEntry = 0; }
    ~BlendTest() override { gDMSEntry = 0; }
};
