#include "engine/base/debug_check.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"

namespace engine::detail {

void debugCheckFailed(const char* condition, const char* file, int line, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    char text[1024];
    std::snprintf(text, sizeof text, "debug check failed: %s at %s:%d: %s", condition, file, line, message);
    // The line goes where the log goes, and to standard error as well whatever the level or the sink,
    // since the process ends here.
    if (logEnabled(LogLevel::Error) && hasLogSink()) logWrite(LogLevel::Error, "%s", text);
    writeLogToStandardError(LogLevel::Error, text);
    std::abort();
}

}  // namespace engine::detail
