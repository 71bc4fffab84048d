#pragma once
// A list of points moved into a new coordinate system: shifted to a new origin and turned about it.
// The points are typed one at a time into the modal dialog frmPointsRotate.

#include <string>

#include "forms/Form.h"

class frmRotate : public forms::Form {
  public:
    frmRotate();

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtXNewOrigin{*this, "txtXNewOrigin"};
    forms::Label Label2{*this, "Label2"};
    forms::TextBox txtYNewOrigin{*this, "txtYNewOrigin"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtRotateDeg{*this, "txtRotateDeg"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox cboPoints{*this, "cboPoints"};
    forms::UpDown UpDown1{*this, "UpDown1"};
    forms::TextBox txtRotated{*this, "txtRotated"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::Line Line1{*this, "Line1"};
    forms::Line Line2{*this, "Line2"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line4{*this, "Line4"};

    void Command1_Click();
    void Command2_Click();

  private:
    struct TypedPoint {
        std::string x;
        std::string y;
    };
    // Shows the point dialog for point number i and returns the two texts as typed.
    static TypedPoint AskForPoint(int i);
};
