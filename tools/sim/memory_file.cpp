/*
 * Collects FILE* output in a growing memory buffer that its object owns and frees.
 */
#include "sim/memory_file.h"

#include <cstdlib>

namespace sim {

MemoryFile::MemoryFile() : file_(open_memstream(&data_, &size_)) {}

MemoryFile::~MemoryFile() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
}

std::string MemoryFile::close() {
    if (file_ == nullptr) return {};
    // Closing brings data_ and size_ up to date before they are read.
    std::fclose(file_);
    file_ = nullptr;
    return data_ != nullptr ? std::string(data_, size_) : std::string();
}

}  // namespace sim
