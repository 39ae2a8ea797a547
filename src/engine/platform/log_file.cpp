/*
 * Appends time-stamped lines to a file and shortens that file when it grows past its limit. open()
 * cuts an oversized file before opening it; write() then adds to a running byte count and calls
 * reopenAfterCut() once the count exceeds the limit. Cutting works on the path, not on the open
 * stream, so the stream is closed before a cut and opened again after it.
 */
#include "engine/platform/log_file.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

char levelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return 'D';
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warn:
            return 'W';
        case LogLevel::Error:
            return 'E';
        case LogLevel::Off:
            break;
    }
    return '?';
}

std::size_t fileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

}  // namespace

std::unique_ptr<LogFile> LogFile::open(const std::string& path, std::size_t limit, std::size_t keep) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (fileSize(path) > limit) cut(path, keep);
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        std::fprintf(stderr, "[trix E] LogFile: cannot open %s for writing\n", path.c_str());
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(path, file, fileSize(path), limit, keep));
}

// keep is held to at most limit; a larger one could leave the file over the limit after a cut and
// make the next write cut again.
LogFile::LogFile(std::string path, std::FILE* file, std::size_t size, std::size_t limit, std::size_t keep)
    : path_(std::move(path)), file_(file), size_(size), limit_(limit), keep_(keep < limit ? keep : limit) {}

LogFile::~LogFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void LogFile::write(LogLevel level, std::string_view line) {
    // The stream is null after a reopen that failed; lines are then dropped.
    if (file_ == nullptr) return;
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::size_t stampLength = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    const int written = std::fprintf(file_, "%.*s %c %.*s\n", static_cast<int>(stampLength), stamp,
                                     levelLetter(level), static_cast<int>(line.size()), line.data());
    std::fflush(file_);
    if (written > 0) size_ += static_cast<std::size_t>(written);
    if (size_ > limit_) reopenAfterCut();
}

// cut() renames a new file over the path, and the old stream would go on writing to the replaced
// one. The size is read afresh because a cut may keep fewer than keep_ bytes.
bool LogFile::reopenAfterCut() {
    std::fclose(file_);
    file_ = nullptr;
    const bool cutDone = cut(path_, keep_);
    file_ = std::fopen(path_.c_str(), "a");
    size_ = fileSize(path_);
    return cutDone && file_ != nullptr;
}

bool LogFile::cut(const std::string& path, std::size_t keep) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (content.size() <= keep) return true;
    // The newest part that fits, starting on a whole line.
    std::size_t start = content.size() - keep;
    // Take the lines aa, bbb and cc, 10 bytes with their newlines. With keep 5, start is 5, inside
    // bbb; the next newline is at 6, so only cc is kept, from 7 on. With keep 7, start is 3, just
    // after a newline, and stays.
    if (start > 0 && content[start - 1] != '\n') {
        const std::size_t newline = content.find('\n', start);
        start = newline == std::string::npos ? content.size() : newline + 1;
    }
    // The process id keeps two running copies from sharing a temporary file; lying in the same
    // folder, it can be renamed over the log.
    const std::string temporary = path + ".cut-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data() + start, static_cast<std::streamsize>(content.size() - start));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace engine
