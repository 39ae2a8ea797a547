#pragma once

#include "assetgen/asset_writer.h"

namespace assetgen {

// Writes the dialog panels and the ruled tables of the score sheet and the leaderboard.
class PanelArt {
  public:
    static void write(AssetWriter& writer);
};

}  // namespace assetgen
