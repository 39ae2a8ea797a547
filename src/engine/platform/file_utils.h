#pragma once
// Files as the game sees them: resources found by name through an ordered list of search paths
// (the build tree's assets/ folder, then the install prefix's share/trix/), whole-file reads, and the
// writable folder for what the game creates ($XDG_DATA_HOME/trix/, else ~/.local/share/trix/).
// Tests point both at temporary directories.
//
//   const std::string path = engine::FileUtils::fullPathForFilename("en.json");
//   std::optional<std::string> text = engine::FileUtils::getStringFromFile("en.json");

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
  public:
    FileUtils() = delete;

    // Folders searched in order; each is kept with a trailing '/'.
    static void setSearchPaths(const std::vector<std::string>& paths);
    static void addSearchPath(const std::string& path);
    [[nodiscard]] static const std::vector<std::string>& searchPaths();
    // share/trix/ beside the running program's bin/ when the program is installed (wherever its
    // prefix is), else the build tree's assets folder; then the configured prefix's share/trix/.
    [[nodiscard]] static std::vector<std::string> defaultSearchPaths();

    // The first existing file under the search paths; an absolute path is taken as it is.
    // Empty, with a log line, when nothing is found.
    [[nodiscard]] static std::string fullPathForFilename(std::string_view name);
    [[nodiscard]] static bool isFileExist(const std::string& path);

    // A resource name or a path, read whole; nullopt, with a log line, when it cannot be read.
    [[nodiscard]] static std::optional<std::string> getStringFromFile(std::string_view name);
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> getDataFromFile(std::string_view name);

    // A file that may come from outside the program's control (a language file, a sprite sheet),
    // read whole only when it is a regular file (never a FIFO or a device, which could block or
    // never end) of at most maxBytes. Nothing is logged: problem says why there is no text, so the
    // caller writes one log line that names what the file was for.
    struct BoundedText {
        std::optional<std::string> text;
        std::string path;     // where the name was found; empty when nowhere
        std::string problem;  // empty when text holds the content
    };
    [[nodiscard]] static BoundedText readBoundedFile(std::string_view name, std::size_t maxBytes);

    // The writable folder with a trailing '/', created when first asked for.
    [[nodiscard]] static std::string getWritablePath();
    static void setWritablePath(const std::string& path);
    // $XDG_DATA_HOME/trix/, else $HOME/.local/share/trix/.
    [[nodiscard]] static std::string defaultWritablePath();

    // The state folder (the game in progress, the log) with a trailing '/', created when first asked
    // for: $XDG_STATE_HOME/trix/, else $HOME/.local/state/trix/, unless set.
    [[nodiscard]] static std::string getStatePath();
    static void setStatePath(const std::string& path);

  private:
    // Creates the folder (logging a failure) and returns its path.
    static std::string createdFolder(std::string path);
};

}  // namespace engine
