/*
 * Shows a rectangle of a texture as a node. The factories share makeSprite(), and each way of
 * giving a picture ends in setSpriteFrame(), which holds the frame and copies its rectangle and
 * size into the sprite. draw() works from that copy, so setTextureRect() can narrow the visible
 * part without changing the frame, which other sprites may share.
 */
#include "engine/gfx/sprite.h"

#include "engine/base/log.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"

namespace engine {
namespace {
// Creates a sprite and runs the given init step on it. On failure the sprite's first reference is
// released and null returned; on success that reference passes to autorelease, so a caller who
// keeps the sprite must hold it or add it to a parent.
template <class Init>
Sprite* makeSprite(Init init) {
    auto* sprite = new Sprite();
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
}  // namespace

Sprite* Sprite::create() {
    return makeSprite([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& imageName) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(imageName); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) {
        ENGINE_LOG_ERROR("Sprite: no texture given");
        return nullptr;
    }
    // The frame covers the whole picture in design units, not raw pixels: 400 x 200 pixels at
    // pixel scale 2 give a rectangle of 200 x 100.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize()));
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    // The cache has already logged an unknown name; passing the null on would log a second error.
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& imageName) {
    Texture* texture = TextureCache::instance().addImage(imageName);  // logs the missing file
    if (!texture) return false;
    return initWithSpriteFrame(SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize())));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        ENGINE_LOG_ERROR("Sprite: no sprite frame given");
        return false;
    }
    init();
    setSpriteFrame(frame);
    return true;
}

bool Sprite::setTexture(const std::string& imageName) {
    Texture* texture = TextureCache::instance().addImage(imageName);
    if (!texture) return false;  // keeps the picture it has
    setSpriteFrame(SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize())));
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null keeps the current picture. A real frame replaces any rectangle set earlier through
    // setTextureRect().
    if (!frame) return;
    frame_.reset(frame);
    textureRect_ = frame->getRect();
    setContentSize(textureRect_.size);
    markDrawDirty();
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
    markDrawDirty();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!frame_) return;
    const Size& size = getContentSize();
    Rect texels = textureRect_;
    // A rotated frame lies turned in the sheet, so its sides swap when reading: one shown as 30 x
    // 50 is read from a 50 x 30 area at the same origin. The destination keeps the shown size, and
    // the flag passed below tells the renderer about the turn.
    if (frame_->isRotated()) texels.size = Size(texels.size.height, texels.size.width);
    renderer.drawTexture(*frame_->getTexture(), texels, nodeToWorld, Rect(0, 0, size.width, size.height),
                         Color4B(getColor(), getOpacity()), frame_->isRotated());
}

}  // namespace engine
