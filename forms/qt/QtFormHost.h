#pragma once
// The window host of the desktop program: a FormWindow per loaded form, shown, hidden and let go as the
// model says, and the local event loops of modal windows.

#include <QPointer>
#include <map>
#include <vector>

#include "forms/Runtime.h"
#include "forms/qt/FormWindow.h"

class QEventLoop;

namespace forms::qtview {

class QtFormHost : public FormHost {
  public:
    void Loaded(Form& form) override;
    void Shown(Form& form, ShowMode mode) override;
    void Hidden(Form& form) override;
    void Unloaded(Form& form) override;
    // The last window has gone: the program ends.
    void AllUnloaded() override;

    // The window of a loaded form, or nullptr.
    FormWindow* WindowOf(const Form& form) const;
    // Blocks input to every other window until the form hides or unloads.
    void RunModal(Form& form);

  private:
    bool RunsModal(const Form& form) const;
    void EndModalLoops(const Form& form);

    std::map<const Form*, QPointer<FormWindow>> windows_;
    std::vector<std::pair<const Form*, QEventLoop*>> modalLoops_;
};

}  // namespace forms::qtview
