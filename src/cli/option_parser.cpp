/*
 * Turns declared options into the two tables getopt_long wants, runs the scan, and hands each
 * value to the closure its declaration stored. The declaring calls only append to a list; parse()
 * walks it to build the tables, and helpText() walks it again for the help, so both follow one
 * order. Closures write straight into the caller's variables, which must outlive the parser's use,
 * and options read before a fault have already been stored. A scan ends in a ParseResult, and
 * nothing is printed until respond() is called on it.
 */
#include "cli/option_parser.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "cli/checked_output.h"

namespace cli {
namespace {

// getopt_long returns kOptionCode + i for option i, above every character, so each option is known
// by its code alone, also in the optopt of an error.
constexpr int kOptionCode = 256;
// Column 80 stays free, so a full line does not wrap on an 80-column terminal.
constexpr std::size_t kHelpWidth = 79;
// The help of an option starts at this column at most; a longer option has its help on the next line.
constexpr std::size_t kWidestColumn = 30;

// The words of `text` in lines of at most `width` characters; a newline in `text` starts a new line.
std::vector<std::string> wrap(const std::string& text, std::size_t width) {
    // Breaks are made greedily: with width 10, "games to play" gives "games to" (8), since adding
    // "play" would need 8 + 1 + 4 = 13. A word longer than the width is not split and stands alone
    // on an overlong line. Runs of spaces collapse to one.
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::istringstream words(paragraph);
        std::string word;
        std::string line;
        while (words >> word) {
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        // Also runs for a paragraph without words, so a blank line in the text stays blank; an
        // empty text has no paragraph at all and gives no lines.
        lines.push_back(line);
    }
    return lines;
}

// The last separator differs: three choices a, b, c become "a, b or c", because at i = 2 the test
// i + 1 == 3 holds.
std::string joinedChoices(std::initializer_list<const char*> choices) {
    std::string text;
    std::size_t i = 0;
    for (const char* choice : choices) {
        if (i > 0) text += (i + 1 == choices.size()) ? " or " : ", ";
        text += choice;
        ++i;
    }
    return text;
}

}  // namespace

// Help and version go through closeOutput, which closes standard output, so the caller can print
// nothing there afterwards.
int ParseResult::respond() const {
    switch (outcome) {
        case Outcome::Run:
            return 0;
        case Outcome::UsageError:
            std::fputs(text.c_str(), stderr);
            return kUsageStatus;
        case Outcome::Help:
        case Outcome::Version:
            std::fputs(text.c_str(), stdout);
            return closeOutput(stdout, program) ? 0 : 1;
    }
    // Reached only by a value outside the four enumerators.
    return 1;
}

OptionParser::OptionParser(ProgramInfo program) : program_(std::move(program)) {}

OptionParser& OptionParser::add(Option option) {
    options_.push_back(std::move(option));
    return *this;
}

OptionParser& OptionParser::flag(const std::string& name, const std::string& help, bool& target) {
    return flag(0, name, help, target);
}

// Leaves `read` empty, which is how parse() knows that the option takes no argument. The closure
// holds a reference to `target`, not a copy.
OptionParser& OptionParser::flag(char shortName, const std::string& name, const std::string& help,
                                 bool& target) {
    return add({.shortName = shortName, .name = name, .help = help, .set = [&target] { target = true; }});
}

OptionParser& OptionParser::value(const std::string& name, const std::string& valueName,
                                  const std::string& help, ValueReader read) {
    return add({.name = name, .valueName = valueName, .help = help, .read = std::move(read)});
}

// Wraps the range check in a reader; `store` runs only for a number that passed, so a bad value
// leaves the target as it was.
OptionParser& OptionParser::integer(const std::string& name, const std::string& valueName,
                                    const std::string& help, std::int64_t min, std::int64_t max,
                                    std::function<void(std::int64_t)> store) {
    return value(name, valueName, help, [min, max, store = std::move(store)](const std::string& text) {
        std::int64_t number = 0;
        const char* end = text.data() + text.size();
        // from_chars takes a leading '-' but no '+' or space, and reports a number beyond int64 as
        // an error. It stops at the first character that does not fit, so "12x" leaves stop before
        // end and is refused. Both bounds are allowed values.
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (text.empty() || error != std::errc() || stop != end || number < min || number > max)
            return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        store(number);
        return std::string();
    });
}

OptionParser& OptionParser::choice(const std::string& name, const std::string& valueName,
                                   const std::string& help, std::initializer_list<const char*> choices,
                                   std::string& target) {
    // The array behind an initializer_list lives only as long as the caller's expression, while
    // the reader runs later in parse(), so the choices are copied.
    std::vector<std::string> allowed(choices.begin(), choices.end());
    return value(name, valueName, help,
                 [allowed, expected = joinedChoices(choices), &target](const std::string& text) {
                     if (std::find(allowed.begin(), allowed.end(), text) == allowed.end()) return expected;
                     target = text;
                     return std::string();
                 });
}

OptionParser& OptionParser::text(const std::string& name, const std::string& valueName,
                                 const std::string& help, std::string& target) {
    return value(name, valueName, help, [&target](const std::string& text) {
        if (text.empty()) return std::string("a name that is not empty");
        target = text;
        return std::string();
    });
}

// Keeps only the address; parse() fills the vector, replacing what it held, once the whole line
// has been read without a fault.
OptionParser& OptionParser::operands(std::vector<std::string>& target) {
    operands_ = &target;
    return *this;
}

ParseResult OptionParser::usageError(const std::string& message) const {
    return {Outcome::UsageError,
            program_.name + ": " + message + "\nTry '" + program_.name + " --help' for more information.\n",
            program_.name};
}

// getopt_long reports an unknown and an ambiguous long option alike, so the candidates are counted
// again here. With "version" and "verbose" declared, "--ver=1" is cut to "ver", matches both and
// is called ambiguous; a single match or none gives the unrecognized message.
std::string OptionParser::unknownLongOption(const std::string& argument) const {
    if (argument.rfind("--", 0) != 0) return "unrecognized option '" + argument + "'";
    const std::string name = argument.substr(
        2, argument.find('=') == std::string::npos ? std::string::npos : argument.find('=') - 2);
    std::string possibilities;
    int matches = 0;
    auto consider = [&](const std::string& candidate) {
        if (name.empty() || candidate.rfind(name, 0) != 0) return;
        possibilities += " '--" + candidate + "'";
        ++matches;
    };
    for (const Option& option : options_) consider(option.name);
    consider("help");
    if (!program_.version.empty()) consider("version");
    if (matches > 1) return "option '" + argument + "' is ambiguous; possibilities:" + possibilities;
    return "unrecognized option '" + argument + "'";
}

ParseResult OptionParser::parse(const std::vector<std::string>& arguments) const {
    // The built-in options follow the declared ones.
    const std::size_t helpIndex = options_.size();
    // Without a version text this equals all.size(), an index no option has, so the version branch
    // below cannot be taken.
    const std::size_t versionIndex = helpIndex + 1;
    std::vector<Option> all = options_;
    all.push_back({.shortName = program_.helpShortName, .name = "help"});
    if (!program_.version.empty()) all.push_back({.name = "version"});

    // These entries point into the names in `all`, so `all` must be complete first: a later
    // push_back could move the strings and leave the pointers dangling.
    std::vector<option> longOptions;
    // The leading ':' makes a missing value ':' rather than '?', so it is told apart.
    std::string shortOptions = ":";
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool hasValue = static_cast<bool>(all[i].read);
        longOptions.push_back(
            {all[i].name.c_str(), hasValue ? required_argument : no_argument, nullptr, kOptionCode + int(i)});
        if (all[i].shortName) {
            shortOptions += all[i].shortName;
            if (hasValue) shortOptions += ':';
        }
    }
    // getopt_long finds the end of the table by this all-zero entry.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long permutes its argv, so it works on copies.
    std::vector<std::string> words;
    // argv will hold pointers into these strings, so `words` must not change once argv is filled.
    // The program's name goes first because the scan skips argv[0].
    words.reserve(arguments.size() + 1);
    words.push_back(program_.name);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    // Finds an option from either form of code: 256 + i for a long one, the character itself for a
    // short alias. An unknown short letter gives null.
    auto optionAt = [&](int code) -> const Option* {
        if (code >= kOptionCode && code - kOptionCode < int(all.size())) return &all[code - kOptionCode];
        for (const Option& option : all)
            if (option.shortName && option.shortName == code) return &option;
        return nullptr;
    };

    opterr = 0;  // the messages are ours
    optind = 0;  // 0, not 1: glibc starts a fresh scan
    while (true) {
        const int code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (code == -1) break;
        if (code == '?' || code == ':') {
            // Null when optopt is an unknown letter or 0; the messages use it only where optopt is
            // at least kOptionCode, and then it is set.
            const Option* option = optionAt(optopt);
            const std::string shortText(1, static_cast<char>(optopt));
            if (code == ':')
                return usageError(optopt >= kOptionCode
                                      ? "option '--" + option->name + "' requires an argument"
                                      : "option requires an argument -- '" + shortText + "'");
            // A known long option reported with '?' was given a value it does not take, as in
            // --quiet=yes.
            if (optopt >= kOptionCode)
                return usageError("option '--" + option->name + "' doesn't allow an argument");
            if (optopt != 0) return usageError("invalid option -- '" + shortText + "'");
            // optopt is 0 for an unknown or ambiguous long option; optind has already moved past
            // it, so the word is at optind - 1.
            return usageError(unknownLongOption(argv[optind - 1]));
        }
        const Option* option = optionAt(code);
        if (option == nullptr) return usageError("unrecognized option");
        const auto index = static_cast<std::size_t>(option - all.data());
        // Returns at once: later options and operands are not looked at.
        if (index == helpIndex) return {Outcome::Help, helpText(), program_.name};
        if (index == versionIndex)
            return {Outcome::Version, program_.name + " " + program_.version + "\n", program_.name};
        if (option->set) {
            option->set();
            continue;
        }
        const std::string value = optarg ? optarg : "";
        const std::string expected = option->read(value);
        // An empty answer from the reader means that the value was accepted and stored.
        if (!expected.empty())
            return usageError("invalid argument '" + value + "' for '--" + option->name + "': expected " +
                              expected);
    }
    // The scan moves options ahead of the other words: "a --quiet b" becomes "--quiet a b" after
    // the program's name, and optind is 2, the place of "a".
    if (operands_ != nullptr) {
        operands_->assign(argv.begin() + optind, argv.begin() + argc);
    } else if (optind < argc) {
        return usageError("extra operand '" + std::string(argv[optind]) + "'");
    }
    return {Outcome::Run, {}, program_.name};
}

// Works in two passes, as the help column depends on the longest left part of all rows.
std::string OptionParser::helpText() const {
    struct Row {
        std::string left;
        std::string help;
    };
    std::vector<Row> rows;
    auto row = [&rows](char shortName, const std::string& name, const std::string& valueName,
                       const std::string& help) {
        // Six characters either way, "  -h, " or spaces, so the long names line up.
        std::string left = shortName ? std::string("  -") + shortName + ", " : std::string("      ");
        left += "--" + name;
        if (!valueName.empty()) left += " " + valueName;
        rows.push_back({left, help});
    };
    for (const Option& option : options_) row(option.shortName, option.name, option.valueName, option.help);
    row(program_.helpShortName, "help", "", "display this help and exit");
    if (!program_.version.empty()) row(0, "version", "", "output version information and exit");

    // "      --games N" is 15 characters, so with two spaces of gap it asks for column 17. The
    // --help row is always there with 12 characters, which keeps the column at 14 or more.
    std::size_t column = 0;
    for (const Row& r : rows) column = std::max(column, r.left.size() + 2);
    column = std::min(column, kWidestColumn);

    auto paragraph = [](const std::string& words) {
        std::string lines;
        for (const std::string& line : wrap(words, kHelpWidth)) lines += line + "\n";
        return lines;
    };
    std::string text =
        "Usage: " + program_.name + " " + program_.synopsis + "\n" + paragraph(program_.summary) + "\n";
    for (const Row& r : rows) {
        std::string line = r.left;
        const std::vector<std::string> helpLines = wrap(r.help, kHelpWidth - column);
        for (const std::string& helpLine : helpLines) {
            // A left part that leaves no gap of two gets its own line: at column 30, 28 characters
            // still fit and 29 do not. The later help lines start from an empty `line`, which
            // resize() pads to the column.
            if (line.size() + 2 > column) {
                text += line + "\n";
                line.clear();
            }
            line.resize(column, ' ');
            text += line + helpLine + "\n";
            line.clear();
        }
        // An option declared without help text still gets its row.
        if (helpLines.empty()) text += line + "\n";
    }
    if (!program_.footer.empty()) text += "\n" + paragraph(program_.footer);
    return text;
}

}  // namespace cli
