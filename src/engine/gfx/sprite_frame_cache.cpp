#include "engine/gfx/sprite_frame_cache.h"

#include <cstdio>
#include <optional>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/file_utils.h"

namespace engine {
namespace {

// The value element that follows <key>name</key> in a plist dict.
pugi::xml_node valueFor(pugi::xml_node dict, const char* name) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::string_view(key.child_value()) == name) return key.next_sibling();
    }
    return {};
}

// "{{x,y},{w,h}}" as written by sheet tools.
std::optional<Rect> parseRect(const char* text) {
    float x, y, w, h;
    if (std::sscanf(text, " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return std::nullopt;
    return Rect(x, y, w, h);
}

std::optional<Rect> frameRect(pugi::xml_node frame) {
    for (const char* key : {"frame", "textureRect"}) {
        if (pugi::xml_node value = valueFor(frame, key)) return parseRect(value.child_value());
    }
    // The oldest format: separate integers.
    pugi::xml_node x = valueFor(frame, "x"), y = valueFor(frame, "y");
    pugi::xml_node w = valueFor(frame, "width"), h = valueFor(frame, "height");
    if (!x || !y || !w || !h) return std::nullopt;
    return Rect(x.text().as_float(), y.text().as_float(), w.text().as_float(), h.text().as_float());
}

bool frameRotated(pugi::xml_node frame) {
    for (const char* key : {"rotated", "textureRotated"}) {
        if (pugi::xml_node value = valueFor(frame, key)) return std::string_view(value.name()) == "true";
    }
    return false;
}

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
    return load(plistName, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName) {
    return load(plistName, &textureName);
}

bool SpriteFrameCache::load(const std::string& plistName, const std::string* textureName) {
    const std::optional<std::string> text = FileUtils::getStringFromFile(plistName);
    if (!text) {
        ENGINE_LOG_ERROR("SpriteFrameCache: cannot read sprite sheet \"%s\"", plistName.c_str());
        return false;
    }
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size())) {
        ENGINE_LOG_ERROR("SpriteFrameCache: sprite sheet \"%s\" is not XML", plistName.c_str());
        return false;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueFor(root, "frames");
    if (!frames || std::string_view(frames.name()) != "dict") {
        ENGINE_LOG_ERROR("SpriteFrameCache: sprite sheet \"%s\" has no frames", plistName.c_str());
        return false;
    }
    std::string texturePath;
    if (textureName) {
        texturePath = *textureName;
    } else if (pugi::xml_node file = valueFor(valueFor(root, "metadata"), "textureFileName")) {
        texturePath = siblingPath(plistName, file.child_value());
    } else {
        const auto dot = plistName.find_last_of('.');
        texturePath = plistName.substr(0, dot) + ".png";
    }
    Texture* texture = TextureCache::instance().addImage(texturePath);
    if (!texture) {
        ENGINE_LOG_ERROR("SpriteFrameCache: sprite sheet \"%s\" has no texture \"%s\"", plistName.c_str(),
                         texturePath.c_str());
        return false;
    }
    int added = 0;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node frame = key.next_sibling();
        const std::optional<Rect> rect = frameRect(frame);
        if (!rect) {
            ENGINE_LOG_WARN("SpriteFrameCache: frame \"%s\" of \"%s\" has no rectangle", key.child_value(),
                            plistName.c_str());
            continue;
        }
        frames_[key.child_value()].reset(SpriteFrame::create(texture, *rect, frameRotated(frame)));
        ++added;
    }
    ENGINE_LOG_DEBUG("SpriteFrameCache: %d frames from \"%s\"", added, plistName.c_str());
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        ENGINE_LOG_ERROR("SpriteFrameCache: no frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name].reset(frame);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

}  // namespace engine
