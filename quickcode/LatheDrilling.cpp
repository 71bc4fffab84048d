#include "quickcode/LatheDrilling.h"

#include <cmath>

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"
#include "quickcode/ProgramText.h"

namespace {

constexpr int kFirstPeckBlock = 20;
constexpr int kBlockStep = 5;
constexpr int kHighestBlock = 32767;

std::string Fmt(double value) {
    return FormatByPattern(value, kLatheDigits);
}

// Receives the program's lines after the two opening ones. Line and Peck return false to stop.
class LineSink {
  public:
    virtual ~LineSink() = default;
    virtual bool Line(const std::string& line) = 0;
    virtual bool Peck() = 0;
};

class CountingSink : public LineSink {
  public:
    bool Line(const std::string&) override { return (block_ += kBlockStep) <= kHighestBlock; }
    bool Peck() override { return true; }
    bool Fits() const { return block_ <= kHighestBlock; }

  private:
    int block_ = kFirstPeckBlock - kBlockStep;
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

  private:
    std::string& text_;
    const std::function<bool()>& betweenPecks_;
    int block_ = kFirstPeckBlock;
};

// Full pecks of Q Peck, then what is left of the depth; a chip break backs off by the chip clearance,
// a deep hole goes out to the R plane and comes back down to the clearance above the bottom.
bool EqualPecks(const LatheDrillInput& in, double q, DrillType type, LineSink& sink) {
    const std::string f = Fmt(ParseLeadingNumber(in.feedrate));
    const std::string rPlane = Fmt(in.zStart + in.rPlane);
    const double n = std::floor(in.zDepth / q);
    const double rest = ParseLeadingNumber(NumberToText(in.zDepth - n * q));
    double z = in.zStart - q;
    auto backOff = [&] {
        if (type == kChipBreak) return sink.Line("G00 Z" + Fmt(z + in.chipClear));
        return sink.Line("G00 Z" + rPlane) && sink.Line("Z" + Fmt(z + in.chipClear));
    };
    for (double i = 1; i <= n; ++i) {
        if (!sink.Peck() || !sink.Line("G01 Z" + Fmt(z) + " F" + f)) return false;
        if (i < n) {
            if (!backOff()) return false;
            z -= q;
        }
    }
    if (rest != 0 && !(backOff() && sink.Line("G01 Z" + Fmt(z - rest) + " F" + f))) return false;
    return sink.Line("G00 Z" + rPlane);
}

// Each peck a percentage of the one before, never below the minimum; the last one stops at the depth.
bool ShrinkingPecks(const LatheDrillInput& in, double q, LineSink& sink) {
    const std::string f = Fmt(ParseLeadingNumber(in.feedrate));
    const std::string rPlane = Fmt(in.zStart + in.rPlane);
    const std::string bottom = Fmt(in.zStart - in.zDepth);
    double peck = q, drilled = q, z = in.zStart - q;
    bool last = peck == in.zDepth;
    for (;;) {
        if (!sink.Peck() || !sink.Line("G01 Z" + Fmt(z) + " F" + f) || !sink.Line("G00 Z" + rPlane))
            return false;
        // Compared as written, so rounding never adds a peck of almost nothing.
        if (last || Fmt(z) == bottom) return true;
        if (!sink.Line("Z" + Fmt(z + in.chipClear))) return false;
        peck = PercentOf(peck, in.percentPeck);
        if (peck < in.minPeck) peck = in.minPeck;
        if (drilled + peck < in.zDepth) {
            z -= peck;
        } else {
            z -= in.zDepth - drilled;
            last = true;
        }
        drilled += peck;
    }
}

bool Pecks(const LatheDrillInput& in, DrillType type, LineSink& sink) {
    const double q = in.qPeck < in.zDepth ? in.qPeck : in.zDepth;
    if (type == kPercentPeck) return ShrinkingPecks(in, q, sink);
    return EqualPecks(in, q, type, sink);
}

}  // namespace

bool LatheDrillInRange(const LatheDrillInput& in) {
    return AllFinite({in.zStart + in.rPlane, in.zStart + in.chipClear, in.zStart - in.zDepth,
                      in.zStart - in.zDepth + in.chipClear, in.zDepth / in.qPeck});
}

bool LatheDrillFitsBlockNumbers(const LatheDrillInput& input, DrillType type) {
    CountingSink counter;
    Pecks(input, type, counter);
    return counter.Fits();
}

std::optional<std::string> LatheDrillProgram(const LatheDrillInput& in, DrillType type,
                                             const std::function<bool()>& betweenPecks) {
    std::string text = "N10 G00 X" + Fmt(ParseLeadingNumber(in.xStart)) + " Z" + Fmt(in.zStart + in.rPlane) +
                       kNewLine + "N15 Z" + Fmt(in.zStart + in.chipClear) + kNewLine;
    WritingSink writer(text, betweenPecks);
    if (!Pecks(in, type, writer)) return std::nullopt;
    return text;
}
