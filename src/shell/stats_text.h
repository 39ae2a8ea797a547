#pragma once
// The words and numbers of the statistics screen in the current language. Every number on the
// screen goes through here, so one digit system holds throughout: European digits in English, the
// Arabic-Indic digits (with the Arabic decimal and percent signs) that the Arabic texts use, the
// numbers written as everywhere else in the game (localNumber).
//
//   label->setString(StatsText::fill(getString4Key("stats_deals"), {StatsText::number(12)}));

#include <ctime>
#include <string>
#include <vector>

#include "model/card.h"
#include "stats/stats_figures.h"

class StatsText {
  public:
    StatsText() = delete;

    [[nodiscard]] static bool arabic();
    // Digits of the current language; negatives with a minus sign.
    [[nodiscard]] static std::string number(long long value);
    // One digit after the decimal sign ("2.5"); a whole value without it ("3").
    [[nodiscard]] static std::string decimal(double value);
    [[nodiscard]] static std::string percent(int value);
    // The local date, year first ("2024-05-01"), and with the time of day ("2024-05-01 14:05").
    [[nodiscard]] static std::string date(std::time_t when);
    [[nodiscard]] static std::string dateAndTime(std::time_t when);
    // A language text with {0}, {1}, ... replaced by the values.
    [[nodiscard]] static std::string fill(const std::string& text, const std::vector<std::string>& values);
    // A language key's text, filled.
    [[nodiscard]] static std::string format(const char* key, const std::vector<std::string>& values);

    [[nodiscard]] static std::string contractName(BidType contract);
    // The contract's round icon, as the score sheet shows it.
    [[nodiscard]] static const char* contractIcon(BidType contract);
    [[nodiscard]] static std::string kindName(GameKind kind);
    // "Kingdom, solo" and its siblings, as the main menu's mode button names them.
    [[nodiscard]] static std::string modeName(bool partner, bool complex);
    [[nodiscard]] static std::string filterName(StatsFilter filter);
    // What a kept game's list and summary show as its score: the user's total, or the side's in a
    // partners game (which decides it).
    [[nodiscard]] static int ownTotal(const SeatScores& totals, bool partner) {
        return partner ? totals[0] + totals[2] : totals[0];
    }
};
