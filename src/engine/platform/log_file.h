#pragma once
// The log kept on disk: every line is appended to one file, which is cut to its last lines when it
// grows past a limit, so a long-running game never fills the disk and the latest lines survive.
//
//   auto file = engine::LogFile::open(stateFolder + "/trix.log");
//   if (file) engine::setLogSink([&](engine::LogLevel level, std::string_view line) {
//       engine::writeLogToStandardError(level, line);
//       file->write(level, line);
//   });

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace engine {

class LogFile {
  public:
    static constexpr std::size_t kDefaultLimit = 4u << 20;  // bytes before the file is cut
    static constexpr std::size_t kDefaultKeep = 1u << 20;   // bytes of the newest lines kept

    // Opens (creating its folder and the file) for appending; cuts an oversized file first. Null,
    // with a log line on standard error, when the file cannot be opened.
    static std::unique_ptr<LogFile> open(const std::string& path, std::size_t limit = kDefaultLimit,
                                         std::size_t keep = kDefaultKeep);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Appends "<time> <level> <line>\n" and flushes, so a crash loses nothing already written.
    void write(LogLevel level, std::string_view line);
    [[nodiscard]] const std::string& path() const { return path_; }

    // Keeps only the newest whole lines of the file that fit in `keep` bytes (atomically: a
    // temporary file renamed over it). False when the file cannot be read or replaced.
    static bool cut(const std::string& path, std::size_t keep);

  private:
    LogFile(std::string path, std::FILE* file, std::size_t size, std::size_t limit, std::size_t keep);
    bool reopenAfterCut();

    std::string path_;
    std::FILE* file_;
    std::size_t size_;
    std::size_t limit_;
    std::size_t keep_;
};

}  // namespace engine
