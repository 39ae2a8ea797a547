#pragma once
// Pictures the gallery draws for itself (cards, buttons, a sprite sheet), so that it needs no
// generated assets: each is written as PNG into a folder that becomes the resource search path.

#include <filesystem>

namespace gallery {

// Writes every picture the gallery uses under folder.
void writePictures(const std::filesystem::path& folder);

}  // namespace gallery
