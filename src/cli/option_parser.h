#pragma once
// A program's command line in the GNU form, read with getopt_long: long options as --name VALUE or
// --name=VALUE (or an unambiguous prefix of the name), short aliases where declared, --help and
// --version built in. Each option is declared once with its help text, and --help is written from
// those declarations, so the help cannot forget an option.
//
//   SimOptions options;
//   cli::OptionParser parser({.name = "trix-sim", .summary = "Plays whole games of Trix headless."});
//   parser.number("games", "N", "games to play, 1 to 1000 (default 1)", 1, 1000, options.games)
//       .flag("quiet", "print nothing per game", options.quiet);
//   const cli::ParseResult result = parser.parse({argv + 1, argv + argc});
//   if (result.outcome != cli::Outcome::Run) return result.respond();
//
// A bad line stops at its first fault with a message in the GNU form for standard error:
//   trix-sim: invalid argument 'ten' for '--games': expected a whole number from 1 to 1000
//   Try 'trix-sim --help' for more information.
// Reading a line is not thread-safe (getopt_long keeps its state in globals).

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace cli {

// The exit status for a bad command line.
inline constexpr int kUsageStatus = 2;

struct ProgramInfo {
    std::string name{};                    // "trix-sim": the first word of every message
    std::string synopsis = "[OPTION]...";  // after "Usage: NAME "
    std::string summary{};                 // the lines under the usage line
    std::string version{};                 // not empty: --version prints "NAME VERSION"
    std::string footer{};                  // the paragraph after the options
    char helpShortName = 0;                // a short alias for --help ('h'), or none
};

enum class Outcome {
    Run,         // the options are read: the program runs
    Help,        // --help: print `text` to standard output and exit 0
    Version,     // --version: likewise
    UsageError,  // print `text` to standard error and exit with kUsageStatus
};

struct ParseResult {
    Outcome outcome = Outcome::Run;
    std::string text;     // the help, the version line or the error message, ending in a newline
    std::string program;  // for the write error of respond()

    // For every outcome but Run: prints the text where it belongs and returns the exit status
    // (1 with a write error on standard error when the help or version could not be written).
    [[nodiscard]] int respond() const;
};

class OptionParser {
  public:
    // Checks an option's value and keeps it; returns an empty string when the value is good, else
    // what was expected ("a whole number from 1 to 10") for the error message.
    using ValueReader = std::function<std::string(const std::string& value)>;

    explicit OptionParser(ProgramInfo program);

    // --NAME: sets `target`.
    OptionParser& flag(const std::string& name, const std::string& help, bool& target);
    // The same with a short alias: -S or --NAME.
    OptionParser& flag(char shortName, const std::string& name, const std::string& help, bool& target);
    // --NAME VALUE, --NAME=VALUE: `read` checks and keeps the value. `valueName` names it in the help.
    OptionParser& value(const std::string& name, const std::string& valueName, const std::string& help,
                        ValueReader read);
    // A whole number from `min` to `max`.
    template <std::integral T, class Target>
    OptionParser& number(const std::string& name, const std::string& valueName, const std::string& help,
                         T min, T max, Target& target) {
        static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t), "the range must fit int64");
        return integer(name, valueName, help, static_cast<std::int64_t>(min), static_cast<std::int64_t>(max),
                       [&target](std::int64_t v) { target = static_cast<T>(v); });
    }
    // One of `choices`, kept as its text.
    OptionParser& choice(const std::string& name, const std::string& valueName, const std::string& help,
                         std::initializer_list<const char*> choices, std::string& target);
    // A text that may not be empty (a file name).
    OptionParser& text(const std::string& name, const std::string& valueName, const std::string& help,
                       std::string& target);

    // The words that are not options (wherever they stand, or after "--") are kept in `target`;
    // without this call any such word is a usage error.
    OptionParser& operands(std::vector<std::string>& target);

    // The arguments after the program's name. Options are read in order, so a --help before a
    // bad option still shows the help.
    [[nodiscard]] ParseResult parse(const std::vector<std::string>& arguments) const;
    // A usage error found after parsing (two options that do not go together), in the same form.
    [[nodiscard]] ParseResult usageError(const std::string& message) const;
    [[nodiscard]] std::string helpText() const;

  private:
    struct Option {
        char shortName = 0;
        std::string name{};
        std::string valueName{};  // empty: a flag
        std::string help{};
        std::function<void()> set{};  // a flag's action
        ValueReader read{};           // an option's with a value
    };

    OptionParser& integer(const std::string& name, const std::string& valueName, const std::string& help,
                          std::int64_t min, std::int64_t max, std::function<void(std::int64_t)> store);
    OptionParser& add(Option option);
    [[nodiscard]] std::string unknownLongOption(const std::string& argument) const;

    ProgramInfo program_;
    std::vector<Option> options_;
    std::vector<std::string>* operands_ = nullptr;
};

}  // namespace cli
