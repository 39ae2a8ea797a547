#pragma once
// Where the desktop game's log goes while it runs: standard error and $XDG_STATE_HOME/trix/trix.log
// (cut to its newest lines past a few MB), at Info, or at Debug when asked for. The previous level
// and sink come back when it goes.
//
//   const DesktopLog log(line.verbose);

#include <memory>

#include "engine/base/log.h"
#include "engine/platform/log_file.h"

class DesktopLog {
  public:
    explicit DesktopLog(bool verbose);
    ~DesktopLog();
    DesktopLog(const DesktopLog&) = delete;
    DesktopLog& operator=(const DesktopLog&) = delete;

    [[nodiscard]] const engine::LogFile* file() const { return file_.get(); }

  private:
    engine::LogLevel previousLevel_;
    std::unique_ptr<engine::LogFile> file_;
};
