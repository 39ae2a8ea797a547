#pragma once

#include <string>
#include <vector>

#include "assetgen/canvas.h"

namespace assetgen {

// Writes the generated files under the assets folder, creating sub-folders as needed, and keeps the
// list of names written so that the run can be checked against the manifest.
class AssetWriter {
public:
    explicit AssetWriter(std::string root);

    void png(const std::string& name, const Canvas& canvas);
    void file(const std::string& name, const std::string& bytes);

    const std::vector<std::string>& written() const { return written_; }
    // False once any write has failed; every failure is also reported on stderr.
    bool ok() const { return ok_; }
    const std::string& root() const { return root_; }

private:
    bool prepare(const std::string& name);

    std::string root_;
    std::vector<std::string> written_;
    bool ok_ = true;
};

}  // namespace assetgen
