/*
 * Keeps typed settings in memory and mirrors them to a JSON file. The first access loads the file
 * through loaded(); getters then answer from memory, while setters go through write(), which reads
 * the file again under a lock, merges the change and replaces the file. The state between calls
 * sits in one Store. A file that cannot be read turns saving off until reload(), and changes then
 * live in memory only. A file that can be read but does not parse counts as empty and leaves
 * saving on.
 */
#include "engine/platform/user_default.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/platform/settings_file.h"

namespace engine {
namespace {

using Values = UserDefault::Values;
using Value = UserDefault::Value;

constexpr const char* kFileName = "settings.json";

struct Store {
    std::optional<std::string> folder;  // unset: the default folder
    std::optional<Values> values;       // unset: not loaded yet
    // The file exists but could not be read: it is never overwritten in this run.
    bool savingRefused = false;
    bool refusalLogged = false;
    Values unsaved;  // changes whose save failed; they go with the next save that succeeds
};

Store& store() {
    static Store instance;
    return instance;
}

// An empty path stays empty; a slash would turn it into the root folder.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

// The settings in the file as it is now; nullopt when it exists but cannot be read (logged).
std::optional<Values> readFile(const std::string& path) {
    const SettingsFile::ReadResult file = SettingsFile::read(path);
    switch (file.status) {
        case SettingsFile::ReadStatus::Missing:
            return Values{};
        case SettingsFile::ReadStatus::Refused:
            ENGINE_LOG_ERROR(
                "UserDefault: %s is not used, %s; settings start empty and it is not overwritten in "
                "this run",
                path.c_str(), file.reason.c_str());
            return std::nullopt;
        case SettingsFile::ReadStatus::Read:
            break;
    }
    UserDefault::Document document = UserDefault::parseDocument(file.text);
    if (!document.error.empty()) {
        ENGINE_LOG_ERROR("UserDefault: %s is damaged (%s), starting with empty settings", path.c_str(),
                         document.error.c_str());
    } else if (document.skipped > 0) {
        ENGINE_LOG_WARN("UserDefault: %d settings in %s are not a bool, an int or UTF-8 text and are dropped",
                        document.skipped, path.c_str());
    }
    return std::move(document.values);
}

// Loads on first use and notes in savingRefused whether the file could be read. The reference is
// good until reload() empties the optional.
Values& loaded() {
    Store& s = store();
    if (!s.values) {
        std::optional<Values> values = readFile(UserDefault::filePath());
        s.savingRefused = !values;
        s.values = values ? std::move(*values) : Values{};
    }
    return *s.values;
}

std::string serialize(const Values& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const bool* b = std::get_if<bool>(&value)) {
            writer.Bool(*b);
        } else if (const int* i = std::get_if<int>(&value)) {
            writer.Int(*i);
        } else {
            const auto& text = std::get<std::string>(value);
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// A stored value of another type gives the default, without conversion: a stored true read as an
// int yields defaultValue, not 1.
template <typename T>
T read(std::string_view key, T defaultValue) {
    const Values& values = loaded();
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

void set(Values& values, std::string_view key, const Value& value) {
    const auto found = values.find(key);
    if (found != values.end()) {
        found->second = value;
    } else {
        values.emplace(std::string(key), value);
    }
}

// Carries one change to the file and to memory. Past the UTF-8 check, memory is updated on each
// path: with the merged file contents after a save, or with just this key when the save fails or
// is refused.
void write(std::string_view key, Value value) {
    const auto* text = std::get_if<std::string>(&value);
    // The JSON writer is used without encoding validation, and parseDocument() would drop such an
    // entry on the next load.
    if (!isValidUtf8(key) || (text && !isValidUtf8(*text))) {
        ENGINE_LOG_ERROR("UserDefault: a setting whose %s is not UTF-8 is not saved",
                         isValidUtf8(key) ? "value" : "key");
        return;
    }
    Store& s = store();
    // Must come before savingRefused is tested, because the first load is what sets it.
    Values& values = loaded();
    const std::string path = UserDefault::filePath();
    if (!s.savingRefused) {
        std::error_code ignored;
        // The folder has to exist before the lock is taken, since the lock file lies in it. An
        // error is ignored here because replace() then fails and its reason is logged.
        std::filesystem::create_directories(UserDefault::folder(), ignored);
        // Read the file again under the lock: another copy of the game may have changed it since.
        const SettingsFile::Lock lock(path);
        if (!lock.held()) ENGINE_LOG_WARN("UserDefault: saving without a lock, %s", lock.error().c_str());
        std::optional<Values> current = readFile(path);
        if (current) {
            // Earlier changes that did not reach the disk go in first, so the value of this call
            // wins over an older one for the same key. If a = 1 failed to save and b = 2 is set
            // now, both are written.
            for (const auto& [unsavedKey, unsavedValue] : s.unsaved) set(*current, unsavedKey, unsavedValue);
            const auto found = current->find(key);
            // No rewrite is needed when the file already holds this value and no earlier change is
            // waiting.
            const bool unchanged = found != current->end() && found->second == value && s.unsaved.empty();
            set(*current, key, value);
            std::string error;
            if (unchanged || SettingsFile::replace(path, serialize(*current), error)) {
                // Memory takes over the whole merged map, which also brings in what another copy
                // of the game has saved meanwhile.
                values = std::move(*current);
                s.unsaved.clear();
                return;
            }
            ENGINE_LOG_ERROR("UserDefault: %s; the setting holds for this run", error.c_str());
            set(s.unsaved, key, value);
            set(values, key, value);
            return;
        }
        // The file could be read at load but not now; later calls skip the file and change memory
        // only.
        s.savingRefused = true;
    }
    if (!s.refusalLogged) {
        ENGINE_LOG_WARN("UserDefault: %s could not be read, so settings are not saved in this run",
                        path.c_str());
        s.refusalLogged = true;
    }
    set(values, key, value);
}

}  // namespace

UserDefault::Document UserDefault::parseDocument(std::string_view text) {
    Document result;
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        result.error = std::string(rapidjson::GetParseError_En(document.GetParseError())) + " at offset " +
                       std::to_string(document.GetErrorOffset());
        return result;
    }
    if (!document.IsObject()) {
        result.error = "it does not hold an object";
        return result;
    }
    for (const auto& member : document.GetObject()) {
        std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& value = member.value;
        if (!isValidUtf8(key)) {
            ++result.skipped;
            continue;
        }
        if (value.IsBool()) {
            // When a key is repeated, its last usable value wins.
            result.values.insert_or_assign(std::move(key), value.GetBool());
        } else if (value.IsInt()) {
            result.values.insert_or_assign(std::move(key), value.GetInt());
        } else if (value.IsString() &&
                   isValidUtf8(std::string_view(value.GetString(), value.GetStringLength()))) {
            result.values.insert_or_assign(std::move(key),
                                           std::string(value.GetString(), value.GetStringLength()));
        } else {
            // Null, arrays, objects, numbers written with a fraction and integers outside the
            // range of int, such as 3000000000, end up here.
            ++result.skipped;
        }
    }
    return result;
}

bool UserDefault::getBool(std::string_view key, bool defaultValue) {
    return read<bool>(key, defaultValue);
}
int UserDefault::getInt(std::string_view key, int defaultValue) {
    return read<int>(key, defaultValue);
}
std::string UserDefault::getString(std::string_view key, std::string_view defaultValue) {
    return read<std::string>(key, std::string(defaultValue));
}

void UserDefault::setBool(std::string_view key, bool value) {
    write(key, value);
}
void UserDefault::setInt(std::string_view key, int value) {
    write(key, value);
}
void UserDefault::setString(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

void UserDefault::setFolder(const std::string& folder) {
    store().folder = withTrailingSlash(folder);
    // The loaded values and unsaved changes belong to the old folder, so they are dropped.
    reload();
}

std::string UserDefault::folder() {
    const Store& s = store();
    return s.folder ? *s.folder : defaultFolder();
}

std::string UserDefault::filePath() {
    // Relies on folder() ending in a slash, which withTrailingSlash() and defaultFolder() see to.
    return folder() + kFileName;
}

// Reads nothing itself: the next access loads the file. Changes that never reached the disk are
// forgotten, and saving is tried again.
void UserDefault::reload() {
    Store& s = store();
    s.values.reset();
    s.savingRefused = false;
    s.refusalLogged = false;
    s.unsaved.clear();
}

std::string UserDefault::defaultFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored. The value /cfg gives /cfg/trix/; otherwise a HOME of
    // /home/u gives /home/u/.config/trix/, and without HOME the folder lies under the current
    // directory.
    if (config && config[0] == '/') return withTrailingSlash(config) + "trix/";
    const char* home = std::getenv("HOME");
    return withTrailingSlash(home && home[0] ? home : ".") + ".config/trix/";
}

}  // namespace engine
