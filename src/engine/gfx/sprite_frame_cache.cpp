/*
 * Keeps sprite frames by name in one map shared by all sheets. Both addSpriteFramesWithFile()
 * forms go through load(), which reads the list, parses it and fetches the texture before it
 * touches the map, so a failed load leaves the known frames as they were. Each frame holds its
 * texture, so the map keeps the sheets' textures alive too.
 */
#include "engine/gfx/sprite_frame_cache.h"

#include "engine/base/log.h"
#include "engine/gfx/sprite_sheet.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/file_utils.h"

namespace engine {
namespace {

// Puts name in the folder of the other path: "extensions/a.plist" and "a.png" give
// "extensions/a.png". A path without a slash gives the name alone.
std::string siblingPath(const std::string& of, const std::string& name) {
    const auto slash = of.find_last_of('/');
    return slash == std::string::npos ? name : of.substr(0, slash + 1) + name;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    // Null tells load() to work out the texture's path from the sheet, while the other form
    // overrides whatever the sheet names.
    return load(plistName, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName) {
    return load(plistName, &textureName);
}

bool SpriteFrameCache::load(const std::string& plistName, const std::string* textureName) {
    const FileUtils::BoundedText file = FileUtils::readBoundedFile(plistName, SpriteSheet::kMaxFileBytes);
    if (!file.text) {
        ENGINE_LOG_ERROR("SpriteFrameCache: cannot read sprite sheet \"%s\": %s", plistName.c_str(),
                         file.problem.c_str());
        return false;
    }
    std::string problem;
    const std::optional<SpriteSheet> sheet = SpriteSheet::parse(*file.text, problem);
    if (!sheet) {
        ENGINE_LOG_ERROR("SpriteFrameCache: sprite sheet \"%s\" %s", plistName.c_str(), problem.c_str());
        return false;
    }
    std::string texturePath;
    if (textureName) {
        texturePath = *textureName;
    } else if (!sheet->textureFileName.empty()) {
        texturePath = siblingPath(plistName, sheet->textureFileName);
    } else {
        const auto dot = plistName.find_last_of('.');
        // "ui/a.plist" becomes "ui/a.png". When the name has no dot, substr() takes all of it and
        // ".png" is simply added.
        texturePath = plistName.substr(0, dot) + ".png";
    }
    Texture* texture = TextureCache::instance().addImage(texturePath);
    if (!texture) {
        ENGINE_LOG_ERROR("SpriteFrameCache: sprite sheet \"%s\" has no texture \"%s\"", plistName.c_str(),
                         texturePath.c_str());
        return false;
    }
    if (sheet->badFrames > 0) {
        ENGINE_LOG_WARN(
            "SpriteFrameCache: %zu frames of \"%s\" have no usable rectangle, the first is \"%.64s\"",
            sheet->badFrames, plistName.c_str(), sheet->firstBadFrame.c_str());
    }
    for (const SpriteSheetFrame& frame : sheet->frames) {
        // Names are shared between sheets, so a later sheet's frame replaces an earlier one of the
        // same name. Sprites already showing the old frame hold their own reference and keep it.
        frames_[frame.name].reset(SpriteFrame::create(texture, frame.rect, frame.rotated));
    }
    ENGINE_LOG_DEBUG("SpriteFrameCache: %zu frames from \"%s\"", sheet->frames.size(), plistName.c_str());
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        ENGINE_LOG_ERROR("SpriteFrameCache: no frame named \"%s\"", name.c_str());
        return nullptr;
    }
    // The map keeps its reference, so a caller who stores the pointer must take one too, or lose
    // the frame when it is replaced or removed.
    return it->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name].reset(frame);
}

void SpriteFrameCache::removeSpriteFrames() {
    // Frames still held by sprites outlive this; the names are gone until their sheets are loaded
    // again.
    frames_.clear();
}

}  // namespace engine
