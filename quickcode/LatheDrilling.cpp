#include "quickcode/LatheDrilling.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "quickcode/ProgramText.h"

namespace {

constexpr int kFirstBlock = 10;
constexpr int kBlockStep = 5;
constexpr int kHighestBlock = 32767;

// Receives the program's lines, one call before each peck, and the faults found on the way. Every call
// returns false to stop the program.
class LineSink {
  public:
    virtual ~LineSink() = default;
    virtual bool Line(const std::string& line) = 0;
    virtual bool Peck() = 0;
    virtual bool Fault(LatheDrillFault fault) = 0;
};

class CheckingSink : public LineSink {
  public:
    bool Line(const std::string& line) override {
        if ((block_ += kBlockStep) > kHighestBlock) return Fault(LatheDrillFault::kTooManyPecks);
        if (!HoldsEveryNumberExactly(line)) return Fault(LatheDrillFault::kNoSolution);
        return true;
    }
    bool Peck() override { return true; }
    bool Fault(LatheDrillFault fault) override {
        fault_ = fault;
        return false;
    }
    LatheDrillFault Found() const { return fault_; }

  private:
    int block_ = kFirstBlock - kBlockStep;
    LatheDrillFault fault_ = LatheDrillFault::kNone;
};

class WritingSink : public LineSink {
  public:
    WritingSink(std::string& text, const std::function<bool()>& betweenPecks)
        : text_(text), betweenPecks_(betweenPecks) {}
    bool Line(const std::string& line) override {
        text_ += "N" + IntegerToText(block_) + " " + line + kNewLine;
        block_ += kBlockStep;
        return true;
    }
    bool Peck() override { return betweenPecks_(); }
    // The program is checked before it is written, so no fault arrives here; one would stop it all the same.
    bool Fault(LatheDrillFault) override { return false; }

  private:
    std::string& text_;
    const std::function<bool()>& betweenPecks_;
    int block_ = kFirstBlock;
};

// Rapid to the hole's X above the work, then down to the chip clearance above the face.
bool Opening(const LatheDrillInput& in, LineSink& sink) {
    return sink.Line("G00 X" + LatheNumber(ParseLeadingNumber(in.xStart)) + " Z" +
                     LatheNumber(in.zStart + in.rPlane)) &&
           sink.Line("Z" + LatheNumber(in.zStart + in.chipClear));
}

// The line that stops a rapid the chip clearance above the bottom just drilled. Written onto that bottom
// it clears no chips: a fault.
bool ClearanceLine(const std::string& word, double bottom, double clearance, LineSink& sink) {
    const std::string above = LatheNumber(bottom + clearance);
    if (above == LatheNumber(bottom)) return sink.Fault(LatheDrillFault::kClearanceOnBottom);
    return sink.Line(word + above);
}

// Full pecks of Q Peck, then what is left of the depth; a chip break backs off by the chip clearance,
// a deep hole goes out to the R plane and comes back down to the clearance above the bottom. The last
// feed stops at the depth as typed.
bool EqualPecks(const LatheDrillInput& in, double q, DrillType type, LineSink& sink) {
    const std::string f = LatheNumber(ParseLeadingNumber(in.feedrate));
    const std::string rPlane = LatheNumber(in.zStart + in.rPlane);
    const std::string bottom = LatheNumber(in.zStart - in.zDepth);
    const double n = std::floor(in.zDepth / q);
    // Full pecks that reach the depth within the tolerance leave nothing below them (not 1.1E-16).
    const bool rest = !NearlyEqual(n * q, in.zDepth);
    double z = in.zStart - q;
    auto backOff = [&] {
        if (type == kChipBreak) return ClearanceLine("G00 Z", z, in.chipClear, sink);
        return sink.Line("G00 Z" + rPlane) && ClearanceLine("Z", z, in.chipClear, sink);
    };
    for (double i = 1; i <= n; ++i) {
        const std::string depth = i == n && !rest ? bottom : LatheNumber(z);
        if (!sink.Peck() || !sink.Line("G01 Z" + depth + " F" + f)) return false;
        if (i < n) {
            if (!backOff()) return false;
            z -= q;
        }
    }
    // A rest that ends where the last full peck ends, as written, is no peck.
    if (rest && LatheNumber(z) != bottom && !(backOff() && sink.Line("G01 Z" + bottom + " F" + f)))
        return false;
    return sink.Line("G00 Z" + rPlane);
}

// Each peck a percentage of the one before, never below the minimum; the last one stops at the depth.
bool ShrinkingPecks(const LatheDrillInput& in, double q, LineSink& sink) {
    const std::string f = LatheNumber(ParseLeadingNumber(in.feedrate));
    const std::string rPlane = LatheNumber(in.zStart + in.rPlane);
    const std::string bottom = LatheNumber(in.zStart - in.zDepth);
    double peck = q, drilled = q, z = in.zStart - q;
    bool last = peck == in.zDepth;
    for (;;) {
        if (!sink.Peck() || !sink.Line("G01 Z" + LatheNumber(z) + " F" + f) || !sink.Line("G00 Z" + rPlane))
            return false;
        // Compared as written, so rounding never adds a peck of almost nothing.
        if (last || LatheNumber(z) == bottom) return true;
        if (!ClearanceLine("Z", z, in.chipClear, sink)) return false;
        peck = PercentOf(peck, in.percentPeck);
        if (peck < in.minPeck) peck = in.minPeck;
        if (drilled + peck < in.zDepth) {
            z -= peck;
        } else {
            z = in.zStart - in.zDepth;
            last = true;
        }
        drilled += peck;
    }
}

bool Program(const LatheDrillInput& in, DrillType type, LineSink& sink) {
    if (!Opening(in, sink)) return false;
    const double q = in.qPeck < in.zDepth ? in.qPeck : in.zDepth;
    if (type == kPercentPeck) return ShrinkingPecks(in, q, sink);
    return EqualPecks(in, q, type, sink);
}

}  // namespace

LatheDrillFault CheckLatheDrillProgram(const LatheDrillInput& in, DrillType type) {
    if (!AllFinite({in.zStart + in.rPlane, in.zStart + in.chipClear, in.zStart - in.zDepth,
                    in.zStart - in.zDepth + in.chipClear, in.zDepth / in.qPeck}))
        return LatheDrillFault::kNoSolution;
    CheckingSink checker;
    Program(in, type, checker);
    return checker.Found();
}

std::optional<std::string> LatheDrillProgram(const LatheDrillInput& in, DrillType type,
                                             const std::function<bool()>& betweenPecks) {
    std::string text;
    WritingSink writer(text, betweenPecks);
    if (!Program(in, type, writer)) return std::nullopt;
    return text;
}
