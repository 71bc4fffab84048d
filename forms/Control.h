#pragma once
// The controls of a window: plain objects that hold their properties in twips and Windows-1252 texts.
// Every setter notifies the form's view (see Form.h for the whole flow). Setters named after the
// property (SetText, SetListIndex, SetValue) are what handler code calls; methods named User… are what
// the user does through the view or a test script, and they run the handler the way the mouse would.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

class Form;
class Frame;
class TextBox;

enum class ControlKind {
    TextBox,
    Label,
    CommandButton,
    CheckBox,
    OptionButton,
    ComboBox,
    ListBox,
    Frame,
    Image,
    Line,
    Timer,
    Menu,
    UpDown
};

// Which property changed, so the view updates only what it must.
enum class Property {
    Text,
    Caption,
    Visible,
    Enabled,
    Value,
    ListIndex,
    ListItems,
    Geometry,
    Font,
    Colors,
    Picture,
    TimerSettings,
    Focus,
    Locked
};

// A colour: 0xRRGGBB for a fixed colour, or one of the desktop's own colours below.
using Color = std::int32_t;
inline constexpr Color kDefaultColor = -1;
inline constexpr Color k3DHighlightColor = -2;
inline constexpr Color kButtonShadowColor = -3;
inline constexpr Color kButtonFaceColor = -4;
inline constexpr Color kWindowColor = -5;
inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;

struct Font {
    std::string name = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Alignment { Left, Right, Center };

class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    std::string FullName() const;  // "Option1(2)" for a member of a control array
    Form& Parent() const { return form_; }

    // The frame the control sits in; its position is then relative to the frame.
    Frame* Container() const { return container_; }
    void SetContainer(Frame& frame) { container_ = &frame; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top, int width, int height);
    void Move(int left, int top);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const forms::Font& GetFont() const { return font_; }
    void SetFont(const forms::Font& font);
    Color ForeColor() const { return foreColor_; }
    Color BackColor() const { return backColor_; }
    void SetForeColor(Color color);
    void SetBackColor(Color color);

    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int tabIndex) { tabIndex_ = tabIndex; }
    void SetFocus();

  protected:
    void Notify(Property property);
    // Runs a handler as an event of this control's window (see HandlerScope in Runtime.h).
    void RunEvent(const std::function<void()>& handler);

  private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Frame* container_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    forms::Font font_;
    Color foreColor_ = kDefaultColor;
    Color backColor_ = kDefaultColor;
    int tabIndex_;
};

// A control that reports clicks to one handler.
class ClickableControl : public Control {
  public:
    using Control::Control;
    void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
    // Runs the Click handler, as the runtime does when the user or code triggers it.
    void FireClick();

  private:
    std::function<void()> click_;
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

class TextBox : public Control {
  public:
    TextBox(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::TextBox, std::move(name), index) {}
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    void UserType(const std::string& text) { SetText(text); }

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine, ScrollBars scrollBars = ScrollBars::None);
    forms::ScrollBars GetScrollBars() const { return scrollBars_; }
    // A locked box shows its text for reading and copying; the user cannot change it.
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    forms::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(forms::Alignment alignment) { alignment_ = alignment; }

  private:
    std::string text_;
    bool multiLine_ = false;
    forms::ScrollBars scrollBars_ = forms::ScrollBars::None;
    bool locked_ = false;
    forms::Alignment alignment_ = forms::Alignment::Left;
};

class Label : public ClickableControl {
  public:
    Label(Form& form, std::string name, int index = -1)
        : ClickableControl(form, ControlKind::Label, std::move(name), index) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    forms::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(forms::Alignment alignment) { alignment_ = alignment; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }

  private:
    std::string caption_;
    forms::Alignment alignment_ = forms::Alignment::Left;
    bool wordWrap_ = true;
    bool transparent_ = true;
};

class CommandButton : public ClickableControl {
  public:
    CommandButton(Form& form, std::string name, int index = -1)
        : ClickableControl(form, ControlKind::CommandButton, std::move(name), index) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // Enter presses the default button, Escape the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault) { default_ = isDefault; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    // A picture shown on the button instead of (or beside) its caption.
    const std::string& Picture() const { return picture_; }
    void SetPicture(const std::string& picture);
    void UserClick() { FireClick(); }

  private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
    std::string picture_;
};

class CheckBox : public ClickableControl {
  public:
    CheckBox(Form& form, std::string name, int index = -1)
        : ClickableControl(form, ControlKind::CheckBox, std::move(name), index) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Value() const { return value_; }
    // A new value runs Click, as a user's tick does.
    void SetValue(int value);
    void UserClick() { SetValue(value_ == 1 ? 0 : 1); }

  private:
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public ClickableControl {
  public:
    OptionButton(Form& form, std::string name, int index = -1)
        : ClickableControl(form, ControlKind::OptionButton, std::move(name), index) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Value() const { return value_; }
    // Selecting clears the other option buttons of the same container and runs Click.
    void SetValue(bool value);
    void UserClick() { SetValue(true); }

  private:
    void ClearSiblings();
    std::string caption_;
    bool value_ = false;
};

// The entries and selection shared by list boxes and drop-down lists.
class ListControl : public ClickableControl {
  public:
    using ClickableControl::ClickableControl;
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const;
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListIndex() const { return listIndex_; }
    // A changed selection runs Click at once, as when the user picks the entry.
    void SetListIndex(int index);
    // The user picks an entry with the mouse: Click runs also when it was already selected.
    void UserPick(int index);

  protected:
    virtual void SelectionChanged() {}
    // Moves the selection without running Click (a combo's text set by code naming an entry).
    void SetListIndexQuietly(int index);
    // Moves the selection the user's typing names; its Click waits until the typing is done.
    void SelectTyped(int index);
    // The typing is done: a selection it moved runs Click, once.
    void ClickTypedSelection();
    const std::vector<std::string>& Items() const { return items_; }

  private:
    void RunClick();
    std::vector<std::string> items_;
    int listIndex_ = -1;
    bool typedSelectionWaits_ = false;
};

class ListBox : public ListControl {
  public:
    ListBox(Form& form, std::string name, int index = -1)
        : ListControl(form, ControlKind::ListBox, std::move(name), index) {}
    // The selected entry's text, or the empty text.
    std::string Text() const;
};

enum class ComboStyle { DropDownCombo, DropDownList };

class ComboBox : public ListControl {
  public:
    ComboBox(Form& form, std::string name, int index = -1)
        : ListControl(form, ControlKind::ComboBox, std::move(name), index) {}
    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style) { style_ = style; }
    const std::string& Text() const { return text_; }
    // Sets the edit text; the selection follows the entry of that exact text, or none. Click does not run.
    void SetText(const std::string& text);
    // The user types the text and is done with the box. Typing an entry's exact text is picking that
    // entry: its Click runs. Any other text leaves no entry selected. Typed text is never added as an entry.
    void UserType(const std::string& text);
    // The user's keystrokes, one edit at a time: the selection follows the text at once, and Click
    // waits for UserEndTyping (Enter, or the keyboard leaving the box), so an entry whose text begins
    // another's is not picked on the way, and one typed entry runs Click once.
    void UserEdit(const std::string& text);
    void UserEndTyping() { ClickTypedSelection(); }

  protected:
    void SelectionChanged() override;

  private:
    // The entry of exactly that text, or -1.
    int EntryOf(const std::string& text) const;
    ComboStyle style_ = ComboStyle::DropDownCombo;
    std::string text_;
};

class Frame : public Control {
  public:
    Frame(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::Frame, std::move(name), index) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

  private:
    std::string caption_;
};

// A picture (Image or PictureBox). The picture is a name under the program's pictures, such as
// "trig_right.svg", or the full path of a file that was loaded.
class Image : public ClickableControl {
  public:
    Image(Form& form, std::string name, int index = -1)
        : ClickableControl(form, ControlKind::Image, std::move(name), index) {}
    const std::string& Picture() const { return picture_; }
    void SetPicture(const std::string& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { stretch_ = stretch; }
    bool Border() const { return border_; }
    void SetBorder(bool border) { border_ = border; }

  private:
    std::string picture_;
    bool stretch_ = true;
    bool border_ = false;
};

class Line : public Control {
  public:
    Line(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::Line, std::move(name), index) {}
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetPoints(int x1, int y1, int x2, int y2);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    Color BorderColor() const { return ForeColor(); }
    void SetBorderColor(Color color) { SetForeColor(color); }

  private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
};

class Timer : public Control {
  public:
    Timer(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::Timer, std::move(name), index) {}
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool TimerEnabled() const { return Enabled(); }
    void OnTimer(std::function<void()> handler) { tick_ = std::move(handler); }
    // One tick. A tick that falls due while the handler still runs (inside its own waits) is dropped.
    void Fire();

    // When the next tick falls due on the event loop's clock, in seconds.
    double NextDue() const { return nextDue_; }
    void SetNextDue(double seconds) { nextDue_ = seconds; }

  private:
    int interval_ = 0;
    bool running_ = false;
    double nextDue_ = -1;
    std::function<void()> tick_;
};

// A menu title or entry; entries name their title as parent.
class Menu : public ClickableControl {
  public:
    Menu(Form& form, std::string name, std::string caption, Menu* parent = nullptr);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Menu* ParentMenu() const { return parent_; }
    void UserClick() { FireClick(); }

  private:
    std::string caption_;
    Menu* parent_;
};

// An up-down spinner bound to a text box: its arrows write whole numbers into the box, one step apart.
class UpDown : public Control {
  public:
    UpDown(Form& form, std::string name, int index = -1)
        : Control(form, ControlKind::UpDown, std::move(name), index) {}
    void Bind(TextBox& buddy) { buddy_ = &buddy; }
    TextBox* Buddy() const { return buddy_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    int Value() const { return value_; }
    void SetValue(int value);
    void UserUp() { Step(increment_); }
    void UserDown() { Step(-increment_); }

  private:
    void Step(int delta);
    TextBox* buddy_ = nullptr;
    int min_ = 0, max_ = 10, increment_ = 1, value_ = 0;
};

// A control array, addressed like Option1(2). Members are created with the indexes given.
template <class C>
class ControlArray {
  public:
    ControlArray(Form& form, const std::string& name, std::initializer_list<int> indexes) {
        for (int index : indexes) members_.push_back(std::make_unique<C>(form, name, index));
    }
    ControlArray(Form& form, const std::string& name, int count) {
        for (int index = 0; index < count; ++index)
            members_.push_back(std::make_unique<C>(form, name, index));
    }
    C& operator()(int index) const {
        for (const auto& member : members_)
            if (member->Index() == index) return *member;
        throw std::out_of_range("no member " + std::to_string(index));
    }
    int Count() const { return static_cast<int>(members_.size()); }
    // Binds one handler for every member; it receives the member's index.
    void OnClick(const std::function<void(int)>& handler) {
        for (const auto& member : members_) {
            C* control = member.get();
            control->OnClick([handler, control] { handler(control->Index()); });
        }
    }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

  private:
    std::vector<std::unique_ptr<C>> members_;
};

}  // namespace forms
