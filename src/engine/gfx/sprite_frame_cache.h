#pragma once
// Named frames of sprite sheets. A sheet is an XML property list naming each frame with its
// rectangle in one texture:
//
//   <plist><dict><key>frames</key><dict>
//     <key>c_indicator_1.gif</key><dict><key>frame</key><string>{{0,0},{64,64}}</string>
//                                       <key>rotated</key><false/></dict> ...
//   </dict><key>metadata</key><dict><key>textureFileName</key><string>c_indicator.png</string></dict></dict></plist>
//
//   engine::SpriteFrameCache::instance().addSpriteFramesWithFile("extensions/c_indicator.plist");
//   auto* sprite = engine::Sprite::createWithSpriteFrameName("c_indicator_1.gif");

#include <string>
#include <unordered_map>

#include "engine/gfx/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // The texture is the sheet's textureFileName (beside the list), else the list's name with .png.
    // Returns false, with a log line naming the file, when the list or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plistName);
    bool addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName);
    [[nodiscard]] SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrames();

  private:
    SpriteFrameCache() = default;
    bool load(const std::string& plistName, const std::string* textureName);
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
