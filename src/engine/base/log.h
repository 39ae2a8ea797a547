#pragma once
// The engine's log: printf-style lines with a level, to standard error or to a sink set by a test.
//
//   ENGINE_LOG_DEBUG("Call Controller::playCard s");
//   ENGINE_LOG_ERROR("cannot open %s", path);
//
// Lines below the current level are not even formatted, so diagnostics cost one comparison when off.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

namespace detail {
inline LogLevel g_logLevel = LogLevel::Debug;
}

inline bool logEnabled(LogLevel level) {
    return level >= detail::g_logLevel;
}
void setLogLevel(LogLevel level);
LogLevel logLevel();

using LogSink = std::function<void(LogLevel, std::string_view)>;
// Replaces where lines go (standard error by default); an empty sink restores the default.
void setLogSink(LogSink sink);
// Whether a sink other than standard error is set.
bool hasLogSink();

void logWrite(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Writes one line the way the default sink does ("[trix I] line"), for sinks that add a copy.
void writeLogToStandardError(LogLevel level, std::string_view line);

}  // namespace engine

#define ENGINE_LOG(level, ...)                                                   \
    do {                                                                         \
        if (::engine::logEnabled(level)) ::engine::logWrite(level, __VA_ARGS__); \
    } while (0)
#define ENGINE_LOG_DEBUG(...) ENGINE_LOG(::engine::LogLevel::Debug, __VA_ARGS__)
#define ENGINE_LOG_INFO(...) ENGINE_LOG(::engine::LogLevel::Info, __VA_ARGS__)
#define ENGINE_LOG_WARN(...) ENGINE_LOG(::engine::LogLevel::Warn, __VA_ARGS__)
#define ENGINE_LOG_ERROR(...) ENGINE_LOG(::engine::LogLevel::Error, __VA_ARGS__)
