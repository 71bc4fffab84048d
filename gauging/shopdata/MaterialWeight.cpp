/*
 * Works out bar-stock weights and a batch's weight, length and cost. Each shape's bar weight takes
 * a steel or aluminium pounds-per-foot factor and goes through WeightText, which writes it rounded
 * to 2 places. MaterialWeightAnswer reads those written weights back, subtracts a through hole's
 * round-bar weight, and scales by quantity and cost per pound. MaterialWeightRefusal only checks
 * that the required boxes are filled, and IsStockShape tells whether a list index names a
 * StockShape.
 */
#include "gauging/shopdata/MaterialWeight.h"

#include "common/Comparisons.h"
#include "common/DegreeTrig.h"
#include "common/NumberText.h"

namespace {

const std::string kFieldsEmpty = "Error, One or more data fields are empty.";

constexpr double kPoundsPerKilogram = 2.2046226;
constexpr double kMetresPerFoot = 0.3048;
const std::string kMoneyPattern = "########.00";

// Pounds per foot of bar of size 1 inch.
double PoundsPerFoot(double steel, double aluminium, bool isSteel) {
    return isSteel ? steel : aluminium;
}

std::string WeightText(double pounds) {
    return RoundedText(pounds, 2);  // the empty text for a weight that overflowed
}

std::string BarWeightOfSize(double size, double length, double poundsPerFoot) {
    // Dividing by 12 turns the inch length into feet: a 2-inch steel round bar 24 inches long is 4
    // × 2.6729 / 12 × 24 = 21.3832, written as 21.38.
    return WeightText(Square(size) * poundsPerFoot / 12 * length);
}

std::string BarWeight(StockShape shape, bool steel, double size, double height, double length) {
    switch (shape) {
        case kRoundStock:
            return BarWeightRound(size, length, steel);
        case kFlatStock:
            return BarWeightFlat(size, height, length, steel);
        case kSquareStock:
            return BarWeightSquare(size, length, steel);
        case kHexagonStock:
            return BarWeightHex(size, length, steel);
        case kOctagonStock:
            return BarWeightOctagon(size, length, steel);
    }
    // Reached only for a value outside the five named shapes; its empty text reads back as no
    // answer, so MaterialWeightAnswer gives nullopt.
    return "";
}

// A bar weight read back as written; nullopt when it overflowed and was written as the empty text.
std::optional<double> WrittenWeight(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return ParseLeadingNumber(text);
}

}  // namespace

std::string BarWeightRound(const double& size, const double& length, const bool& steel) {
    return BarWeightOfSize(size, length, PoundsPerFoot(2.6729, 0.924, steel));
}

std::string BarWeightFlat(const double& width, const double& height, const double& length,
                          const bool& steel) {
    // Flat stock takes the square bar's factors, with width times height in place of size squared.
    return WeightText(PoundsPerFoot(3.4032, 1.18, steel) * height * width / 12 * length);
}

std::string BarWeightSquare(const double& size, const double& length, const bool& steel) {
    return BarWeightOfSize(size, length, PoundsPerFoot(3.4032, 1.18, steel));
}

std::string BarWeightHex(const double& size, const double& length, const bool& steel) {
    return BarWeightOfSize(size, length, PoundsPerFoot(2.9473, 1.02, steel));
}

std::string BarWeightOctagon(const double& size, const double& length, const bool& steel) {
    return BarWeightOfSize(size, length, PoundsPerFoot(2.8193, 0.974, steel));
}

std::string MaterialWeightRefusal(int shape, const StockTexts& texts) {
    if (texts.length.empty() || texts.size.empty() || texts.thruHole.empty() ||
        (shape == kFlatStock && texts.height.empty()))
        return kFieldsEmpty;
    return "";
}

bool IsStockShape(int shape) {
    return shape >= kRoundStock && shape <= kOctagonStock;
}

std::optional<std::string> MaterialWeightAnswer(StockShape shape, bool steel, const StockTexts& texts) {
    const double size = ParseLeadingNumber(texts.size);
    const double length = ParseLeadingNumber(texts.length);
    const double thruHole = ParseLeadingNumber(texts.thruHole);
    const double quantity = ParseLeadingNumber(texts.quantity);
    const double cost = ParseLeadingNumber(texts.costPerPound);
    if (quantity == 0) return std::nullopt;

    // Each bar weight enters the sums as written, rounded to 2 places.
    const std::optional<double> bar =
        WrittenWeight(BarWeight(shape, steel, size, ParseLeadingNumber(texts.height), length));
    // A hole of 0 or less takes out nothing: the 0.0 makes an engaged optional, so only an
    // overflowed weight stops the answer at the next line.
    const std::optional<double> hole =
        thruHole > 0 ? WrittenWeight(BarWeightRound(thruHole, length, steel)) : 0.0;
    if (!bar || !hole) return std::nullopt;
    // The hole runs the full piece length in the piece's own material: the 21.38 steel bar above
    // with a 1-inch hole loses 5.35 (5.3458 rounded), leaving 16.03.
    const double pieceWeight = *bar - *hole;

    const double weight = quantity * pieceWeight;
    // Piece length in inches times quantity, over 12: three 24-inch pieces make 6 feet.
    const double feet = length * quantity / 12;
    const double batchCost = cost * weight;
    // Equal to batchCost / quantity; quantity is known nonzero by now.
    const double pieceCost = cost * weight / quantity;
    // The kilogram figure needs no check: a finite weight divided by 2.2046226 stays finite.
    if (!AllFinite({weight, feet * kMetresPerFoot, batchCost, pieceCost})) return std::nullopt;
    // Weights are written to 3 places, lengths to 4, and both costs by the money pattern.
    return "Solid Weight[lbs]= " + RoundedText(weight, 3) + kNewLine +
           "Solid Weight[kg]= " + RoundedText(weight / kPoundsPerKilogram, 3) + kNewLine +
           "Length[feet] = " + RoundedText(feet, 4) + kNewLine +
           "Length[meters]= " + RoundedText(feet * kMetresPerFoot, 4) + kNewLine + "Cost= $" +
           FormatByPattern(batchCost, kMoneyPattern) + kNewLine + "Cost per Piece= $" +
           FormatByPattern(pieceCost, kMoneyPattern);
}
