#pragma once
// Fuzz targets keep the engine's log lines (their formatting is part of what runs) but throw them
// away instead of printing thousands of lines a second.

#include "engine/base/log.h"

inline void silenceLog() {
    static const bool done = [] {
        engine::setLogLevel(engine::LogLevel::Debug);
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)done;
}
