#pragma once
// The persistent key-value store: bool, int and string settings by key, kept in one file that is
// replaced atomically on every change (write a temporary file, flush it, rename it over the old one),
// so a crash in the middle of a save leaves the previous content. A damaged file is logged and read
// as empty. The folder defaults to $XDG_CONFIG_HOME/trix/ (else ~/.config/trix/); tests point it at a
// temporary directory.
//
//   engine::UserDefault::setBool("isMute", true);
//   const int language = engine::UserDefault::getInt("Language");  // 0 when never written

#include <string>
#include <string_view>

namespace engine {

class UserDefault {
  public:
    UserDefault() = delete;

    // A missing key, or a key holding a value of another type, reads as the default.
    [[nodiscard]] static bool getBool(std::string_view key, bool defaultValue = false);
    [[nodiscard]] static int getInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static std::string getString(std::string_view key, std::string_view defaultValue = {});

    // Each write is saved at once; a failed save is logged and the value stays set for this run.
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
};

}  // namespace engine
