#include "cli/checked_output.h"

#include <cerrno>
#include <cstring>

namespace cli {

void reportWriteError(const std::string& program, const std::string& name, int error) {
    std::string message = program + ": write error";
    if (!name.empty()) message += ": " + name;
    // A write that failed earlier left only the stream's error flag: its reason is gone.
    if (error != 0) message += std::string(": ") + std::strerror(error);
    std::fprintf(stderr, "%s\n", message.c_str());
}

bool flushOutput(std::FILE* file, const std::string& program, const std::string& name) {
    errno = 0;
    if (std::fflush(file) != 0) {
        reportWriteError(program, name, errno);
        return false;
    }
    if (std::ferror(file)) {
        reportWriteError(program, name, 0);
        return false;
    }
    return true;
}

bool closeOutput(std::FILE* file, const std::string& program, const std::string& name) {
    const bool flushed = flushOutput(file, program, name);
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    // Closing a standard output that was never open (`trix >&-`) fails with EBADF; with nothing
    // written to it, nothing was lost.
    if (flushed && !closed && errno != EBADF) {
        reportWriteError(program, name, errno);
        return false;
    }
    return flushed;
}

}  // namespace cli
