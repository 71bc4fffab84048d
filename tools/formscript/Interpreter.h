#pragma once
// formscript plays a user against the headless forms model: it reads one command a line (setting, start,
// show, close, type, click, pick, spin, answer, wait, print, loaded, stored), runs it on a manual clock
// with a settings store of its own, and writes one UTF-8 line per message box, print, loaded or stored
// command, fields separated by a tab. A faulty line prints "error", its number and what is wrong, and
// ends the run with status 1.

#include <iosfwd>

namespace formscript {

// Plays the script and writes its output; returns the exit status, 0 or 1.
int RunScript(std::istream& script, std::ostream& out);

}  // namespace formscript
