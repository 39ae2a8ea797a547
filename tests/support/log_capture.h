#pragma once
// Collects the engine's log lines for the lifetime of the object (every level, Debug on), so a test
// can check what an operation logged; the level and the sink are restored at the end.
//
//   LogCapture log;
//   deck.shuffle();
//   EXPECT_TRUE(log.contains("Call end CardDeck::shuffle()"));

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

class LogCapture {
  public:
    LogCapture() : previousLevel_(engine::logLevel()) {
        engine::setLogLevel(engine::LogLevel::Debug);
        engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            lines_.emplace_back(text);
            levels_.push_back(level);
        });
    }
    ~LogCapture() {
        engine::setLogSink({});
        engine::setLogLevel(previousLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines' texts, in order.
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    // Some line contains the text.
    [[nodiscard]] bool contains(std::string_view text) const { return count(text) > 0; }
    // The lines that contain the text.
    [[nodiscard]] int count(std::string_view text) const {
        int n = 0;
        for (const std::string& line : lines_) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // The lines logged at the level.
    [[nodiscard]] int countAt(engine::LogLevel level) const {
        int n = 0;
        for (const engine::LogLevel at : levels_) n += at == level ? 1 : 0;
        return n;
    }
    void clear() {
        lines_.clear();
        levels_.clear();
    }

  private:
    engine::LogLevel previousLevel_;
    std::vector<std::string> lines_;
    std::vector<engine::LogLevel> levels_;
};
