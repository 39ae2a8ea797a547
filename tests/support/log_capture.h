#pragma once
// Collects the engine's log lines for the lifetime of the object (debug level on), so a test can
// check that an operation logged what it should:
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
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() : previousLevel_(engine::logLevel()) {
        engine::setLogLevel(engine::LogLevel::Debug);
        engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
            lines_.push_back(Line{level, std::string(text)});
        });
    }
    ~LogCapture() {
        engine::setLogSink({});
        engine::setLogLevel(previousLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    // Some line contains the text.
    [[nodiscard]] bool contains(std::string_view text) const { return count(text) > 0; }
    [[nodiscard]] int count(std::string_view text) const {
        int n = 0;
        for (const Line& line : lines_) n += line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    [[nodiscard]] int countAt(engine::LogLevel level) const {
        int n = 0;
        for (const Line& line : lines_) n += line.level == level ? 1 : 0;
        return n;
    }
    void clear() { lines_.clear(); }

  private:
    engine::LogLevel previousLevel_;
    std::vector<Line> lines_;
};
