#pragma once

#include "assetgen/asset_writer.h"

namespace assetgen {

// Writes the small pictures: contract badges, last-suit marks, doubling toggles and marks, the seat's
// avatar block, the leaderboard crowns, the profile's frames and medallions, and the two logos.
class IconArt {
  public:
    static void write(AssetWriter& writer);

  private:
    static void tableIcons(AssetWriter& writer);
    static void doubling(AssetWriter& writer);
    static void seatBlock(AssetWriter& writer);
    static void profile(AssetWriter& writer);
    static void logos(AssetWriter& writer);
};

}  // namespace assetgen
