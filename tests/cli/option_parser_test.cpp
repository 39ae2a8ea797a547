// The command-line parser of every program: a table of lines with what each reads or the message it
// refuses them with, the generated help, and the built-in --help and --version.

#include "cli/option_parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the example program below reads from a line.
struct Read {
    bool fast = false;
    bool quiet = false;
    int count = 1;
    // Optional, so that a line without --seed can be told from one that gives 0.
    std::optional<std::int64_t> seed{};
    std::string colour = "red";
    std::string file{};
    int even = 0;

    // Compares all the fields, so a case also fails when a line changes an option it did not name.
    bool operator==(const Read&) const = default;
};

// An example program with an option of every kind.
cli::OptionParser exampleParser(Read& read) {
    // The parser writes its results into read, and the lambda for --even holds a reference to it,
    // so read must outlive the returned parser.
    cli::OptionParser parser({.name = "example",
                              .summary = "Shows every kind of option.",
                              .version = "2.5",
                              .footer = "The footer's paragraph.",
                              .helpShortName = 'h'});
    parser.flag("fast", "go fast", read.fast)
        .flag('q', "quiet", "print nothing", read.quiet)
        .number("count", "N", "how many, 1 to 50", 1, 50, read.count)
        .number("seed", "S", "the seed, 0 to 4294967295", std::int64_t{0}, std::int64_t{4294967295},
                read.seed)
        .choice("colour", "C", "red, green or blue", {"red", "green", "blue"}, read.colour)
        .text("file", "FILE", "where to write", read.file)
        .value("even", "E", "an even number", [&read](const std::string& text) {
            // The returned string says what was expected, and the parser puts it after "expected"
            // in its message; an empty string accepts the value. The check comes before std::stoi,
            // which would throw on a word that is not a number.
            if (text != "2" && text != "4") return std::string("2 or 4");
            read.even = std::stoi(text);
            return std::string();
        });
    return parser;
}

struct Outcome {
    cli::Outcome outcome;
    Read read;
    std::string text;
};

// Builds a new parser and a new Read for each line, so nothing carries over through them from one
// case to the next. The values are copied out after parsing, when the options have been written.
Outcome parse(const std::vector<std::string>& arguments) {
    Read read;
    const cli::ParseResult result = exampleParser(read).parse(arguments);
    return {result.outcome, read, result.text};
}

TEST(OptionParserTest, GoodLinesAreReadInBothGnuForms) {
    struct Case {
        std::vector<std::string> arguments;
        Read read;
    };
    // Fields a case leaves out keep the defaults of Read. When an option is repeated, the last
    // value wins: 3 and then 4 leaves 4. The values 1 and 50 for --count, and 0 and 4294967295 for
    // --seed, are the ends of their ranges and must be accepted. In --file=a=b the value begins
    // after the first equals sign.
    const Case cases[] = {
        {{}, {}},
        {{"--fast"}, {.fast = true}},
        {{"-q"}, {.quiet = true}},
        {{"--quiet", "--fast"}, {.fast = true, .quiet = true}},
        {{"--count", "7"}, {.count = 7}},
        {{"--count=50"}, {.count = 50}},
        {{"--count", "1"}, {.count = 1}},
        {{"--count", "3", "--count", "4"}, {.count = 4}},
        {{"--seed", "0"}, {.seed = 0}},
        {{"--seed=4294967295"}, {.seed = 4294967295}},
        {{"--colour", "blue"}, {.colour = "blue"}},
        {{"--colour=green"}, {.colour = "green"}},
        // A value is the next word whatever it looks like: "-" is standard output for many programs.
        {{"--file", "-"}, {.file = "-"}},
        {{"--file", "--fast"}, {.file = "--fast"}},
        {{"--file=a=b"}, {.file = "a=b"}},
        {{"--even", "4"}, {.even = 4}},
        // An unambiguous prefix stands for the option.
        {{"--fa", "--cou", "9"}, {.fast = true, .count = 9}},
        // "--" ends the options; nothing may follow here.
        {{"--fast", "--"}, {.fast = true}},
    };
    for (const Case& c : cases) {
        const Outcome got = parse(c.arguments);
        // The parser's text is printed on failure, since it tells why a good line was refused.
        EXPECT_EQ(got.outcome, cli::Outcome::Run) << got.text;
        EXPECT_EQ(got.read, c.read) << (c.arguments.empty() ? "(none)" : c.arguments.front());
    }
}

TEST(OptionParserTest, BadLinesAreRefusedAtTheirFirstFaultInTheGnuForm) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Some messages stop before "expected ...", because the check below compares the beginning of
    // the text. The numbers just outside a range, 0 and 51 or -1 and 4294967296, are refused, and
    // so is one too long for 64 bits. A leading space or plus sign is refused too, although many
    // number readers would let it pass. The prefix --c fits both --count and --colour, so it is an
    // error, where --cou is accepted.
    const Case cases[] = {
        {{"--slow"}, "unrecognized option '--slow'"},
        {{"--slow=3"}, "unrecognized option '--slow=3'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"-qx"}, "invalid option -- 'x'"},
        {{"--count"}, "option '--count' requires an argument"},
        {{"--fast=yes"}, "option '--fast' doesn't allow an argument"},
        {{"--c", "3"}, "option '--c' is ambiguous; possibilities: '--count' '--colour'"},
        {{"--count", "0"}, "invalid argument '0' for '--count': expected a whole number from 1 to 50"},
        {{"--count", "51"}, "invalid argument '51' for '--count': expected a whole number from 1 to 50"},
        {{"--count=3x"}, "invalid argument '3x' for '--count': expected a whole number from 1 to 50"},
        {{"--count="}, "invalid argument '' for '--count': expected a whole number from 1 to 50"},
        {{"--count", " 3"}, "invalid argument ' 3' for '--count'"},
        {{"--count", "+3"}, "invalid argument '+3' for '--count'"},
        {{"--seed", "-1"},
         "invalid argument '-1' for '--seed': expected a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "invalid argument '4294967296' for '--seed'"},
        {{"--seed", "9223372036854775807"}, "invalid argument '9223372036854775807' for '--seed'"},
        {{"--seed", "99999999999999999999999"}, "invalid argument '99999999999999999999999' for '--seed'"},
        {{"--colour", "Blue"}, "invalid argument 'Blue' for '--colour': expected red, green or blue"},
        {{"--file="}, "invalid argument '' for '--file': expected a name that is not empty"},
        {{"--even", "3"}, "invalid argument '3' for '--even': expected 2 or 4"},
        {{"game"}, "extra operand 'game'"},
        {{"--fast", "--", "--quiet"}, "extra operand '--quiet'"},
        {{"-"}, "extra operand '-'"},
        // The first fault is the one told, also when a later word would be wrong too.
        {{"--count", "0", "--slow"}, "invalid argument '0' for '--count'"},
    };
    for (const Case& c : cases) {
        const Outcome got = parse(c.arguments);
        EXPECT_EQ(got.outcome, cli::Outcome::UsageError) << c.message;
        // rfind with position 0 can match at the very start and nowhere else, so this tests for a
        // prefix: the program's name, a colon and the message.
        EXPECT_EQ(got.text.rfind(std::string("example: ") + c.message, 0), 0u) << got.text;
        EXPECT_NE(got.text.find("\nTry 'example --help' for more information.\n"), std::string::npos)
            << got.text;
    }
    EXPECT_EQ(cli::kUsageStatus, 2);
}

// After "--", the words "--c" and "-" are operands and no longer looked up as options, while
// --fast between two operands still counts as an option.
TEST(OptionParserTest, OperandsAreKeptInOrderWhereverTheyStand) {
    bool fast = false;
    std::vector<std::string> files;
    cli::OptionParser parser({.name = "files"});
    parser.flag("fast", "go fast", fast).operands(files);
    EXPECT_EQ(parser.parse({"a", "--fast", "b", "--", "--c", "-"}).outcome, cli::Outcome::Run);
    EXPECT_TRUE(fast);
    EXPECT_EQ(files, (std::vector<std::string>{"a", "b", "--c", "-"}));
    // The same parser reads a second line here. The operands of the first must be gone afterwards,
    // so parsing clears the list and does not append to it.
    EXPECT_EQ(parser.parse({"--fast"}).outcome, cli::Outcome::Run);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(parser.parse({"a", "--slow"}).outcome, cli::Outcome::UsageError);
}

TEST(OptionParserTest, HelpAndVersionAnswerAsSoonAsTheyAreRead) {
    EXPECT_EQ(parse({"--help"}).outcome, cli::Outcome::Help);
    EXPECT_EQ(parse({"-h"}).outcome, cli::Outcome::Help);
    EXPECT_EQ(parse({"--he"}).outcome, cli::Outcome::Help);
    // Parsing stops at --help and never reaches the unknown --slow. With the two the other way
    // round, the error comes first and wins.
    EXPECT_EQ(parse({"--fast", "--help", "--slow"}).outcome, cli::Outcome::Help);
    EXPECT_EQ(parse({"--slow", "--help"}).outcome, cli::Outcome::UsageError);
    const Outcome version = parse({"--version"});
    EXPECT_EQ(version.outcome, cli::Outcome::Version);
    EXPECT_EQ(version.text, "example 2.5\n");

    // A program without a version has no --version.
    cli::OptionParser bare({.name = "bare"});
    // The text is checked here and not just the outcome, so that the refusal is known to be about
    // the unknown option.
    EXPECT_EQ(bare.parse({"--version"}).text.rfind("bare: unrecognized option '--version'", 0), 0u);
    // The short form of help exists when helpShortName is set, which this parser leaves out.
    EXPECT_EQ(bare.parse({"-h"}).outcome, cli::Outcome::UsageError);
    EXPECT_EQ(bare.parse({}).outcome, cli::Outcome::Run);
}

TEST(OptionParserTest, EachLineIsReadAfreshAfterAnother) {
    // getopt_long keeps its place in globals; a second line must not start where the first stopped.
    EXPECT_EQ(parse({"--count", "5", "--fast"}).read, (Read{.fast = true, .count = 5}));
    // This line is given up in the middle, at a bad value, and the next one must still be read
    // from its first word.
    EXPECT_EQ(parse({"--count", "x"}).outcome, cli::Outcome::UsageError);
    EXPECT_EQ(parse({"--quiet"}).read, Read{.quiet = true});
    // Here the fault lies inside a group of short options, after q was taken. A position kept
    // within that group would make the following -q start at the wrong letter.
    EXPECT_EQ(parse({"-qx"}).outcome, cli::Outcome::UsageError);
    EXPECT_EQ(parse({"-q"}).read, Read{.quiet = true});
}

// The help texts share one column, set by the widest entry: "--file FILE" is 11 characters after
// an indent of 6, and two spaces follow, so the texts start after 19 characters. The built-in
// options come last, below the declared ones.
TEST(OptionParserTest, HelpIsWrittenFromTheDeclarationsInOrder) {
    Read read;
    const std::string help = exampleParser(read).helpText();
    EXPECT_EQ(help,
              "Usage: example [OPTION]...\n"
              "Shows every kind of option.\n"
              "\n"
              "      --fast       go fast\n"
              "  -q, --quiet      print nothing\n"
              "      --count N    how many, 1 to 50\n"
              "      --seed S     the seed, 0 to 4294967295\n"
              "      --colour C   red, green or blue\n"
              "      --file FILE  where to write\n"
              "      --even E     an even number\n"
              "  -h, --help       display this help and exit\n"
              "      --version    output version information and exit\n"
              "\n"
              "The footer's paragraph.\n");
    EXPECT_EQ(parse({"--help"}).text, help);
}

// Lines hold at most 79 characters. The summary's first line has 77, and adding " so" would make
// 80, so the word moves down. Help texts start after 30 characters here. The long option takes 37
// with its indent, so its text begins on the line below, while a line break written inside a help
// text is kept.
TEST(OptionParserTest, LongHelpIsWrappedUnderItsColumnAndLongOptionsPutTheirHelpBelow) {
    bool flag = false;
    std::string text;
    cli::OptionParser parser({.name = "wide",
                              .summary =
                                  "A summary long enough that it cannot stay on one line of the terminal "
                                  "either, so it goes on below."});
    parser.flag("short", "first line\nsecond line, given apart", flag)
        .text("a-very-long-option-name", "VALUE",
              "a help text long enough that it cannot stay on one line of the terminal and goes on below",
              text);
    const std::string help = parser.helpText();
    EXPECT_EQ(help,
              "Usage: wide [OPTION]...\n"
              "A summary long enough that it cannot stay on one line of the terminal either,\n"
              "so it goes on below.\n"
              "\n"
              "      --short                 first line\n"
              "                              second line, given apart\n"
              "      --a-very-long-option-name VALUE\n"
              "                              a help text long enough that it cannot stay on\n"
              "                              one line of the terminal and goes on below\n"
              "      --help                  display this help and exit\n");
    // Walks through the help line by line; end - start is the length of a line without its
    // newline.
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
        start = end + 1;
    }
}

}  // namespace
