/*
 * Keeps one window's design state and passes each property write to the attached view, if any.
 * Controls and menus register themselves by address, and the form keeps them in registration
 * order. A focus request is held until the view takes it, and each request is handed over only
 * once.
 */
#include "forms/Form.h"

#include <utility>

namespace forms {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() = default;

void Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    NotifyForm(Property::Caption);
}

void Form::SetTop(int twips) {
    top_ = twips;
    NotifyForm(Property::Geometry);
}

void Form::SetLeft(int twips) {
    left_ = twips;
    NotifyForm(Property::Geometry);
}

// No NotifyForm here: these values come from the view, so no Geometry change is sent back to it.
void Form::PlacedAt(int left, int top) {
    left_ = left;
    top_ = top;
}

void Form::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    NotifyForm(Property::Geometry);
}

// Linear search in registration order, so the first match wins. A control in an array has an index
// other than -1, so it never matches the default index.
Control* Form::FindControl(const std::string& name, int index) const {
    for (Control* control : controls_)
        if (control->Name() == name && control->Index() == index) return control;
    return nullptr;
}

void Form::AddControl(Control& control) {
    // Only the address is kept and duplicates are not checked, so a control added twice is listed
    // twice.
    controls_.push_back(&control);
}

void Form::AddMenu(Menu& menu) {
    menus_.push_back(&menu);
}

void Form::NotifyControl(Control& control, Property property) {
    // With no view attached, the change is dropped and only the model value remains.
    if (view_ != nullptr) view_->ControlChanged(control, property);
}

void Form::RequestFocus(Control& control) {
    // A later request replaces an earlier one that was not yet taken.
    focusRequest_ = &control;
    NotifyControl(control, Property::Focus);
}

Control* Form::TakeFocusRequest() {
    // Clears the request as it returns it, so a second call returns nullptr.
    return std::exchange(focusRequest_, nullptr);
}

void Form::SetVisibleState(bool visible) {
    // No notification: the runtime tells the host through Shown and Hidden instead.
    visible_ = visible;
}

void Form::NotifyForm(Property property) {
    if (view_ != nullptr) view_->FormChanged(property);
}

void PlaceRaisedFrame(const Form& form, Line& top, Line& left, Line& bottom, Line& right) {
    const int inset = 45;
    // With the default 4800 by 3600 client area, x2 is 4755 and y2 is 3555, so the top line runs
    // from (45,45) to (4755,45).
    const int x2 = form.ClientWidth() - inset;
    const int y2 = form.ClientHeight() - inset;
    top.SetPoints(inset, inset, x2, inset);
    left.SetPoints(inset, inset, inset, y2);
    bottom.SetPoints(inset, y2, x2, y2);
    right.SetPoints(x2, inset, x2, y2);
    top.SetBorderColor(k3DHighlightColor);
    left.SetBorderColor(k3DHighlightColor);
    bottom.SetBorderColor(kButtonShadowColor);
    right.SetBorderColor(kButtonShadowColor);
}

void PlaceCaptionedRows(std::initializer_list<CaptionedRow> rows, int top, int captionWidth, int entryWidth) {
    // Example: top 600 and captionWidth 1200 put the caption at x 240, y 630, and the entry at x
    // 1560 with a height of 285 (315 for a combo box); the next row starts at 1020.
    constexpr int kMargin = 240, kGap = 120, kRowStep = 420;
    for (const CaptionedRow& row : rows) {
        const bool dropDown = row.entry.Kind() == ControlKind::ComboBox;
        row.caption.SetCaption(row.text);
        row.caption.SetAlignment(Alignment::Right);
        row.caption.Move(kMargin, top + 30, captionWidth, 255);
        row.entry.Move(kMargin + captionWidth + kGap, top, entryWidth, dropDown ? 315 : 285);
        top += kRowStep;
    }
}

}  // namespace forms
