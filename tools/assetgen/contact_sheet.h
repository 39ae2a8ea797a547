#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assetgen/asset_manifest.h"
#include "assetgen/canvas.h"

namespace assetgen {

// Lays every picture of the manifest out on one large PNG with its name under it, so that the whole
// set can be looked over at once. Small pictures keep their real size; large ones are scaled down.
class ContactSheet {
  public:
    static constexpr int kDefaultWidth = 2400;

    struct Tile {
        std::string name;
        int x = 0;  // where the picture was drawn on the sheet
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Sheet {
        Canvas canvas;
        std::vector<Tile> tiles;
    };

    // Reads the pictures from assetsDir; fails (with error set) when one is missing or unreadable.
    static std::optional<Sheet> compose(const AssetManifest& manifest, const std::string& assetsDir,
                                        std::string& error, int sheetWidth = kDefaultWidth);
    static bool render(const AssetManifest& manifest, const std::string& assetsDir,
                       const std::string& outPath, std::string& error);
};

}  // namespace assetgen
