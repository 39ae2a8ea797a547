/*
 * Reads, replaces and locks a small file through POSIX calls. read() opens the file first and then
 * checks the open descriptor, so the checks and the reading concern the same file. replace()
 * builds the new file beside the old one and swaps it in by rename. Neither takes the lock itself:
 * a caller that reads, changes and replaces has to hold a Lock across the whole sequence.
 */
#include "engine/platform/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string errorText(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// write() may take only part of the data: if it accepts 4 of 10 bytes, the next turn sends the
// other 6 from offset 4. A call interrupted by a signal is repeated.
bool writeAll(int fd, std::string_view data) {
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

}  // namespace

SettingsFile::ReadResult SettingsFile::read(const std::string& path) {
    ReadResult result;
    // O_NONBLOCK: opening a FIFO without a writer would wait forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.status = ReadStatus::Refused;
        result.reason = errorText("cannot read it", errno);
        return result;
    }
    struct stat info {};
    // Refused stands until the checks have passed, so the failing branches only set the reason.
    result.status = ReadStatus::Refused;
    if (::fstat(fd, &info) != 0) {
        result.reason = errorText("cannot read it", errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.reason = "it is not a regular file";
    } else if (static_cast<std::size_t>(info.st_size) > kMaxSize) {
        result.reason = "it is larger than " + std::to_string(kMaxSize) + " bytes";
    } else {
        result.status = ReadStatus::Read;
        char chunk[16384];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                result = {ReadStatus::Refused, {}, errorText("cannot read it", errno)};
                break;
            }
            result.text.append(chunk, static_cast<std::size_t>(n));
            if (result.text.size() > kMaxSize) {  // it grew while being read
                result = {
                    ReadStatus::Refused, {}, "it is larger than " + std::to_string(kMaxSize) + " bytes"};
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

bool SettingsFile::replace(const std::string& path, std::string_view text, std::string& error) {
    // mkostemp() overwrites the six X in place, so temporary then holds the real name.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errorText(("cannot write " + temporary).c_str(), errno);
        return false;
    }
    // The data is synced before the rename, so the final name is not given to a file whose
    // contents are still unwritten.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() may change errno, so the error of the write is kept first.
    const int writeErrno = errno;
    if (::close(fd) != 0 || !written) {
        error = errorText(("cannot write " + temporary).c_str(), written ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errorText(("cannot replace " + path).c_str(), errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

SettingsFile::Lock::Lock(const std::string& path) {
    // The lock needs a file of its own: replace() puts a new file under the settings path, and a
    // lock on the old one would not stop a copy that opens the new one.
    const std::string lockPath = path + ".lock";
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = errorText(("cannot open " + lockPath).c_str(), errno);
        return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        error_ = errorText(("cannot lock " + lockPath).c_str(), errno);
        ::close(fd_);
        // Makes held() false and keeps the destructor from closing the descriptor again.
        fd_ = -1;
        return;
    }
}

SettingsFile::Lock::~Lock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace engine
