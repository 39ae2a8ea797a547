#pragma once

#include <deque>
#include <future>
#include <string>
#include <vector>

#include "assetgen/canvas.h"

namespace assetgen {

// Writes the generated files under the assets folder, creating sub-folders as needed, and keeps the
// list of names written so that the run can be checked against the manifest. PNG encoding, the
// slow part of the run, happens on worker threads, each on its own copy of the picture.
class AssetWriter {
  public:
    // With `picturesOnly`, file() writes nothing: the run for large windows makes PNGs only.
    explicit AssetWriter(std::string root, bool picturesOnly = false);
    ~AssetWriter();
    AssetWriter(const AssetWriter&) = delete;
    AssetWriter& operator=(const AssetWriter&) = delete;

    void png(const std::string& name, const Canvas& canvas);
    void file(const std::string& name, const std::string& bytes);
    // Waits for every pending PNG; call before reading written() or ok().
    void finish();

    const std::vector<std::string>& written() const { return written_; }
    // False once any write has failed; every failure is also reported on stderr.
    bool ok() const { return ok_; }
    const std::string& root() const { return root_; }
    bool picturesOnly() const { return picturesOnly_; }

  private:
    struct Pending {
        std::string name;
        std::future<bool> done;
    };

    bool prepare(const std::string& name);
    void collectOldest();

    std::string root_;
    std::vector<std::string> written_;
    std::deque<Pending> pending_;
    std::size_t maxPending_;
    bool ok_ = true;
    bool picturesOnly_ = false;
};

}  // namespace assetgen
