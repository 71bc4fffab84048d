#pragma once
// The tool radius compensation diagram: the nose radius against the face and the chamfer, with the
// compensation along the face and across it.

#include "forms/Form.h"

class frmToolRadCompView : public forms::Form {
  public:
    frmToolRadCompView();

    forms::Image Image1{*this, "Image1"};
};
