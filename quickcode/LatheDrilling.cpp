#include "quickcode/LatheDrilling.h"

#include <algorithm>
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
        if (!HoldsEveryNumberExactly(line, MostDecimals(kLatheDigits)))
            return Fault(LatheDrillFault::kNoSolution);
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

// Feeds to each peck's bottom in turn, backs off between two feeds and goes out to the R plane at the
// end. A chip break backs off by the chip clearance; a deep hole, and every percentage peck, goes out to
// the R plane and comes back down to the clearance above the bottom just drilled.
class PeckWriter {
  public:
    PeckWriter(const LatheDrillInput& in, DrillType type, LineSink& sink)
        : type_(type),
          sink_(sink),
          chipClear_(in.chipClear),
          feed_(LatheNumber(ParseLeadingNumber(in.feedrate))),
          rPlane_(LatheNumber(in.zStart + in.rPlane)),
          reached_(LatheNumber(in.zStart)) {}

    // Feeds to the bottom z. Every z is computed from Z Start, so none lies above the one before. A peck
    // whose four written places put it at the face or at a depth already reached would cut nothing: it
    // is left out, so no feed goes twice to one depth.
    bool FeedTo(double z) {
        const std::string depth = LatheNumber(z);
        if (depth == reached_) return true;
        if (fed_ && !BackOff()) return false;
        if (!sink_.Peck() || !sink_.Line("G01 Z" + depth + " F" + feed_)) return false;
        reached_ = depth;
        lastBottom_ = z;
        fed_ = true;
        return true;
    }
    // Out to the R plane. A bottom written at the face leaves nothing to drill: a fault.
    bool Finish() {
        if (!fed_) return sink_.Fault(LatheDrillFault::kBottomAtFace);
        return sink_.Line("G00 Z" + rPlane_);
    }
    bool Fault(LatheDrillFault fault) { return sink_.Fault(fault); }

  private:
    bool BackOff() {
        if (type_ == kChipBreak) return ClearanceLine("G00 Z");
        return sink_.Line("G00 Z" + rPlane_) && ClearanceLine("Z");
    }
    // The line that stops a rapid the chip clearance above the bottom just drilled. Written onto that
    // bottom it clears no chips: a fault.
    bool ClearanceLine(const std::string& word) {
        const std::string above = LatheNumber(lastBottom_ + chipClear_);
        if (above == reached_) return sink_.Fault(LatheDrillFault::kClearanceOnBottom);
        return sink_.Line(word + above);
    }

    DrillType type_;
    LineSink& sink_;
    double chipClear_;
    std::string feed_, rPlane_;
    std::string reached_;  // the deepest bottom fed to, as written; the face before the first feed
    double lastBottom_ = 0;
    bool fed_ = false;
};

// Full pecks of Q Peck above the bottom, the k-th at Z Start less k pecks: subtracted peck after peck,
// the rounding of a Z Start near 1E11 would add up past the last place written.
bool EqualPecksAbove(const LatheDrillInput& in, double q, PeckWriter& pecks) {
    const double n = std::floor(in.zDepth / q);
    // Full pecks that reach the depth within the tolerance leave nothing below them (not 1.1E-16): the
    // last of them is the feed to the bottom.
    const double above = NearlyEqual(n * q, in.zDepth) ? n - 1 : n;
    for (double k = 1; k <= above; ++k)
        if (!pecks.FeedTo(in.zStart - k * q)) return false;
    return true;
}

// Pecks above the bottom, the first of Q Peck, each further one a percentage of the one before and
// never below the minimum. Each bottom is Z Start less the pecks drilled so far, summed from the start.
bool ShrinkingPecksAbove(const LatheDrillInput& in, double q, PeckWriter& pecks) {
    double peck = q;
    for (double drilled = q; drilled < in.zDepth; drilled += peck) {
        if (!pecks.FeedTo(in.zStart - drilled)) return false;
        peck = std::max(PercentOf(peck, in.percentPeck), in.minPeck);
        if (!AllFinite({peck})) return pecks.Fault(LatheDrillFault::kNoSolution);
    }
    return true;
}

// The pecks of the drill type, then the last feed, which stops at the depth as typed.
bool Program(const LatheDrillInput& in, DrillType type, LineSink& sink) {
    if (!Opening(in, sink)) return false;
    const double q = in.qPeck < in.zDepth ? in.qPeck : in.zDepth;
    PeckWriter pecks(in, type, sink);
    const bool above =
        type == kPercentPeck ? ShrinkingPecksAbove(in, q, pecks) : EqualPecksAbove(in, q, pecks);
    return above && pecks.FeedTo(in.zStart - in.zDepth) && pecks.Finish();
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
