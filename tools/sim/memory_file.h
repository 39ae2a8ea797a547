#pragma once
// A FILE* that writes into memory, for the writers that take a FILE* (the log, the score sheet)
// when their text is to be kept and written out later, elsewhere.
//
//   MemoryFile text;
//   std::fprintf(text.file(), "%d\n", 42);
//   std::string kept = text.close();  // "42\n"

#include <cstdio>
#include <string>

namespace sim {

class MemoryFile {
  public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Null when no memory could be had for it, and after close().
    [[nodiscard]] std::FILE* file() const { return file_; }
    // Closes the file and returns everything written to it.
    std::string close();

  private:
    std::FILE* file_ = nullptr;
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace sim
