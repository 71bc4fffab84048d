/*
 * Plays a script of user actions against the forms runtime and prints what the user would see. Run
 * drives PlayUntil, which reads each line, drops a trailing CR, skips blank and '#' lines,
 * converts it to CP1252 and hands it to Play, which dispatches on the first word to a member
 * command. User actions go through UserControl or CheckUserCanReach, so only shown, enabled,
 * reachable controls respond. Message boxes print from an OnShown hook, and a modal window
 * re-enters PlayUntil through PlayModal. Any exception ends the run with an error line.
 */
#include "tools/formscript/Interpreter.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/Headless.h"
#include "forms/Runtime.h"
#include "forms/Text1252.h"

namespace formscript {
namespace {

// kApplication is the settings application name for setting and stored; kHomeWindow is what start
// shows and whose unloading ends the program; kAbsent is what stored prints for a missing key.
constexpr const char* kApplication = "Velk";
constexpr const char* kHomeWindow = "frmHome";
constexpr const char* kAbsent = "<absent>";

// A line the script cannot play: bad syntax, an unknown window or control, an action no user can take.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One field of an output line: UTF-8, with the characters that would break the line format escaped.
std::string Field(const std::string& cp1252) {
    // Escapes after converting to UTF-8, one byte at a time: a TAB b comes out as a\tb and a\b as
    // a\\b, the inverse of Unescaped.
    std::string escaped;
    for (char c : forms::Utf8FromCp1252(cp1252)) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Typed text as a script writes it: \t \r \n \\ stand for those characters.
std::string Unescaped(const std::string& text) {
    // A backslash consumes the character after it: the script text a\tb becomes a, TAB, b, while
    // a\\t becomes a, backslash, t.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // The increment moves onto the escape letter; a backslash as the last character has none
        // and is refused.
        if (++i == text.size()) throw ScriptError("a lone \\ ends the text");
        switch (text[i]) {
            case 't':
                plain += '\t';
                break;
            case 'r':
                plain += '\r';
                break;
            case 'n':
                plain += '\n';
                break;
            case '\\':
                plain += '\\';
                break;
            default:
                throw ScriptError(std::string("unknown escape \\") + text[i]);
        }
    }
    return plain;
}

// Keeps empty parts: "a..b" gives a, empty, b, and empty text gives one empty part, so the result
// is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The first word and the rest of the text after the blank that ends it.
std::pair<std::string, std::string> FirstWordAndRest(const std::string& text) {
    // Splits at the first blank only, so the rest keeps further blanks; text without a blank gives
    // an empty rest.
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return {text, ""};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// The arguments of a command of fixed arity, separated by single blanks.
std::vector<std::string> Arguments(const std::string& text, std::size_t count, const char* usage) {
    // Empty text means no words, so zero-arity commands accept only an empty rest; a doubled or
    // trailing blank yields an empty word and is refused.
    std::vector<std::string> words = text.empty() ? std::vector<std::string>{} : Split(text, ' ');
    if (words.size() != count) throw ScriptError(std::string("usage: ") + usage);
    for (const std::string& word : words)
        if (word.empty()) throw ScriptError(std::string("usage: ") + usage);
    return words;
}

// The whole text must parse as one int: a leading '+' or blank, trailing characters, empty text or
// a value past int range all fail.
bool ReadWholeNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

int WholeNumber(const std::string& text, const char* usage) {
    int value = 0;
    if (!ReadWholeNumber(text, value)) throw ScriptError(std::string("usage: ") + usage);
    return value;
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

// A name as scripts write it: "Text1", or "Option1(2)" for a member of a control array.
struct IndexedName {
    std::string name;
    int index = -1;
};

// Without '(' the index stays -1 for "not indexed"; otherwise the text between the parentheses
// must be a whole number of 0 or more, so "Option1(2)" gives Option1 and 2 while "Option1()",
// "Option1(-1)" and "Option1(2" are refused.
IndexedName ParseIndexedName(const std::string& text) {
    const std::size_t open = text.find('(');
    if (open == std::string::npos) return {text, -1};
    IndexedName parsed{text.substr(0, open), -1};
    if (text.back() != ')' || !ReadWholeNumber(text.substr(open + 1, text.size() - open - 2), parsed.index) ||
        parsed.index < 0)
        throw ScriptError("bad name " + text);
    return parsed;
}

// The property a plain "print FORM.CONTROL" shows, or nullptr for a control that has none.
const char* MainProperty(forms::ControlKind kind) {
    using forms::ControlKind;
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
            return "Text";
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::Frame:
        case ControlKind::Menu:
            return "Caption";
        case ControlKind::UpDown:
            return "Value";
        default:
            return nullptr;
    }
}

// Points into the control's own text; nullptr for kinds other than TextBox and ComboBox, so
// ValueOf handles ListBox Text separately.
const std::string* TextOf(const forms::Control& control) {
    if (auto* box = dynamic_cast<const forms::TextBox*>(&control)) return &box->Text();
    if (auto* combo = dynamic_cast<const forms::ComboBox*>(&control)) return &combo->Text();
    return nullptr;
}

const std::string* CaptionOf(const forms::Control& control) {
    if (auto* label = dynamic_cast<const forms::Label*>(&control)) return &label->Caption();
    if (auto* button = dynamic_cast<const forms::CommandButton*>(&control)) return &button->Caption();
    if (auto* check = dynamic_cast<const forms::CheckBox*>(&control)) return &check->Caption();
    if (auto* option = dynamic_cast<const forms::OptionButton*>(&control)) return &option->Caption();
    if (auto* frame = dynamic_cast<const forms::Frame*>(&control)) return &frame->Caption();
    if (auto* menu = dynamic_cast<const forms::Menu*>(&control)) return &menu->Caption();
    return nullptr;
}

// The printed value of one property of a control; false when the control has no such property.
bool ValueOf(const forms::Control& control, const IndexedName& property, std::string& value) {
    // Only List(n) may carry an index, and only on a list control; an index past the entries
    // throws instead of returning false so the message names it, e.g. List(3) on a three-entry
    // list.
    const auto* list = dynamic_cast<const forms::ListControl*>(&control);
    if (property.index >= 0) {
        if (list == nullptr || property.name != "List") return false;
        if (property.index >= list->ListCount())
            throw ScriptError(control.FullName() + " has no entry " + std::to_string(property.index));
        value = list->List(property.index);
        return true;
    }
    // First match wins; Visible, Enabled and OptionButton Value print True or False, while
    // CheckBox and UpDown Value print their number.
    const std::string& name = property.name;
    if (name == "Visible")
        value = TrueFalse(control.Visible());
    else if (name == "Enabled")
        value = TrueFalse(control.Enabled());
    else if (name == "Text" && TextOf(control) != nullptr)
        value = *TextOf(control);
    else if (name == "Text" && control.Kind() == forms::ControlKind::ListBox)
        value = static_cast<const forms::ListBox&>(control).Text();
    else if (name == "Caption" && CaptionOf(control) != nullptr)
        value = *CaptionOf(control);
    else if (name == "Value" && control.Kind() == forms::ControlKind::CheckBox)
        value = std::to_string(static_cast<const forms::CheckBox&>(control).Value());
    else if (name == "Value" && control.Kind() == forms::ControlKind::OptionButton)
        value = TrueFalse(static_cast<const forms::OptionButton&>(control).Value());
    else if (name == "Value" && control.Kind() == forms::ControlKind::UpDown)
        value = std::to_string(static_cast<const forms::UpDown&>(control).Value());
    else if (name == "ListIndex" && list != nullptr)
        value = std::to_string(list->ListIndex());
    else if (name == "ListCount" && list != nullptr)
        value = std::to_string(list->ListCount());
    else
        return false;
    return true;
}

bool FormValueOf(const forms::Form& form, const std::string& property, std::string& value) {
    if (property == "Caption")
        value = form.Caption();
    else if (property == "Top")
        value = std::to_string(form.Top());
    else if (property == "Left")
        value = std::to_string(form.Left());
    else
        return false;
    return true;
}

forms::Form* FindLoaded(const std::string& name) {
    for (forms::Form* form : forms::LoadedForms())
        if (form->Name() == name) return form;
    return nullptr;
}

class Interpreter {
  public:
    Interpreter(std::istream& script, std::ostream& out) : script_(script), out_(out) {
        // Each box is printed at the moment it shows, with flags, title, prompt and answer, so it
        // lands among the output of the command that caused it.
        services_.boxes.OnShown([this](const forms::ShownBox& box) {
            Print({"box", std::to_string(box.flags), box.title, box.prompt, std::to_string(box.answer)});
        });
        // The hook returns only once PlayModal has played the script lines that hide or unload the
        // modal window.
        services_.loop.OnModal([this](forms::Form& form) { PlayModal(form); });
    }

    int Run() {
        try {
            // done never holds, so this plays to the end of the script and the false return is
            // ignored.
            PlayUntil([] { return false; });
            return 0;
        } catch (const std::exception& fault) {
            Print({"error", std::to_string(lineNumber_), fault.what()});
            return 1;
        }
    }

  private:
    using Command = void (Interpreter::*)(const std::string& arguments);

    // Plays lines until `done` holds before the next one; false when the script ends first.
    bool PlayUntil(const std::function<bool()>& done) {
        std::string line;
        // done is checked before each read, so a modal window closed by one line ends its nested
        // loop before the next line is taken.
        while (!done()) {
            if (!std::getline(script_, line)) return false;
            // Counts every line read, blank and comment lines included, so error numbers match the
            // file.
            ++lineNumber_;
            // Dropping the CR makes files with CRLF endings play the same.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A line of only blanks and tabs is skipped; '#' marks a comment only as the very
            // first character, so an indented # line is played and fails as an unknown command.
            if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') continue;
            Play(forms::Cp1252FromUtf8(line));
        }
        return true;
    }

    void Play(const std::string& line) {
        static const std::map<std::string, Command> kCommands = {
            {"setting", &Interpreter::Setting},   {"start", &Interpreter::Start},
            {"show", &Interpreter::Show},         {"close", &Interpreter::Close},
            {"type", &Interpreter::Type},         {"click", &Interpreter::Click},
            {"pick", &Interpreter::Pick},         {"spin", &Interpreter::Spin},
            {"answer", &Interpreter::Answer},     {"wait", &Interpreter::Wait},
            {"print", &Interpreter::PrintTarget}, {"loaded", &Interpreter::Loaded},
            {"stored", &Interpreter::Stored},
        };
        auto [name, arguments] = FirstWordAndRest(line);
        auto command = kCommands.find(name);
        if (command == kCommands.end()) throw ScriptError("unknown command " + name);
        (this->*command->second)(arguments);
        // Skipped while a modal window is open; the home window closing inside one is handled when
        // the outermost command returns.
        if (modal_.empty()) EndTheProgramOnceHomeIsClosed();
    }

    // While a modal window is shown, the following lines are played inside it.
    void PlayModal(forms::Form& form) {
        // While pushed, CheckUserCanReach refuses every other window; the nested loop stops once
        // this form is unloaded or hidden.
        modal_.push_back(&form);
        const bool closed = PlayUntil([&form] { return !forms::IsLoaded(&form) || !form.Visible(); });
        modal_.pop_back();
        // The script running out while the modal window is still up is an error rather than a
        // quiet end.
        if (!closed)
            throw ScriptError("the modal window " + form.Name() + " is still shown at the end of the script");
    }

    // The program ends when its home window closes, whatever other windows are still open.
    void EndTheProgramOnceHomeIsClosed() {
        // Nothing happens before start, so windows opened with show alone stay up; once the home
        // window is unloaded every form is reset and start may run again.
        if (!programRunning_ || FindLoaded(kHomeWindow) != nullptr) return;
        programRunning_ = false;
        forms::ResetForms();
    }

    void Print(const std::vector<std::string>& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : "\t") + Field(fields[i]);
        out_ << line << std::endl;
    }

    void Setting(const std::string& arguments) {
        // Section and key are single words and the value is the rest, blanks included and not
        // unescaped: "setting Main Units mm x" stores "mm x".
        auto [section, keyAndText] = FirstWordAndRest(arguments);
        auto [key, text] = FirstWordAndRest(keyAndText);
        if (section.empty() || key.empty()) throw ScriptError("usage: setting SECTION KEY TEXT");
        services_.settings.Write(kApplication, section, key, text);
    }

    void Start(const std::string& arguments) {
        Arguments(arguments, 0, "start");
        if (programRunning_) throw ScriptError("the program is already running");
        forms::Form* home = forms::FormByName(kHomeWindow);
        if (home == nullptr) throw ScriptError(std::string("unknown window ") + kHomeWindow);
        programRunning_ = true;
        forms::ShowForm(*home);
    }

    void Show(const std::string& arguments) {
        const std::string name = Arguments(arguments, 1, "show FORM")[0];
        forms::Form* form = forms::FormByName(name);
        if (form == nullptr) throw ScriptError("unknown window " + name);
        forms::ShowForm(*form);
    }

    void Close(const std::string& arguments) {
        // The window must be loaded, shown and, while a modal window is open, be that window.
        forms::Form& form = LoadedWindow(Arguments(arguments, 1, "close FORM")[0]);
        CheckUserCanReach(form);
        forms::UnloadForm(form);
    }

    void Type(const std::string& arguments) {
        // The text is everything after the target, so it may hold blanks or be empty; the target
        // must pass the checks of UserControl.
        auto [target, text] = FirstWordAndRest(arguments);
        forms::Control& control = UserControl(target);
        if (auto* box = dynamic_cast<forms::TextBox*>(&control)) {
            // A locked TextBox is refused; of combos, only the DropDownCombo style accepts typing.
            if (box->Locked()) throw ScriptError(target + " is locked");
            box->UserType(Unescaped(text));
            return;
        }
        auto* combo = dynamic_cast<forms::ComboBox*>(&control);
        if (combo == nullptr || combo->Style() != forms::ComboStyle::DropDownCombo)
            throw ScriptError(target + " takes no typed text");
        combo->UserType(Unescaped(text));
    }

    void Click(const std::string& arguments) {
        const std::string target = Arguments(arguments, 1, "click FORM.CONTROL")[0];
        forms::Control& control = UserControl(target);
        // Order matters: CheckBox and OptionButton take a user click, a ListBox re-picks its
        // selected entry and needs one, other clickable kinds fire Click, and a ComboBox is
        // refused even when clickable.
        if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) return check->UserClick();
        if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) return option->UserClick();
        if (auto* list = dynamic_cast<forms::ListBox*>(&control)) {
            if (list->ListIndex() < 0) throw ScriptError(target + " has no selected entry");
            return list->UserPick(list->ListIndex());
        }
        auto* clickable = dynamic_cast<forms::ClickableControl*>(&control);
        if (clickable == nullptr || control.Kind() == forms::ControlKind::ComboBox)
            throw ScriptError(target + " cannot be clicked");
        clickable->FireClick();
    }

    void Pick(const std::string& arguments) {
        const char* usage = "pick FORM.CONTROL N";
        const std::vector<std::string> words = Arguments(arguments, 2, usage);
        forms::Control& control = UserControl(words[0]);
        auto* list = dynamic_cast<forms::ListControl*>(&control);
        if (list == nullptr) throw ScriptError(words[0] + " has no entries to pick");
        // Entries count from 0, so on a three-entry list pick accepts 0, 1 or 2 and refuses 3.
        const int entry = WholeNumber(words[1], usage);
        if (entry < 0 || entry >= list->ListCount())
            throw ScriptError(words[0] + " has no entry " + words[1]);
        list->UserPick(entry);
    }

    void Spin(const std::string& arguments) {
        const char* usage = "spin FORM.CONTROL up|down";
        const std::vector<std::string> words = Arguments(arguments, 2, usage);
        if (words[1] != "up" && words[1] != "down") throw ScriptError(std::string("usage: ") + usage);
        auto* spinner = dynamic_cast<forms::UpDown*>(&UserControl(words[0]));
        if (spinner == nullptr) throw ScriptError(words[0] + " is no spinner");
        words[1] == "up" ? spinner->UserUp() : spinner->UserDown();
    }

    void Answer(const std::string& arguments) {
        const char* usage = "answer 6|7";
        // The number must equal kAnswerYes or kAnswerNo; any other number, like a non-number,
        // reports the usage.
        const int answer = WholeNumber(Arguments(arguments, 1, usage)[0], usage);
        if (answer != forms::kAnswerYes && answer != forms::kAnswerNo)
            throw ScriptError(std::string("usage: ") + usage);
        services_.boxes.QueueAnswer(answer);
    }

    void Wait(const std::string& arguments) {
        const char* usage = "wait SECONDS";
        const std::string text = Arguments(arguments, 1, usage)[0];
        double seconds = 0;
        // The whole word must parse as a double; from_chars also reads inf and nan, which isfinite
        // refuses, and negatives are refused, so wait 0 and wait 1.5 pass.
        auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(seconds) ||
            seconds < 0)
            throw ScriptError(std::string("usage: ") + usage);
        services_.loop.Advance(seconds);
    }

    void PrintTarget(const std::string& arguments) {
        const std::string target =
            Arguments(arguments, 1, "print FORM.CONTROL[.PROPERTY] or FORM.PROPERTY")[0];
        const std::vector<std::string> parts = Split(target, '.');
        if (parts.size() < 2 || parts.size() > 3) throw ScriptError("bad target " + target);
        const forms::Form& form = LoadedWindow(parts[0]);
        std::string value;
        // A two-part target is a form property only when no control has that name, so a control
        // named Caption shadows the form's Caption.
        if (parts.size() == 2 && !HasControl(form, parts[1]) && FormValueOf(form, parts[1], value))
            return Print({target, value});
        const std::string controlTarget = parts[0] + "." + parts[1];
        const forms::Control& control = ControlOf(form, controlTarget, parts[1]);
        // A third part names the property and may be indexed, as in frmX.List1.List(0); without it
        // the control's main property is printed.
        const std::string property = parts.size() == 3 ? parts[2] : MainPropertyName(control, controlTarget);
        if (!ValueOf(control, ParseIndexedName(property), value))
            throw ScriptError(controlTarget + " has no property " + property);
        Print({target, value});
    }

    static std::string MainPropertyName(const forms::Control& control, const std::string& target) {
        const char* main = MainProperty(control.Kind());
        if (main == nullptr) throw ScriptError(target + " has no main property; name one");
        return main;
    }

    void Loaded(const std::string& arguments) {
        Arguments(arguments, 0, "loaded");
        // Names follow LoadedForms order, joined by single blanks; with nothing loaded the field
        // is empty.
        std::string names;
        for (const forms::Form* form : forms::LoadedForms())
            names += (names.empty() ? "" : " ") + form->Name();
        Print({"loaded", names});
    }

    void Stored(const std::string& arguments) {
        const std::vector<std::string> words = Arguments(arguments, 2, "stored SECTION KEY");
        Print({"stored", words[0], words[1],
               services_.settings.Read(kApplication, words[0], words[1]).value_or(kAbsent)});
    }

    forms::Form& LoadedWindow(const std::string& name) const {
        if (forms::Form* form = FindLoaded(name)) return *form;
        if (!forms::IsFormClassRegistered(name)) throw ScriptError("unknown window " + name);
        throw ScriptError("window " + name + " is not loaded");
    }

    static bool HasControl(const forms::Form& form, const std::string& name) {
        const IndexedName parsed = ParseIndexedName(name);
        return form.FindControl(parsed.name, parsed.index) != nullptr;
    }

    static forms::Control& ControlOf(const forms::Form& form, const std::string& target,
                                     const std::string& name) {
        const IndexedName parsed = ParseIndexedName(name);
        forms::Control* control = form.FindControl(parsed.name, parsed.index);
        if (control == nullptr) throw ScriptError("unknown control " + target);
        return *control;
    }

    // The control a user action names; it must be one the user can reach.
    forms::Control& UserControl(const std::string& target) const {
        // Exactly FORM.CONTROL; the form must be reachable, then the control and each container
        // above it must be visible and enabled, and for a menu each parent title too, so a visible
        // button in a hidden frame is refused as hidden.
        const std::vector<std::string> parts = Split(target, '.');
        if (parts.size() != 2) throw ScriptError("bad target " + target);
        forms::Control& control = ControlOf(LoadedWindow(parts[0]), target, parts[1]);
        CheckUserCanReach(control.Parent());
        for (const forms::Control* on = &control; on != nullptr; on = on->Container())
            CheckShownAndEnabled(*on, target);
        if (auto* menu = dynamic_cast<const forms::Menu*>(&control))
            for (const forms::Menu* title = menu->ParentMenu(); title != nullptr; title = title->ParentMenu())
                CheckShownAndEnabled(*title, target);
        return control;
    }

    // A user works only in a shown window, and only in the modal one while a modal window is shown.
    void CheckUserCanReach(const forms::Form& form) const {
        // The modal check comes first, so a hidden window behind a modal one reports the modal
        // window.
        if (!modal_.empty() && &form != modal_.back())
            throw ScriptError("window " + form.Name() + " is behind the modal window " +
                              modal_.back()->Name());
        if (!form.Visible()) throw ScriptError("window " + form.Name() + " is not shown");
    }

    static void CheckShownAndEnabled(const forms::Control& control, const std::string& target) {
        if (!control.Visible()) throw ScriptError(target + " is hidden");
        if (!control.Enabled()) throw ScriptError(target + " is disabled");
    }

    std::istream& script_;
    std::ostream& out_;
    forms::HeadlessServices services_;
    int lineNumber_ = 0;
    // Set by start and cleared once the home window is no longer loaded.
    bool programRunning_ = false;
    std::vector<forms::Form*> modal_;  // the modal windows shown, innermost last
};

}  // namespace

int RunScript(std::istream& script, std::ostream& out) {
    return Interpreter(script, out).Run();
}

}  // namespace formscript
