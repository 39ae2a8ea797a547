#pragma once
// Reads records back: a file of JSON lines holding one game or several (a simulator log), each
// beginning with its game line. A last line without its newline was torn by a crash in the middle
// of a write; it is dropped, so what is read is always the whole lines that were written. Any other
// line that is not a record line stops the reading with its line number and what is wrong.
//
//   RecordFileContent content = readRecordFile(path);
//   if (content.error) log("%s:%d: %s", path, content.error->line, content.error->message);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/game_record.h"

struct RecordError {
    int line = 0;  // from 1; 0 when the file itself cannot be read
    std::string message;
};

struct RecordFileContent {
    std::vector<GameRecord> games;     // every game read, up to the first bad line
    std::optional<RecordError> error;  // the first bad line, when there is one
    bool tornTail = false;             // a last line without its newline was dropped
};

[[nodiscard]] RecordFileContent parseRecords(std::string_view text);
[[nodiscard]] RecordFileContent readRecordFile(const std::string& path);
