/*
 * Replaces the engine's log sink with one that appends each line's text to a vector, which the
 * queries then search by substring.
 */
#pragma once
// Collects the engine's log lines while alive (every level), so a test can check what was logged.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

class LogLines {
  public:
    LogLines() : previousLevel_(engine::logLevel()) {
        engine::setLogLevel(engine::LogLevel::Debug);
        engine::setLogSink([this](engine::LogLevel, std::string_view text) { lines_.emplace_back(text); });
    }
    // Sets an empty sink, not whichever was there before, so the lifetimes of two such objects
    // must not overlap.
    ~LogLines() {
        engine::setLogSink({});
        engine::setLogLevel(previousLevel_);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Counts lines, not occurrences: a line holding the text twice adds 1.
    [[nodiscard]] int count(std::string_view text) const {
        int n = 0;
        for (const std::string& line : lines_) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool contains(std::string_view text) const { return count(text) > 0; }
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

  private:
    engine::LogLevel previousLevel_;
    std::vector<std::string> lines_;
};
