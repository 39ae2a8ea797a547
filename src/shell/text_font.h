#pragma once
// The font for a text that may not be in the current language: user names, dates and the few fixed
// English lines. The Arabic faces have no Latin letters, so a text without Arabic letters takes the
// English face of the same role; everything else follows getFont.

#include <string>

[[nodiscard]] const char* fontForText(const std::string& text, int index);
