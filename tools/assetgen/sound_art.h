#pragma once

#include "assetgen/asset_writer.h"

namespace assetgen {

// Writes the six sound effects, synthesized and encoded as MPEG audio.
class SoundArt {
  public:
    static void write(AssetWriter& writer);
};

}  // namespace assetgen
