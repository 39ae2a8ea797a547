#pragma once

#include "assetgen/asset_writer.h"

namespace assetgen {

// Writes the full-screen backgrounds (table, splash, main menu, profile), the table screen's boxes
// (last round, scoreboards, the hidden table outline, the cards-left plate) and the loading bar.
class TableArt {
  public:
    static void write(AssetWriter& writer);
};

}  // namespace assetgen
