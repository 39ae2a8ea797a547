#include "engine/platform/user_default.h"

#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/base/log.h"

namespace engine {
namespace {

using Value = std::variant<bool, int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr const char* kFileName = "settings.json";

struct Store {
    std::optional<std::string> folder;  // unset: the default folder
    std::optional<Values> values;       // unset: not loaded yet
};

Store& store() {
    static Store instance;
    return instance;
}

std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

Values parse(const std::string& text, const std::string& path) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        ENGINE_LOG_ERROR("UserDefault: %s is damaged (%s at offset %zu), starting with empty settings",
                         path.c_str(), rapidjson::GetParseError_En(document.GetParseError()),
                         document.GetErrorOffset());
        return {};
    }
    if (!document.IsObject()) {
        ENGINE_LOG_ERROR("UserDefault: %s does not hold an object, starting with empty settings",
                         path.c_str());
        return {};
    }
    Values values;
    for (const auto& member : document.GetObject()) {
        std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& value = member.value;
        if (value.IsBool()) {
            values.emplace(std::move(key), value.GetBool());
        } else if (value.IsInt()) {
            values.emplace(std::move(key), value.GetInt());
        } else if (value.IsString()) {
            values.emplace(std::move(key), std::string(value.GetString(), value.GetStringLength()));
        } else {
            ENGINE_LOG_WARN("UserDefault: ignoring setting \"%s\" of an unknown type in %s", key.c_str(),
                            path.c_str());
        }
    }
    return values;
}

Values& loaded() {
    Store& s = store();
    if (!s.values) {
        const std::string path = UserDefault::filePath();
        const std::optional<std::string> text = readWholeFile(path);
        s.values = text ? parse(*text, path) : Values{};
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
            const auto& s = std::get<std::string>(value);
            writer.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the whole file next to the real one, flushes it to disk, then renames it over the real one:
// a reader sees either the old file or the new one, never a mix.
void save(const Values& values) {
    const std::string path = UserDefault::filePath();
    const std::string temporary = path + ".tmp";
    std::error_code error;
    std::filesystem::create_directories(UserDefault::folder(), error);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        ENGINE_LOG_ERROR("UserDefault: cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return;
    }
    const bool written = writeAll(fd, serialize(values)) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        ENGINE_LOG_ERROR("UserDefault: cannot write %s: %s", temporary.c_str(), std::strerror(savedErrno));
        ::unlink(temporary.c_str());
        return;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ENGINE_LOG_ERROR("UserDefault: cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
    }
}

template <typename T>
T read(std::string_view key, T defaultValue) {
    const Values& values = loaded();
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

void write(std::string_view key, Value value) {
    Values& values = loaded();
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    if (found != values.end()) {
        found->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
    save(values);
}

}  // namespace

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
    store().values.reset();
}

std::string UserDefault::folder() {
    const Store& s = store();
    return s.folder ? *s.folder : defaultFolder();
}

std::string UserDefault::filePath() {
    return folder() + kFileName;
}

void UserDefault::reload() {
    store().values.reset();
}

std::string UserDefault::defaultFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return withTrailingSlash(config) + "trix/";
    const char* home = std::getenv("HOME");
    return withTrailingSlash(home && home[0] ? home : ".") + ".config/trix/";
}

}  // namespace engine
