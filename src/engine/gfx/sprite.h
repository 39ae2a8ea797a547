#pragma once
// A picture on screen: a whole image file or one frame of a sprite sheet. Its content size is the
// picture's size and its anchor the centre, so its position is where the centre lies.
//
//   auto* bg = engine::Sprite::create("game/bg.png");       // null, with a log line, when missing
//   if (bg) {
//       bg->setScale(1280 / bg->getContentSize().width, 800 / bg->getContentSize().height);
//       addChild(bg, 0);
//   }

#include <string>

#include "engine/gfx/node.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {

class Sprite : public Node {
  public:
    // An empty sprite: a plain node to hold others, drawing nothing.
    static Sprite* create();
    static Sprite* create(const std::string& imageName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool initWithFile(const std::string& imageName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows another picture; the content size follows it.
    bool setTexture(const std::string& imageName);
    void setSpriteFrame(SpriteFrame* frame);
    [[nodiscard]] SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    [[nodiscard]] Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // Shows only part of the picture (texture pixels, origin top left), e.g. a loading bar's fill.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] const Rect& getTextureRect() const { return textureRect_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    ~Sprite() override = default;

  private:
    RefPtr<SpriteFrame> frame_;
    Rect textureRect_;
};

}  // namespace engine
