#pragma once

#include <string>

#include "assetgen/asset_writer.h"

namespace assetgen {

// Writes the busy indicator: one sheet of twelve 64 x 64 frames of a turning wheel (four columns,
// three rows) and the XML property list that names each frame and its rectangle in the sheet.
class IndicatorArt {
  public:
    static constexpr int kFrames = 12;
    static constexpr int kFrameSize = 64;
    static constexpr int kColumns = 4;

    static void write(AssetWriter& writer);
    static std::string propertyList();
};

}  // namespace assetgen
