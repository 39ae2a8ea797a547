/*
 * Keeps a game record on disk through POSIX file calls. open gives a descriptor that append and
 * sync use until close, and both return false while there is none. replace works apart from that
 * descriptor, on a temporary file that is renamed over the old one. A descriptor opened before a
 * replace still points at the old file, so open has to come after it.
 */
#include "record/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"

namespace {

// Writes all of `size` bytes, going on after a write cut short by a signal.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked: of 10 bytes with 4 written, the next turn starts
        // 4 further on with size 6.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The folder of a path, for flushing the rename into it.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "game.log" gives ".", "/game.log" gives "/", and "a/b/game.log" gives "a/b".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool RecordFile::open(const std::string& path) {
    close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        ENGINE_LOG_ERROR("RecordFile: cannot open %s for the game's record: %s", path.c_str(),
                         std::strerror(errno));
        return false;
    }
    path_ = path;
    return true;
}

bool RecordFile::append(const std::string& line) {
    if (fd_ < 0) return false;
    if (!writeAll(fd_, line.data(), line.size())) {
        ENGINE_LOG_ERROR("RecordFile: cannot write the game's record to %s: %s", path_.c_str(),
                         std::strerror(errno));
        return false;
    }
#ifdef __linux__
    // The whole file: only the new line is dirty, and the kernel writes it out without our waiting.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    return true;
}

bool RecordFile::sync() {
    if (fd_ < 0) return false;
    if (::fdatasync(fd_) != 0) {
        ENGINE_LOG_ERROR("RecordFile: cannot flush the game's record %s to the disk: %s", path_.c_str(),
                         std::strerror(errno));
        return false;
    }
    return true;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RecordFile::replace(const std::string& path, const std::string& text) {
    // In the same folder, as rename cannot cross file systems.
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ENGINE_LOG_ERROR("RecordFile: cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // The data has to be on disk before the rename, or a power cut could leave the name on an
    // incomplete file.
    const bool written = writeAll(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    // close may overwrite errno, which the message below needs.
    const int error = errno;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ENGINE_LOG_ERROR("RecordFile: cannot replace %s: %s", path.c_str(),
                         std::strerror(written ? errno : error));
        std::remove(temporary.c_str());
        return false;
    }
    // The rename is a change to the folder, so the folder is flushed too. A failure here is not
    // reported, as the new content is already in place.
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
