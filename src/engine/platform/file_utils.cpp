#include "engine/platform/file_utils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/base/log.h"

#ifndef TRIX_BUILD_ASSETS_DIR
#define TRIX_BUILD_ASSETS_DIR ""
#endif
#ifndef TRIX_INSTALL_DATA_DIR
#define TRIX_INSTALL_DATA_DIR ""
#endif

namespace engine {
namespace {

std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

struct Folders {
    std::vector<std::string> searchPaths = FileUtils::defaultSearchPaths();
    std::string writablePath;  // empty: the default
};

Folders& folders() {
    static Folders instance;
    return instance;
}

template <typename Container>
std::optional<Container> readFile(std::string_view name) {
    const std::string path = FileUtils::fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        ENGINE_LOG_ERROR("FileUtils: cannot open %s", path.c_str());
        return std::nullopt;
    }
    Container content;
    char chunk[16384];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        content.insert(content.end(), chunk, chunk + n);
    if (std::ferror(file.get())) {
        ENGINE_LOG_ERROR("FileUtils: cannot read %s", path.c_str());
        return std::nullopt;
    }
    return content;
}

}  // namespace

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    auto& list = folders().searchPaths;
    list.clear();
    for (const std::string& path : paths) addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path) {
    if (path.empty()) return;
    folders().searchPaths.push_back(withTrailingSlash(path));
}

const std::vector<std::string>& FileUtils::searchPaths() {
    return folders().searchPaths;
}

std::vector<std::string> FileUtils::defaultSearchPaths() {
    std::vector<std::string> paths;
    for (const char* path : {TRIX_BUILD_ASSETS_DIR, TRIX_INSTALL_DATA_DIR}) {
        if (path[0] != '\0') paths.push_back(withTrailingSlash(path));
    }
    return paths;
}

bool FileUtils::isFileExist(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string FileUtils::fullPathForFilename(std::string_view name) {
    if (name.empty()) {
        ENGINE_LOG_ERROR("FileUtils: empty file name");
        return {};
    }
    const std::string asGiven(name);
    if (asGiven.front() == '/') {
        if (isFileExist(asGiven)) return asGiven;
    } else {
        for (const std::string& folder : searchPaths()) {
            std::string candidate = folder + asGiven;
            if (isFileExist(candidate)) return candidate;
        }
    }
    ENGINE_LOG_ERROR("FileUtils: file not found: %s", asGiven.c_str());
    return {};
}

std::optional<std::string> FileUtils::getStringFromFile(std::string_view name) {
    return readFile<std::string>(name);
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(std::string_view name) {
    return readFile<std::vector<std::uint8_t>>(name);
}

std::string FileUtils::getWritablePath() {
    std::string path = folders().writablePath.empty() ? defaultWritablePath() : folders().writablePath;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) ENGINE_LOG_ERROR("FileUtils: cannot create %s: %s", path.c_str(), error.message().c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    folders().writablePath = withTrailingSlash(path);
}

std::string FileUtils::defaultWritablePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return withTrailingSlash(data) + "trix/";
    const char* home = std::getenv("HOME");
    return withTrailingSlash(home && home[0] ? home : ".") + ".local/share/trix/";
}

}  // namespace engine
