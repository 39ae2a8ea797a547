/*
 * Formats printf-style lines and hands each to the installed sink or, without one, to standard
 * error. The level is set here but tested by the ENGINE_LOG macros, so a direct logWrite() call is
 * written whatever the level.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

LogSink& sink() {
    static LogSink current;
    return current;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warn:
            return "W";
        case LogLevel::Error:
            return "E";
        case LogLevel::Off:
            break;
    }
    return "?";
}

}  // namespace

void setLogLevel(LogLevel level) {
    detail::g_logLevel = level;
}
LogLevel logLevel() {
    return detail::g_logLevel;
}
void setLogSink(LogSink newSink) {
    sink() = std::move(newSink);
}
bool hasLogSink() {
    return static_cast<bool>(sink());
}

void logWrite(LogLevel level, const char* format, ...) {
    char stackBuffer[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass over a long line needs its own copy.
    va_copy(copy, args);
    const int length = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string heapBuffer;
    std::string_view line;
    if (length < 0) {
        line = format;
    } else if (static_cast<std::size_t>(length) < sizeof stackBuffer) {
        line = std::string_view(stackBuffer, static_cast<std::size_t>(length));
    } else {
        // vsnprintf returned the length without the terminator: 600 characters need 601 bytes, and
        // pop_back() then removes the zero.
        heapBuffer.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(heapBuffer.data(), heapBuffer.size(), format, copy);
        heapBuffer.pop_back();
        line = heapBuffer;
    }
    va_end(copy);

    if (sink()) {
        // line may point into this call's buffers, so a sink that keeps the text must copy it.
        sink()(level, line);
    } else {
        writeLogToStandardError(level, line);
    }
}

void writeLogToStandardError(LogLevel level, std::string_view line) {
    std::fprintf(stderr, "[trix %s] %.*s\n", levelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
