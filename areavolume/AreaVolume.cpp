/*
 * Turns the five box texts of one shape into its outcome. CalculateShape looks up the catalogue
 * entry and applies the common count rule. It then runs the plane or solid block inside
 * WithFaultTrap, so a step with no value anywhere becomes Invalid Input. Answer joins the lines,
 * each rounded half-even to four places by one pattern; the message helpers differ only in
 * emptying or keeping the answer box.
 */
#include "areavolume/AreaVolume.h"

#include <cmath>

#include "areavolume/ShapeBlocks.h"
#include "common/Messages.h"
#include "common/NumberText.h"

const std::string kInvalidInput = "Invalid Input!";
const std::string kFillTwoFields = "Error, Please fill two data fields.";
const std::string kFillOnlyTwoFields = "Error, Please fill only two data fields.";

namespace {

const std::string kFillAllFields = "Error, Please fill all data fields with values greater than zero.";
const std::string kAnswerPattern = "#########0.0000";
constexpr int kAnswerPlaces = 4;

// The value rounded for its answer line. Rounding scales the value by 10^4 first; a value that
// overflows there has no answer either.
double RoundedForAnswer(Num value) {
    // The check is on the scaled product: 1E305 is finite, but 1E305 * 1E4 is not, so it throws.
    if (!std::isfinite(value.Value() * 1E4)) throw NoValue();
    return RoundHalfEven(value.Value(), kAnswerPlaces);
}

}  // namespace

double ShapeInputs::T(int box) const {
    // Box numbers are 1-based: box 1 reads texts_[0].
    return ParseLeadingNumber(texts_[static_cast<std::size_t>(box - 1)]);
}

bool ShapeInputs::NonEmpty(int box) const {
    return !texts_[static_cast<std::size_t>(box - 1)].empty();
}

int ShapeInputs::Count() const {
    return CountNonZero(texts_[0], texts_[1], texts_[2], texts_[3], texts_[4]);
}

ShapeOutcome Answer(std::initializer_list<ResultLine> lines) {
    std::string text;
    for (const ResultLine& line : lines) {
        // A separator goes only between lines, so an empty list yields the empty text.
        if (!text.empty()) text += kNewLine;
        const double shown = line.rounded ? RoundedForAnswer(line.value) : line.value.Value();
        text += line.label + FormatByPattern(shown, kAnswerPattern);
    }
    return {ShopAnswer::Answer(text)};
}

ShapeOutcome MessageAnswerEmptied(const std::string& message) {
    return {ShopAnswer::NoAnswer(message)};
}

ShapeOutcome MessageAnswerKept(const std::string& message) {
    return {ShopAnswer::Refuse(message)};
}

ShapeOutcome CalculateShape(int shape, const BoxTexts& texts) {
    const ShapeEntry& entry = CatalogueEntry(shape);
    const ShapeInputs in(texts);
    // A Common shape that shows three boxes with only two non-zero ends here, before any formula
    // runs.
    if (entry.rule == InputRule::Common && in.Count() < entry.shownBoxes)
        return MessageAnswerEmptied(kFillAllFields);
    return WithFaultTrap([&] {
        const auto which = static_cast<Shape>(shape);
        return entry.family == Family::Plane ? PlaneFigure(which, in) : Solid(which, in);
    });
}
