#pragma once

#include <optional>
#include <string>

#include "assetgen/asset_manifest.h"

namespace asset_tests {

// Where the build put the generated assets and where the manifest they must match lives.
inline std::string assetsDir() {
    return TRIX_TEST_ASSETS_DIR;
}
inline std::string assetPath(const std::string& name) {
    return assetsDir() + "/" + name;
}

inline const assetgen::AssetManifest& manifest() {
    static const assetgen::AssetManifest loaded = [] {
        std::string error;
        auto parsed = assetgen::AssetManifest::load(TRIX_TEST_ASSET_MANIFEST, error);
        return parsed ? *parsed : assetgen::AssetManifest{};
    }();
    return loaded;
}

}  // namespace asset_tests
