/*
 * Saves generated pictures and other bytes below a root folder and records which names arrived.
 * Each picture is copied and handed to an async task; the futures wait in a queue drained from the
 * front, so PNG names are recorded in queueing order. Tasks touch only their own path and copy, so
 * the members need no lock.
 */
#include "assetgen/asset_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>
#include <utility>

#include "assetgen/png_writer.h"

namespace assetgen {

// hardware_concurrency() may return 0 when the count is unknown; the clamp then gives 2, and 8 on
// a 32-thread machine.
AssetWriter::AssetWriter(std::string root, bool picturesOnly)
    : root_(std::move(root)),
      maxPending_(std::max(2u, std::min(8u, std::thread::hardware_concurrency()))),
      picturesOnly_(picturesOnly) {}

AssetWriter::~AssetWriter() {
    finish();
}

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

void AssetWriter::collectOldest() {
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    if (oldest.done.get()) {
        written_.push_back(oldest.name);
    } else {
        std::fprintf(stderr, "assetgen: cannot write %s\n", oldest.name.c_str());
        ok_ = false;
    }
}

void AssetWriter::png(const std::string& name, const Canvas& canvas) {
    if (!prepare(name)) return;
    // Bounds the picture copies held in memory: a full queue blocks the caller until the oldest
    // task is done.
    if (pending_.size() >= maxPending_) collectOldest();
    const std::string path = root_ + "/" + name;
    pending_.push_back({name, std::async(std::launch::async, [path, picture = canvas.copy()] {
                            return PngWriter::write(picture, path);
                        })});
}

void AssetWriter::file(const std::string& name, const std::string& bytes) {
    if (picturesOnly_) return;
    if (!prepare(name)) return;
    std::ofstream out(root_ + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close(), because buffered bytes may fail only when they are flushed.
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", name.c_str());
        ok_ = false;
        return;
    }
    written_.push_back(name);
}

void AssetWriter::finish() {
    while (!pending_.empty()) collectOldest();
}

}  // namespace assetgen
