/*
 * Swaps the process-wide log level and sink for the life of one object; without a log file only
 * the level changes.
 */
#include "desktop/desktop_log.h"

#include "engine/platform/file_utils.h"

DesktopLog::DesktopLog(bool verbose) : previousLevel_(engine::logLevel()) {
    engine::setLogLevel(verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    file_ = engine::LogFile::open(engine::FileUtils::getStatePath() + "trix.log");
    if (!file_) return;
    engine::setLogSink([file = file_.get()](engine::LogLevel level, std::string_view line) {
        engine::writeLogToStandardError(level, line);
        file->write(level, line);
    });
    ENGINE_LOG_DEBUG("DesktopLog: Debug lines on, also kept in %s", file_->path().c_str());
}

DesktopLog::~DesktopLog() {
    // The sink holds a raw pointer to the file, so it goes before file_ is destroyed.
    if (file_) engine::setLogSink({});
    engine::setLogLevel(previousLevel_);
}
