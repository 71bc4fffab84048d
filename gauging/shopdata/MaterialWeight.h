#pragma once
// Weight, bar length and material cost of a batch of bar-stock pieces, in steel or aluminium. Sizes and
// lengths are in inches. A bar weighs the pounds of one foot of 1-inch bar of its shape and material,
// times the square of its size (width times height for flat stock) and its length in feet.

#include <optional>
#include <string>

// The shapes, numbered as the window's list offers them.
enum StockShape { kRoundStock = 0, kFlatStock, kSquareStock, kHexagonStock, kOctagonStock };

// One bar's weight in pounds rounded to 2 places, written as NumberToText writes it; the empty text when
// it overflows. The size of square, hexagon and octagon bars is across the flats.
std::string BarWeightRound(const double& size, const double& length, const bool& steel);
std::string BarWeightFlat(const double& width, const double& height, const double& length, const bool& steel);
std::string BarWeightSquare(const double& size, const double& length, const bool& steel);
std::string BarWeightHex(const double& size, const double& length, const bool& steel);
std::string BarWeightOctagon(const double& size, const double& length, const bool& steel);

// The boxes of the weight window as typed.
struct StockTexts {
    std::string size;
    std::string height;  // flat stock only
    std::string thruHole;
    std::string length;  // of one piece
    std::string quantity;
    std::string costPerPound;
};

// The message that refuses the entries (a required box empty), or the empty text. Quantity and cost
// may be left empty: they read as 0.
std::string MaterialWeightRefusal(int shape, const StockTexts& texts);
// The list's selected index names a shape; text typed over the list names none.
bool IsStockShape(int shape);

// Six lines: weight in pounds and kilograms, bar length in feet and metres, cost of the batch and of one
// piece. A through hole of more than 0 takes out the weight of a round bar of its diameter. Nullopt
// when there is no answer: a quantity of 0 has no cost per piece, and a value may overflow.
std::optional<std::string> MaterialWeightAnswer(StockShape shape, bool steel, const StockTexts& texts);
