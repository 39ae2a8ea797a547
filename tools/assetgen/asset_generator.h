#pragma once

#include <string>

#include "assetgen/asset_manifest.h"
#include "assetgen/asset_writer.h"

namespace assetgen {

// Draws every picture and synthesizes every sound of the game into one assets folder, then checks
// that what it wrote is exactly the manifest's list.
class AssetGenerator {
  public:
    static void writeAll(AssetWriter& writer);
    // Names missing from the written files and names written but not listed, one per line;
    // empty when the two agree.
    static std::string compare(const AssetManifest& manifest, const AssetWriter& writer);
};

}  // namespace assetgen
