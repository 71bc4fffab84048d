#pragma once
// Texts inside the program are Windows-1252 byte strings, one byte per character. These convert them
// at the boundary to the desktop and to UTF-8 output.

#include <string>

namespace forms {

std::string Utf8FromCp1252(const std::string& text);
// A character outside Windows-1252 (or a malformed byte) becomes "?".
std::string Cp1252FromUtf8(const std::string& text);

}  // namespace forms
