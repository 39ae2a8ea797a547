#include "assetgen/asset_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace assetgen {

AssetWriter::AssetWriter(std::string root) : root_(std::move(root)) {}

bool AssetWriter::prepare(const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(root_ + "/" + name).parent_path(), error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create the folder of %s: %s\n", name.c_str(),
                     error.message().c_str());
        ok_ = false;
        return false;
    }
    return true;
}

void AssetWriter::png(const std::string& name, const Canvas& canvas) {
    if (!prepare(name)) return;
    if (!canvas.savePng(root_ + "/" + name)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", name.c_str());
        ok_ = false;
        return;
    }
    written_.push_back(name);
}

void AssetWriter::file(const std::string& name, const std::string& bytes) {
    if (!prepare(name)) return;
    std::ofstream out(root_ + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", name.c_str());
        ok_ = false;
        return;
    }
    written_.push_back(name);
}

}  // namespace assetgen
