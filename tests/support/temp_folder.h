#pragma once
// A fresh directory under the system's temporary folder, removed with everything in it at the end.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trix-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing '/'.
    [[nodiscard]] std::string path() const { return path_.string() + "/"; }
    [[nodiscard]] std::string file(const std::string& name) const { return (path_ / name).string(); }

    // The whole content of a file, empty when it cannot be read.
    static std::string read(const std::string& path) {
        std::string content;
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
            char chunk[4096];
            std::size_t n = 0;
            while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) content.append(chunk, n);
            std::fclose(file);
        }
        return content;
    }

  private:
    std::filesystem::path path_;
};
