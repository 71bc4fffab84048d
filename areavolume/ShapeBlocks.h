#pragma once
// What the blocks of the plane figures and the solids share: the box values, which boxes are filled,
// and the ways a block ends.

#include <initializer_list>
#include <string>

#include "areavolume/AreaVolume.h"
#include "areavolume/ShapeArithmetic.h"

class ShapeInputs {
  public:
    explicit ShapeInputs(const BoxTexts& texts) : texts_(texts) {}
    // The value of box 1 to 5 as the shop reads a typed number; an empty box reads as 0.
    double T(int box) const;
    // A box holding any text, "0" and a lone blank included.
    bool NonEmpty(int box) const;
    // How many boxes read as a number other than zero; negative values count.
    int Count() const;

  private:
    const BoxTexts& texts_;
};

// One line of an answer: its label and the value, rounded to 4 places unless the line says otherwise.
struct ResultLine {
    const char* label;
    Num value;
    bool rounded = true;
};

ShapeOutcome Answer(std::initializer_list<ResultLine> lines);
ShapeOutcome MessageAnswerEmptied(const std::string& message);
ShapeOutcome MessageAnswerKept(const std::string& message);
// Runs a block; a step without a value ends it with "Invalid Input!" and an emptied answer box.
template <class Block>
ShapeOutcome WithFaultTrap(Block block);

// The blocks of the two families; each begins after the common count rule, where the shape has it.
ShapeOutcome PlaneFigure(Shape shape, const ShapeInputs& in);
ShapeOutcome Solid(Shape shape, const ShapeInputs& in);

extern const std::string kInvalidInput;
extern const std::string kFillTwoFields;
extern const std::string kFillOnlyTwoFields;

template <class Block>
ShapeOutcome WithFaultTrap(Block block) {
    try {
        return block();
    } catch (const NoValue&) {
        return MessageAnswerEmptied(kInvalidInput);
    }
}
