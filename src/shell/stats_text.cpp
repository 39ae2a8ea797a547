/*
 * Turns numbers, dates and enum values into display strings in the current language. Decimals and
 * dates are first written with European digits and then converted by localFigures, while whole
 * numbers go straight to localNumber. Names are looked up by language key on each call and nothing
 * is cached, so a string made before a language switch has to be asked for again. fill and format
 * set such finished strings into a translated sentence.
 */
#include "shell/stats_text.h"

#include <cmath>
#include <cstdio>

#include "services/language_manager.h"
#include "services/number_text.h"

namespace {

// U+066B the Arabic decimal sign, U+066A the percent sign.
constexpr const char* kArabicDecimal = "٫";
constexpr const char* kArabicPercent = "٪";

// The language's digits, and in Arabic its decimal sign.
std::string localFigures(const std::string& ascii) {
    const std::string digits = localDigits(ascii);
    if (!StatsText::arabic()) return digits;
    std::string out;
    // Going byte by byte works because in UTF-8 the ASCII byte '.' never occurs inside a longer
    // character, so converted digits pass through whole.
    for (const char c : digits) {
        if (c == '.') {
            out += kArabicDecimal;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool StatsText::arabic() {
    return LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
}

std::string StatsText::number(long long value) {
    return localNumber(value);
}

std::string StatsText::decimal(double value) {
    // Rounding comes before the choice of format, so 2.96 becomes 3.0 and prints as "3", not
    // "3.0", while 2.46 prints as "2.5".
    const double rounded = std::round(value * 10.0) / 10.0;
    char text[32];
    if (rounded == std::floor(rounded)) {
        // A small negative such as -0.04 rounds to negative zero, which would print as "-0"; the
        // comparison treats both zeros as equal and puts in the plain one.
        std::snprintf(text, sizeof text, "%.0f", rounded == 0.0 ? 0.0 : rounded);
    } else {
        std::snprintf(text, sizeof text, "%.1f", rounded);
    }
    return localFigures(text);
}

std::string StatsText::percent(int value) {
    return arabic() ? number(value) + kArabicPercent : number(value) + "%";
}

std::string StatsText::date(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    // The text has no '.', so in Arabic just the digits change and the hyphens stay.
    return localFigures(text);
}

std::string StatsText::dateAndTime(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return localFigures(text);
}

// Makes a single pass over the text, so a value that itself contains "{1}" is copied as it is and
// not filled again.
std::string StatsText::fill(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Matches exactly one digit between braces, so "{10}" or a lone brace stays as ordinary
        // text.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' &&
            text[i + 2] == '}') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '0');
            // A placeholder without a value vanishes: "{0} / {1}" with the one value "12" gives
            // "12 / ".
            if (index < values.size()) out += values[index];
            // Together with the loop's own step this passes all three characters of the
            // placeholder.
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string StatsText::format(const char* key, const std::vector<std::string>& values) {
    return fill(getString4Key(key), values);
}

std::string StatsText::contractName(BidType contract) {
    switch (contract) {
        case kBidKing:
            return getString4Key("contract_king");
        case kBidQueens:
            return getString4Key("contract_queens");
        case kBidDiamonds:
            return getString4Key("contract_diamonds");
        case kBidLotosh:
            return getString4Key("contract_lotosh");
        case kBidTrix:
            return getString4Key("contract_trix");
        case kBidComplex:
            return getString4Key("contract_complex");
        default:
            return {};
    }
}

std::string StatsText::kindName(GameKind kind) {
    switch (kind) {
        case GameKind::Training:
            return getString4Key("kind_training");
        case GameKind::Public:
            return getString4Key("kind_public");
        case GameKind::Expert:
            return getString4Key("kind_expert");
    }
    // Reached just for a value outside the enum; leaving out a default case lets compilers warn
    // when a new kind has no name.
    return {};
}

std::string StatsText::modeName(bool partner, bool complex) {
    if (complex) return getString4Key(partner ? "complex_partner" : "complex_single");
    return getString4Key(partner ? "kingdom_partner" : "kingdom_single");
}

std::string StatsText::filterName(StatsFilter filter) {
    switch (filter) {
        case StatsFilter::All:
            return getString4Key("filter_all");
        case StatsFilter::Solo:
            return getString4Key("single");
        case StatsFilter::Partners:
            return getString4Key("partner");
        case StatsFilter::Classic:
            return getString4Key("filter_kingdom");
        case StatsFilter::Complex:
            return getString4Key("filter_complex");
    }
    return {};
}

// Complex has no case of its own: it shares the default picture with unknown values, whereas
// contractName gives those an empty string.
const char* StatsText::contractIcon(BidType contract) {
    switch (contract) {
        case kBidKing:
            return "popup/K.png";
        case kBidQueens:
            return "popup/Q.png";
        case kBidDiamonds:
            return "popup/D.png";
        case kBidLotosh:
            return "popup/L.png";
        case kBidTrix:
            return "popup/T.png";
        default:
            return "popup/C.png";
    }
}
