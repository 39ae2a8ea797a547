#pragma once

#include "assetgen/asset_writer.h"

namespace assetgen {

// Writes the 52 faces, the back and the 52 small cards of the last-round box, and the faces and small
// cards once more in the four colours under cards/four_colour/.
class CardArt {
  public:
    static void write(AssetWriter& writer);
};

}  // namespace assetgen
