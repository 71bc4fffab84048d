#pragma once
// The forms model: a headless stand-in for the forms runtime the windows were designed for.
//
// How it flows. A window is a class derived from Form with its controls as members (in design order)
// and one handler per control event, named control, underscore, event (Command1_Click). Its constructor
// sets the design values (captions, list entries, positions and sizes in twips) and binds the handlers.
// A handler reads and writes control properties; every write notifies the form's view, and the Qt view
// (forms/qt) updates its widget. When the user edits or clicks a widget, the view writes the model
// through the control's User… methods, which then run the handler. Headless, formscript and the tests
// call those same User… methods, so a window behaves the same with or without a screen.
//
// Lifetime: one instance per window class (Runtime.h). The first reference loads it (Form_Load runs);
// UnloadForm runs Form_Unload, drops it from LoadedForms and destroys it once the running handler has
// returned; the next reference loads it afresh with its design values.

#include <initializer_list>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace forms {

class Form;

// What a view learns from the model. The Qt view implements it; headless there is none.
class FormView {
  public:
    virtual ~FormView() = default;
    virtual void ControlChanged(Control& control, Property property) = 0;
    virtual void FormChanged(Property property) = 0;
};

enum class BorderStyle { None, FixedSingle, FixedDialog, Sizable };
// Where a window first shows: at its Top/Left, centred on the screen, or beside the window whose action
// showed it, level with its top (to its right where it fits, else on the side with more room; centred
// when no shown window opened it).
enum class StartPosition { Manual, CenterScreen, BesideOpener };

class Form {
  public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The class name, by which the registry, formscript and UnloadOtherForms know the window.
    const std::string& Name() const { return name_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Position of the window's outer top left corner on the screen, in twips.
    int Top() const { return top_; }
    int Left() const { return left_; }
    void SetTop(int twips);
    void SetLeft(int twips);
    // The view reports where the window system actually put the window.
    void PlacedAt(int left, int top);

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int width, int height);

    forms::BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(forms::BorderStyle style) { borderStyle_ = style; }
    StartPosition StartUpPosition() const { return startPosition_; }
    void SetStartUpPosition(StartPosition position) { startPosition_ = position; }
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool show) { showInTaskbar_ = show; }
    const std::string& Icon() const { return icon_; }
    void SetIcon(const std::string& picture) { icon_ = picture; }
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color) { backColor_ = color; }

    bool Visible() const { return visible_; }

    virtual void Form_Load() {}
    // Setting Cancel to nonzero keeps the window open.
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }

    const std::vector<Control*>& Controls() const { return controls_; }
    // A control by name and index (-1 for a control that is not in an array), or nullptr.
    Control* FindControl(const std::string& name, int index = -1) const;
    const std::vector<Menu*>& Menus() const { return menus_; }

    // Takes the control the window's code last gave the keyboard (SetFocus), or nullptr: the view moves
    // the keyboard there at once when the window is shown, else when it next shows.
    Control* TakeFocusRequest();

    void AttachView(FormView* view) { view_ = view; }
    FormView* View() const { return view_; }

    // Called by the controls and the runtime.
    void AddControl(Control& control);
    // A menu registers from its own constructor: while Control's constructor runs it is no Menu yet.
    void AddMenu(Menu& menu);
    void NotifyControl(Control& control, Property property);
    void RequestFocus(Control& control);
    void SetVisibleState(bool visible);
    int NextTabIndex() { return nextTabIndex_++; }

  private:
    void NotifyForm(Property property);

    std::string name_;
    std::string caption_;
    int top_ = 0, left_ = 0;
    int clientWidth_ = 4800, clientHeight_ = 3600;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::FixedDialog;
    StartPosition startPosition_ = StartPosition::CenterScreen;
    bool showInTaskbar_ = false;
    std::string icon_;
    Color backColor_ = kDefaultColor;
    bool visible_ = false;
    std::vector<Control*> controls_;
    std::vector<Menu*> menus_;
    FormView* view_ = nullptr;
    Control* focusRequest_ = nullptr;
    int nextTabIndex_ = 0;
};

// The raised frame most windows draw 45 twips inside their client area: top and left in the desktop's
// 3-D highlight colour, bottom and right in its button-shadow colour.
void PlaceRaisedFrame(const Form& form, Line& top, Line& left, Line& bottom, Line& right);

// One row of an entry column: a caption right-aligned to the left of its box or drop-down.
struct CaptionedRow {
    Label& caption;
    Control& entry;
    const char* text;
};
// Rows 420 twips apart from `top`, captions from the 240-twip left margin, each entry 120 twips after its
// caption; a caption sits level with the text of its entry, a drop-down is 30 twips taller than a box.
void PlaceCaptionedRows(std::initializer_list<CaptionedRow> rows, int top, int captionWidth, int entryWidth);

}  // namespace forms
