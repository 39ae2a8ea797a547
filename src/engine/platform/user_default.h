#pragma once
// The persistent key-value store: bool, int and string settings by key, kept in one JSON file. Every
// change is a read-modify-write of the file under a lock, written to a temporary file of its own and
// renamed over the old one, so a crash in the middle of a save leaves the previous content and two
// copies of the game running at once keep each other's changes. Text is stored only when it is
// UTF-8, so whatever is written reads back the same.
//
// What a file that cannot be used does: a missing file is a first run. A damaged one (not JSON, not
// an object) is logged and read as empty, and the next save replaces it. A file that exists but
// cannot be read (permissions, not a regular file, over 1 MB) is logged, read as empty, and never
// overwritten in this run: a change holds in memory until the game quits, since the trouble may pass
// (too many open files, a disk error) and the user's settings must still be there when it does.
//
// The folder defaults to $XDG_CONFIG_HOME/trix/ (else ~/.config/trix/); tests point it at a temporary
// directory.
//
//   engine::UserDefault::setBool("isMute", true);
//   const int language = engine::UserDefault::getInt("Language");  // 0 when never written

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class UserDefault {
  public:
    UserDefault() = delete;

    // A missing key, or a key holding a value of another type, reads as the default.
    [[nodiscard]] static bool getBool(std::string_view key, bool defaultValue = false);
    [[nodiscard]] static int getInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static std::string getString(std::string_view key, std::string_view defaultValue = {});

    // Each write is saved at once; a failed save is logged and the value stays set for this run (and
    // goes to the file with the next save that succeeds). A key or text that is not UTF-8 is refused
    // with a log line and changes nothing.
    static void setBool(std::string_view key, bool value);
    static void setInt(std::string_view key, int value);
    static void setString(std::string_view key, std::string_view value);

    // The folder of the settings file. Changing it forgets what was loaded, as a restart would.
    static void setFolder(const std::string& folder);
    [[nodiscard]] static std::string folder();
    // The settings file ("settings.json" in the folder).
    [[nodiscard]] static std::string filePath();

    // Forgets the loaded settings so the next read loads the file again (what a restart does).
    static void reload();

    // The default folder for this user: $XDG_CONFIG_HOME/trix/, else $HOME/.config/trix/.
    [[nodiscard]] static std::string defaultFolder();

    // --- the file's format ------------------------------------------------------------------------
    using Value = std::variant<bool, int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    struct Document {
        Values values;      // the members kept
        std::string error;  // empty when the text is a JSON object; else why it is damaged
        int skipped = 0;    // members dropped: not a bool, an int or a string, or not UTF-8
    };
    // Parses the text of a settings file: a JSON object whose members are bools, ints and UTF-8
    // strings (which may hold NUL). Any other member is dropped and counted, not the whole file. Any
    // input at all is safe: nesting is parsed without recursion, so depth cannot exhaust the stack,
    // and memory stays proportional to the text. Logs nothing.
    [[nodiscard]] static Document parseDocument(std::string_view text);
};

}  // namespace engine
