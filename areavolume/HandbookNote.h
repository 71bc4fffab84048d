#pragma once
// The note both area and volume windows show from their picture button.

#include <string>

void ShowHandbookNote();
// The picture of that button: a white question mark on a green disc.
inline const std::string kNotePicture = "av_note.svg";
