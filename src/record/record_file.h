#pragma once
// The record on disk while a game goes on: whole lines appended one write at a time, so a crash of
// the program at any moment, even in the middle of a write, leaves whole lines that are a prefix of
// the game (a torn last line is dropped on reading). Each write also starts the disk's writeback
// at once without waiting for it; sync() waits for the disk (a few milliseconds, a fifth of a
// frame), which the game does at the end of each deal. A whole file is replaced atomically:
// written beside, flushed to the disk, renamed over.
//
//   RecordFile file;
//   if (RecordFile::replace(path, formatRecord(record)) && file.open(path)) file.append(formatEvent(e));

#include <string>

class RecordFile {
  public:
    RecordFile() = default;
    ~RecordFile() { close(); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens the file for appending (creating it); false, with a log line, when it cannot.
    bool open(const std::string& path);
    // Writes the line (ending in its newline) at the end and starts its writeback to the disk;
    // false, with a log line, when it could not be written whole.
    bool append(const std::string& line);
    // Waits until everything written is on the disk; false, with a log line, when it is not.
    bool sync();
    void close();
    [[nodiscard]] bool isOpen() const { return fd_ >= 0; }
    [[nodiscard]] const std::string& path() const { return path_; }

    // Replaces the file's content with `text` atomically; false, with a log line, when it cannot.
    static bool replace(const std::string& path, const std::string& text);

  private:
    int fd_ = -1;
    std::string path_;
};
