/*
 * Makes autoreleased frames that hold a reference to their texture; a null texture gives a null
 * frame.
 */
#include "engine/gfx/sprite_frame.h"

#include "engine/gfx/texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame(texture, rect, rotated);
    frame->autorelease();
    return frame;
}

}  // namespace engine
