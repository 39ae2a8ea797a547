#pragma once
// Names for the cases of parameterised suites (INSTANTIATE_TEST_SUITE_P's fourth argument), so that
// CTest lists the same readable names in every build and -R can pick them out; the test helper in
// cmake/TrixTesting.cmake takes only these names, not the printed bytes of a case.
//
//   INSTANTIATE_TEST_SUITE_P(Hands, LowestCardOfAllTest, testing::Values(...), CaseName());

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

// A phrase as a test name: its words capitalised and joined, everything but letters and digits
// dropped ("equal values: Clubs before Spades" gives "EqualValuesClubsBeforeSpades", "-20" gives
// "Minus20"); "Case" when nothing is left.
inline std::string testNameOf(std::string_view phrase) {
    std::string name;
    bool wordStart = true;
    for (const char c : phrase) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (c == '-' && wordStart) name += "Minus";
        if (!letter && !digit) {
            wordStart = true;
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name.empty() ? "Case" : name;
}

// Cards in notation as a test name: "5H 9H AS" gives "5H_9H_AS", a blank "--" gives "Blank", no
// cards give `none`.
inline std::string testNameOfCards(std::string_view cards, std::string_view none = "NoCards") {
    std::string name;
    std::size_t start = 0;
    while (start < cards.size()) {
        const std::size_t end = std::min(cards.find(' ', start), cards.size());
        const std::string_view token = cards.substr(start, end - start);
        if (!token.empty()) {
            if (!name.empty()) name += '_';
            name += token == "--" ? std::string("Blank") : testNameOf(token);
        }
        start = end + 1;
    }
    return name.empty() ? std::string(none) : name;
}

// For cases that carry their own `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return testNameOf(info.param.name);
    }
};

// For suites run once per language of the game (0 English, 1 Arabic).
struct LanguageName {
    std::string operator()(const testing::TestParamInfo<int>& info) const {
        return info.param == 1   ? "Arabic"
               : info.param == 0 ? "English"
                                 : "Language" + std::to_string(info.param);
    }
};
