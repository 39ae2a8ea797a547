#pragma once
// Numbers as the current language writes them, so that one screen shows one digit system: Latin
// digits in English ("-50"), Arabic-Indic digits in Arabic ("٥٠"). A negative Arabic number starts
// with a right-to-left mark and the minus sign, so the minus comes first in reading order and
// stands on the number's right, the same in a label of its own as inside Arabic text.
//
//   scoreLabel->setString(localNumber(score));
//   label->setString(localDigits(getString4Key("points") + " : 0042"));

#include <string>

[[nodiscard]] std::string localNumber(long long value);
// A text with its Latin digits written in the current language's digits; everything else stays.
[[nodiscard]] std::string localDigits(const std::string& text);
