/*
 * Resolves resource names against an ordered folder list and reads whole files, and works out the
 * folders for data and state from overrides or the environment. One shared Folders object holds
 * the search list and the overrides; the setters change it and every lookup reads it afresh. There
 * are two ways to read: the plain one goes through fullPathForFilename and logs its failures,
 * while readBoundedFile finds the name by mere existence, checks the opened file and hands the
 * reason back to its caller.
 */
#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Lets callers join folder and name by plain concatenation. An empty path stays empty, because a
// lone '/' would turn "nothing set" into the root folder.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

struct Folders {
    std::vector<std::string> searchPaths = FileUtils::defaultSearchPaths();
    std::string writablePath;  // empty: the default
    std::string statePath;     // empty: the default
};

// Built on first use, which is when the default search paths are worked out; a later change to the
// environment or the disk does not alter that list.
Folders& folders() {
    static Folders instance;
    return instance;
}

template <typename Container>
std::optional<Container> readFile(std::string_view name) {
    // A failed lookup has already been logged there, so the empty path returns without a second
    // line.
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
    // fread gives 0 both at the end and on an error; only this check tells them apart. What was
    // read before an error is dropped, so a caller does not get a truncated file as if it were
    // whole.
    if (std::ferror(file.get())) {
        ENGINE_LOG_ERROR("FileUtils: cannot read %s", path.c_str());
        return std::nullopt;
    }
    return content;
}

// The first search-path entry of that name that exists at all, of any kind, so that a FIFO or a
// folder standing where a resource should be is refused rather than skipped over.
std::string firstExisting(std::string_view name) {
    std::error_code error;
    const std::string asGiven(name);
    // The name must not be empty, since front() needs a character; readBoundedFile refuses empty
    // names before it comes here.
    if (asGiven.front() == '/') return std::filesystem::exists(asGiven, error) ? asGiven : std::string();
    for (const std::string& folder : folders().searchPaths) {
        std::string candidate = folder + asGiven;
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    return {};
}

// Owns one descriptor and closes it on every return path of the reader. A negative value, from a
// failed open, is held but not closed; copying is barred because two owners would close the same
// number twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

// Each early return leaves text unset and problem filled; path stays set once the name was found,
// so the caller can name the file in its log line.
FileUtils::BoundedText FileUtils::readBoundedFile(std::string_view name, std::size_t maxBytes) {
    BoundedText result;
    if (name.empty()) {
        result.problem = "empty file name";
        return result;
    }
    result.path = firstExisting(name);
    if (result.path.empty()) {
        result.problem = "not found";
        return result;
    }
    // Non-blocking, so that opening a FIFO with no writer returns at once; the type is checked on
    // what was opened, not on the name, so nothing can be swapped in between.
    const FileDescriptor file(::open(result.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        result.problem = std::string("cannot be opened: ") + std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.problem = "is not a regular file";
        return result;
    }
    // A first refusal by the reported size, before anything is read or reserved. The limit itself
    // is allowed: with maxBytes 100, a file of 100 bytes passes and one of 101 does not.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.problem = "is larger than " + std::to_string(maxBytes) + " bytes (" +
                         std::to_string(static_cast<std::uintmax_t>(info.st_size)) + ")";
        return result;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[16384];
    while (true) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        // A signal arrived before any data was read; nothing is lost, so the read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.problem = std::string("cannot be read: ") + std::strerror(errno);
            return result;
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.problem = "is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
        content.append(chunk, static_cast<std::size_t>(n));
    }
    // Set only after the end of the file was reached, so text never holds part of a file that
    // failed midway.
    result.text = std::move(content);
    return result;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    auto& list = folders().searchPaths;
    list.clear();
    for (const std::string& path : paths) addSearchPath(path);
}

// Appends at the end, so earlier folders win when two hold the same name. An empty path is
// ignored; otherwise names would be looked up relative to the working directory.
void FileUtils::addSearchPath(const std::string& path) {
    if (path.empty()) return;
    folders().searchPaths.push_back(withTrailingSlash(path));
}

const std::vector<std::string>& FileUtils::searchPaths() {
    return folders().searchPaths;
}

// Runs while the static object in folders() is being built, so it must not call folders() or
// searchPaths(): entering that initialisation again is undefined behaviour.
std::vector<std::string> FileUtils::defaultSearchPaths() {
    std::vector<std::string> paths;
    // An installed program finds its own resources first, so that it never mixes them with those of
    // a build tree that happens to exist on the same machine.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two steps up from the program file: /usr/bin/trix leads to /usr and so to
        // /usr/share/trix. The folder is listed only if it exists.
        const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "trix";
        if (std::filesystem::is_directory(installed, error))
            paths.push_back(withTrailingSlash(installed.string()));
    }
    for (const char* path : {TRIX_BUILD_ASSETS_DIR, TRIX_INSTALL_DATA_DIR}) {
        // Empty settings add no entry, and a folder already found beside the program is not
        // searched twice. Both sides are compared with their trailing slash, as they are stored.
        if (path[0] != '\0' &&
            std::find(paths.begin(), paths.end(), withTrailingSlash(path)) == paths.end()) {
            paths.push_back(withTrailingSlash(path));
        }
    }
    return paths;
}

// The error_code overload answers false where the other one would throw, for example on a folder
// that may not be entered. Folders and devices do not count as files here.
bool FileUtils::isFileExist(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Looks only at regular files, so a folder of the same name in an earlier search path is passed
// over and the search goes on.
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
    return createdFolder(folders().writablePath.empty() ? defaultWritablePath() : folders().writablePath);
}

// An override wins, then XDG_STATE_HOME, then HOME. A relative XDG_STATE_HOME is ignored, as the
// XDG specification asks; with HOME unset or empty the result is ./.local/state/trix/ under the
// working directory.
std::string FileUtils::getStatePath() {
    if (!folders().statePath.empty()) return createdFolder(folders().statePath);
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return createdFolder(withTrailingSlash(state) + "trix/");
    const char* home = std::getenv("HOME");
    return createdFolder(withTrailingSlash(home && home[0] ? home : ".") + ".local/state/trix/");
}

// An empty path removes the override, and getStatePath goes back to the environment.
void FileUtils::setStatePath(const std::string& path) {
    folders().statePath = path.empty() ? std::string() : withTrailingSlash(path);
}

// A folder that already exists is not an error. The path is returned even when creation failed, so
// callers must still expect their own writes to fail.
std::string FileUtils::createdFolder(std::string path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) ENGINE_LOG_ERROR("FileUtils: cannot create %s: %s", path.c_str(), error.message().c_str());
    return path;
}

// An empty path stays empty here too, which brings back the default folder.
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
