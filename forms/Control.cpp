/*
 * Implements the controls: most setters store their property and tell the owning form through
 * Notify, and handlers run through RunEvent inside a HandlerScope for the form. Option buttons
 * clear their siblings in the same container, list controls keep the selection on the same entry
 * as entries come and go, and a combo's typed selection holds its Click until typing ends. Timer
 * ticks cannot overlap, and the up-down reads its buddy box before each step.
 */
#include "forms/Control.h"

#include <algorithm>
#include <charconv>

#include "forms/Form.h"
#include "forms/Runtime.h"

namespace forms {

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), tabIndex_(form.NextTabIndex()) {
    form.AddControl(*this);
}

std::string Control::FullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Notify(Property::Geometry);
}

void Control::Move(int left, int top) {
    Move(left, top, width_, height_);
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    Notify(Property::Visible);
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Notify(Property::Enabled);
}

void Control::SetFont(const forms::Font& font) {
    font_ = font;
    Notify(Property::Font);
}

void Control::SetForeColor(Color color) {
    foreColor_ = color;
    Notify(Property::Colors);
}

void Control::SetBackColor(Color color) {
    backColor_ = color;
    Notify(Property::Colors);
}

void Control::SetFocus() {
    form_.RequestFocus(*this);
}

void Control::Notify(Property property) {
    form_.NotifyControl(*this, property);
}

void Control::RunEvent(const std::function<void()>& handler) {
    if (!handler) return;
    HandlerScope scope(form_);
    handler();
}

void ClickableControl::FireClick() {
    RunEvent(click_);
}

void TextBox::SetText(const std::string& text) {
    // Setting the same text again sends the view nothing.
    if (text == text_) return;
    text_ = text;
    Notify(Property::Text);
}

void TextBox::SetMultiLine(bool multiLine, forms::ScrollBars scrollBars) {
    multiLine_ = multiLine;
    scrollBars_ = scrollBars;
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    Notify(Property::Locked);
}

void Label::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

void CommandButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

void CommandButton::SetPicture(const std::string& picture) {
    picture_ = picture;
    Notify(Property::Picture);
}

void CheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

void CheckBox::SetValue(int value) {
    // An unchanged value neither notifies nor runs Click; any change, from code or UserClick,
    // tells the view and then runs Click.
    if (value == value_) return;
    value_ = value;
    Notify(Property::Value);
    FireClick();
}

void OptionButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

void OptionButton::SetValue(bool value) {
    if (value == value_) return;
    // Siblings are cleared first, so no other button of the container is still on when Click runs.
    if (value) ClearSiblings();
    value_ = value;
    Notify(Property::Value);
    if (value) FireClick();
}

void OptionButton::ClearSiblings() {
    for (Control* control : Parent().Controls()) {
        auto* other = dynamic_cast<OptionButton*>(control);
        // Frameless buttons all share the null container and so form one group; siblings already
        // clear are skipped without a notification.
        if (other == nullptr || other == this || other->Container() != Container() || !other->value_)
            continue;
        // Set directly rather than through SetValue, so the cleared buttons' Click handlers do not
        // run.
        other->value_ = false;
        other->Notify(Property::Value);
    }
}

const std::string& ListControl::List(int index) const {
    static const std::string empty;
    if (index < 0 || index >= ListCount()) return empty;
    return items_[static_cast<std::size_t>(index)];
}

void ListControl::AddItem(const std::string& item, int index) {
    if (index < 0 || index > ListCount()) index = ListCount();
    items_.insert(items_.begin() + index, item);
    // An insertion at or before the selection shifts it to keep the same entry: with b (1)
    // selected in a, b, c, inserting at 0 moves it to 2.
    if (listIndex_ >= index) ++listIndex_;
    Notify(Property::ListItems);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    // Removing the selected entry leaves none selected; removing an earlier one moves the
    // selection back by one; neither runs Click.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    Notify(Property::ListItems);
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    Notify(Property::ListItems);
}

void ListControl::SetListIndex(int index) {
    // -1 (no selection) is allowed; any other index outside the entries throws.
    if (index < -1 || index >= ListCount())
        throw std::out_of_range(FullName() + ": no entry " + std::to_string(index));
    if (index == listIndex_) return;
    listIndex_ = index;
    // The subclass updates first, so a combo's handler already sees the entry's text when Click
    // runs after the view is told.
    SelectionChanged();
    Notify(Property::ListIndex);
    RunClick();
}

void ListControl::UserPick(int index) {
    if (index < 0 || index >= ListCount())
        throw std::out_of_range(FullName() + ": no entry " + std::to_string(index));
    // Picking the entry already selected skips SetListIndex's early return and still runs Click.
    if (index != listIndex_) {
        SetListIndex(index);
        return;
    }
    RunClick();
}

void ListControl::SetListIndexQuietly(int index) {
    typedSelectionWaits_ = false;
    if (index == listIndex_) return;
    listIndex_ = index;
    Notify(Property::ListIndex);
}

void ListControl::SelectTyped(int index) {
    if (index == listIndex_) return;
    listIndex_ = index;
    // Only typing that names an entry leaves a Click waiting; typing the entry already selected
    // leaves the flag as it was.
    typedSelectionWaits_ = index >= 0;
    Notify(Property::ListIndex);
}

void ListControl::ClickTypedSelection() {
    // The flag clears whether or not Click ran, so one stretch of typing runs Click at most once.
    if (typedSelectionWaits_ && listIndex_ >= 0) RunClick();
    typedSelectionWaits_ = false;
}

// Whatever ran Click, a typed selection has had its Click.
void ListControl::RunClick() {
    typedSelectionWaits_ = false;
    FireClick();
}

std::string ListBox::Text() const {
    return List(ListIndex());
}

void ComboBox::SetText(const std::string& text) {
    text_ = text;
    SetListIndexQuietly(EntryOf(text));
    Notify(Property::Text);
}

void ComboBox::UserType(const std::string& text) {
    UserEdit(text);
    UserEndTyping();
}

void ComboBox::UserEdit(const std::string& text) {
    text_ = text;
    SelectTyped(EntryOf(text));
    Notify(Property::Text);
}

int ComboBox::EntryOf(const std::string& text) const {
    const auto& items = Items();
    auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ComboBox::SelectionChanged() {
    // Runs inside SetListIndex before its notification and Click; with no selection the text
    // becomes empty.
    text_ = List(ListIndex());
    Notify(Property::Text);
}

void Frame::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

void Image::SetPicture(const std::string& picture) {
    picture_ = picture;
    Notify(Property::Picture);
}

void Line::SetPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Notify(Property::Geometry);
}

void Line::SetBorderWidth(int width) {
    borderWidth_ = width;
    Notify(Property::Geometry);
}

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    nextDue_ = -1;  // a new interval counts from now
    Notify(Property::TimerSettings);
}

void Timer::Fire() {
    // A tick is dropped while the previous one still runs, when the timer is disabled, or when the
    // interval is 0 or less.
    if (running_ || !Enabled() || interval_ <= 0) return;
    HandlerScope scope;  // a tick that unloads its window keeps the timer alive until running_ is reset
    running_ = true;
    // The guard's destructor resets running_ even when the handler throws, so one failing tick
    // does not block later ones.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    RunEvent(tick_);
}

Menu::Menu(Form& form, std::string name, std::string caption, Menu* parent)
    : ClickableControl(form, ControlKind::Menu, std::move(name)),
      caption_(std::move(caption)),
      parent_(parent) {
    form.AddMenu(*this);
}

void Menu::SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Property::Caption);
}

void UpDown::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
    // A narrower range pulls the value inside it without notifying or writing to the buddy box.
    value_ = std::clamp(value_, min_, max_);
}

void UpDown::SetValue(int value) {
    value_ = std::clamp(value, min_, max_);
    if (buddy_ != nullptr) buddy_->SetText(std::to_string(value_));
    Notify(Property::Value);
}

void UpDown::Step(int delta) {
    // The buddy box may have been typed into since the last click: step on from what it shows.
    if (buddy_ != nullptr) {
        const std::string& text = buddy_->Text();
        int shown = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
        // Only a box holding nothing but a whole number counts: "7" is taken, clamped; "7a", " 7"
        // or an empty box keep the last value.
        if (error == std::errc() && end == text.data() + text.size()) value_ = std::clamp(shown, min_, max_);
    }
    // Range 0 to 10, box showing 9, increment 1: UserUp gives 10, and a second UserUp stays at 10.
    SetValue(value_ + delta);
}

}  // namespace forms
