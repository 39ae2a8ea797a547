#pragma once
// A rectangle of a texture that a sprite shows: a whole picture, or one frame of a sprite sheet
// (which may be stored turned a quarter in the sheet).
//
//   auto* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName("c_indicator_1.gif");
//   sprite->setSpriteFrame(frame);

#include "engine/base/ref.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/texture.h"

namespace engine {

class SpriteFrame : public Ref {
  public:
    // rect: the frame in texture pixels (origin top left) as it is shown, before any rotation.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    [[nodiscard]] const Rect& getRect() const { return rect_; }
    [[nodiscard]] bool isRotated() const { return rotated_; }
    [[nodiscard]] Size getOriginalSize() const { return rect_.size; }

  protected:
    SpriteFrame(Texture* texture, const Rect& rect, bool rotated)
        : texture_(texture), rect_(rect), rotated_(rotated) {}
    ~SpriteFrame() override = default;

  private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_;
};

}  // namespace engine
