#pragma once

#include "assetgen/canvas.h"

namespace assetgen {

// The state variants of a button: the same picture darker (pressed), brighter (selected) or
// washed out to grey (disabled). The alpha of every pixel is kept, so the shape stays the same.
class PictureFilter {
  public:
    static Canvas pressed(const Canvas& source);
    static Canvas selected(const Canvas& source);
    static Canvas disabled(const Canvas& source);
};

}  // namespace assetgen
