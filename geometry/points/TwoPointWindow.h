#pragma once
// The distance and middle windows are one window with two calculations: a column of boxes X1, Y1, X2,
// Y2, the answer box under them and the buttons Clear All, Calculate and Image along the bottom. Each
// is a window class of its own with its names, caption, calculation and diagram. The box members are
// named for their part; the boxes themselves carry the window's names ("txtX1D", "txtX1M").

#include <string>

#include "forms/Form.h"
#include "geometry/points/PointsAndLines.h"

class TwoPointWindow : public forms::Form {
  public:
    forms::Label Label1{*this, "Label1"};
    forms::TextBox X1Box;
    forms::Label Label2{*this, "Label2"};
    forms::TextBox Y1Box;
    forms::Label Label3{*this, "Label3"};
    forms::TextBox X2Box;
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Y2Box;
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::TextBox AnswerBox;
    forms::CommandButton Command3{*this, "Command3"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  protected:
    // The names a window gives its point boxes and its answer box.
    struct BoxNames {
        const char* x1;
        const char* y1;
        const char* x2;
        const char* y2;
        const char* answer;
    };
    // What a window calculates from the points (x1, y1) and (x2, y2).
    using Calculation = ShopAnswer (*)(double x1, double y1, double x2, double y2);
    // Shows the window's diagram.
    using Diagram = void (*)();

    TwoPointWindow(std::string name, const std::string& caption, const BoxNames& names,
                   Calculation calculation, Diagram diagram);

  private:
    void LayOut();

    Calculation calculation_;
    Diagram diagram_;
};
