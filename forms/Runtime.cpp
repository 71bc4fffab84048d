/*
 * Owns the loaded windows and the registry of window factories. FormByName and TheForm look a
 * window up among the loaded ones, or else create it through LoadNew, which tells the host and
 * runs Form_Load. ShowForm and HideForm set the model's visible state before telling the host.
 * UnloadForm runs Form_Unload and, unless it cancels, moves the window to a parking list.
 * HandlerScope keeps a depth counter and a stack of event windows, and parked windows are
 * destroyed only when the depth returns to zero.
 */
#include "forms/Runtime.h"

#include <algorithm>
#include <map>

#include "forms/Services.h"

namespace forms {
namespace {

// A function-local static, so registrations made by static initialisers in other files find the
// map already built.
std::map<std::string, FormFactory>& FormClasses() {
    static std::map<std::string, FormFactory> registry;
    return registry;
}

struct Loaded {
    std::vector<std::unique_ptr<Form>> forms;      // in load order
    std::vector<std::unique_ptr<Form>> unloading;  // destroyed when the outermost handler returns
    int handlerDepth = 0;
    // Holds nullptr for a scope that belongs to no window; pushed and popped in step with
    // handlerDepth.
    std::vector<const Form*> eventForms;  // the windows whose events are running, innermost last
};

Loaded& State() {
    static Loaded state;
    return state;
}

class ModelOnlyHost : public FormHost {
  public:
    void Loaded(Form&) override {}
    void Shown(Form&, ShowMode) override {}
    void Hidden(Form&) override {}
    void Unloaded(Form&) override {}
};

ModelOnlyHost gModelOnlyHost;
// Never null: SetFormHost maps nullptr back to the do-nothing host.
FormHost* gHost = &gModelOnlyHost;

void DestroyUnloaded() {
    // Destroying a window can run no handler, but keep the list stable while it empties.
    auto doomed = std::move(State().unloading);
    // A moved-from vector is only valid, not guaranteed empty, so it is cleared explicitly.
    State().unloading.clear();
    doomed.clear();
}

}  // namespace

bool RegisterFormClass(const std::string& name, FormFactory factory) {
    // emplace never replaces an entry, so a second registration under the same name returns false
    // and keeps the first factory.
    return FormClasses().emplace(name, std::move(factory)).second;
}

bool IsFormClassRegistered(const std::string& name) {
    return FormClasses().count(name) > 0;
}

std::vector<std::string> RegisteredFormClasses() {
    std::vector<std::string> names;
    // std::map iteration yields the names sorted, not in registration order.
    for (const auto& entry : FormClasses()) names.push_back(entry.first);
    return names;
}

Form* FormByName(const std::string& name) {
    if (Form* found = detail::FindLoaded([&](Form& form) { return form.Name() == name; })) return found;
    auto entry = FormClasses().find(name);
    if (entry == FormClasses().end()) return nullptr;
    return &detail::LoadNew(entry->second());
}

void ShowForm(Form& form, ShowMode mode) {
    form.SetVisibleState(true);
    // The visible state is set first, so the host already sees Visible() as true; a modal showing
    // then blocks in RunModal.
    gHost->Shown(form, mode);
    if (mode == ShowMode::Modal) EventLoop().RunModal(form);
}

bool ShowFormByName(const std::string& name) {
    Form* form = FormByName(name);
    if (form == nullptr) return false;
    ShowForm(*form);
    return true;
}

void HideForm(Form& form) {
    form.SetVisibleState(false);
    gHost->Hidden(form);
}

bool UnloadForm(Form& form) {
    auto& forms = State().forms;
    auto found =
        std::find_if(forms.begin(), forms.end(), [&](const auto& loaded) { return loaded.get() == &form; });
    // A window that is not loaded counts as unloaded, and Form_Unload does not run.
    if (found == forms.end()) return true;
    {
        // The scope ends before removal, so if this is the outermost handler nothing parked during
        // Form_Unload outlives it.
        HandlerScope scope(form);
        int cancel = 0;
        form.Form_Unload(cancel);
        if (cancel != 0) return false;
    }
    // Form_Unload may have unloaded other windows; find this one again.
    found =
        std::find_if(forms.begin(), forms.end(), [&](const auto& loaded) { return loaded.get() == &form; });
    if (found == forms.end()) return true;
    std::unique_ptr<Form> owned = std::move(*found);
    forms.erase(found);
    owned->SetVisibleState(false);
    gHost->Unloaded(*owned);
    // Detaching the view means writes from a handler still running in this window reach no view.
    owned->AttachView(nullptr);
    State().unloading.push_back(std::move(owned));
    // Inside a handler the window stays parked until the outermost scope ends.
    if (State().handlerDepth == 0) DestroyUnloaded();
    if (forms.empty()) gHost->AllUnloaded();
    return true;
}

std::vector<Form*> LoadedForms() {
    std::vector<Form*> forms;
    for (const auto& form : State().forms) forms.push_back(form.get());
    return forms;
}

bool IsLoaded(const Form* form) {
    const auto& forms = State().forms;
    return std::any_of(forms.begin(), forms.end(), [&](const auto& loaded) { return loaded.get() == form; });
}

HandlerScope::HandlerScope() : HandlerScope(nullptr) {}

HandlerScope::HandlerScope(Form& form) : HandlerScope(&form) {}

HandlerScope::HandlerScope(const Form* form) {
    ++State().handlerDepth;
    // Scopes must nest: the destructor pops the last entry, whichever scope pushed it.
    State().eventForms.push_back(form);
}

HandlerScope::~HandlerScope() {
    State().eventForms.pop_back();
    if (--State().handlerDepth == 0) DestroyUnloaded();
}

Form* FormOfRunningEvent() {
    const auto& running = State().eventForms;
    // Innermost first. Example: if a handler of A shows modal B and B's event runs, B is returned
    // while it is shown; once B is hidden, A is returned.
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        if (*it == nullptr) continue;
        // A window unloaded inside the handler still exists until it returns, but is no owner any more.
        Form* form = detail::FindLoaded([&](Form& loaded) { return &loaded == *it; });
        if (form != nullptr && form->Visible()) return form;
    }
    return nullptr;
}

void ResetForms() {
    auto& forms = State().forms;
    while (!forms.empty()) {
        // Unloads in reverse load order, runs no Form_Unload and does not call AllUnloaded.
        std::unique_ptr<Form> owned = std::move(forms.back());
        forms.pop_back();
        owned->SetVisibleState(false);
        gHost->Unloaded(*owned);
        owned->AttachView(nullptr);
        // A handler that ends the program goes on running in its window until it returns.
        State().unloading.push_back(std::move(owned));
    }
    if (State().handlerDepth == 0) DestroyUnloaded();
}

void SetFormHost(FormHost* host) {
    gHost = host != nullptr ? host : &gModelOnlyHost;
}

namespace detail {

Form& LoadNew(std::unique_ptr<Form> form) {
    Form& loaded = *form;
    // The window is listed before Form_Load runs, so a reference to it during its own Form_Load
    // finds it instead of creating a second instance.
    State().forms.push_back(std::move(form));
    gHost->Loaded(loaded);
    HandlerScope scope(loaded);
    loaded.Form_Load();
    return loaded;
}

Form* FindLoaded(const std::function<bool(Form&)>& match) {
    for (const auto& form : State().forms)
        if (match(*form)) return form.get();
    return nullptr;
}

}  // namespace detail
}  // namespace forms
