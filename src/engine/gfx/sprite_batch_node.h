#pragma once
// A node for sprites that share one texture. The renderer batches consecutive quads of the same
// texture anyway, so this is a plain container that also holds the texture for its children.
//
//   auto* batch = engine::SpriteBatchNode::create("extensions/c_indicator.png", 1);
//   batch->addChild(engine::Sprite::createWithSpriteFrameName("c_indicator_1.gif"));

#include <string>

#include "engine/gfx/node.h"
#include "engine/gfx/texture.h"

namespace engine {

class SpriteBatchNode : public Node {
  public:
    // Null, with a log line, when the picture is missing.
    static SpriteBatchNode* create(const std::string& imageName, std::size_t capacity = 0);
    bool initWithFile(const std::string& imageName, std::size_t capacity = 0);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }

  protected:
    ~SpriteBatchNode() override = default;

  private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
