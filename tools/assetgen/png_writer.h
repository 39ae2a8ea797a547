#pragma once

#include <string>

#include "assetgen/canvas.h"

namespace assetgen {

// Writes a canvas as an 8-bit RGBA PNG with libpng. Faster than cairo's own writer on the large
// textured backgrounds, because the zlib effort is chosen here (cairo always uses the default).
class PngWriter {
  public:
    static bool write(const Canvas& canvas, const std::string& path, int compressionLevel = 3);
};

}  // namespace assetgen
