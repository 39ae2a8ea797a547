#pragma once
// The settings file on disk. Reading tells a first run (no such file) apart from a file that exists
// but cannot be taken (unreadable, not a regular file, larger than kMaxSize): the store never
// overwrites the latter. Replacing writes a temporary file of a unique name in the same folder,
// flushes it and renames it over the old one, so a reader sees the old file or the new one, never a
// mix, even with two copies of the game saving at once. A Lock held around read-modify-write keeps
// two copies from undoing each other's changes.
//
//   SettingsFile::Lock lock(path);
//   const SettingsFile::ReadResult current = SettingsFile::read(path);
//   std::string error;
//   if (!SettingsFile::replace(path, newText, error)) ENGINE_LOG_ERROR("... %s", error.c_str());

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class SettingsFile {
  public:
    SettingsFile() = delete;

    // Far more than any settings file holds; a bigger one is not read at all.
    static constexpr std::size_t kMaxSize = 1 << 20;

    enum class ReadStatus {
        Missing,  // no such file: a first run
        Read,     // text holds the whole file
        Refused,  // it exists but cannot be taken; reason says why
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;
        std::string reason;
    };
    // Never blocks on a FIFO or a device: they are refused.
    [[nodiscard]] static ReadResult read(const std::string& path);

    // False, with the reason in error, when the new file could not be written or renamed; the old
    // file is then left as it was and no temporary file stays behind.
    static bool replace(const std::string& path, std::string_view text, std::string& error);

    // An exclusive advisory lock (flock) on path + ".lock", held while the object lives. A lock that
    // cannot be taken is not held (held() is false, error says why); the caller goes on without it.
    class Lock {
      public:
        explicit Lock(const std::string& path);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        [[nodiscard]] bool held() const { return fd_ >= 0; }
        [[nodiscard]] const std::string& error() const { return error_; }

      private:
        int fd_ = -1;
        std::string error_;
    };
};

}  // namespace engine
