#pragma once
// Shows its children only where its stencil is: the filled shapes of a DrawNode stencil, or the
// content rectangle of any other node. The stencil is placed in the clipping node's coordinates
// and is not drawn itself.
//
//   auto* stencil = engine::DrawNode::create();
//   stencil->drawSolidCircle({0, 0}, mw / 2, 0, 32, engine::Color4B(0, 255, 0, 255));
//   auto* clip = engine::ClippingNode::create(stencil);
//   clip->addChild(photo);
//   clip->setPosition(avatarPosition);
//   addChild(clip, 202);

#include "engine/gfx/node.h"

namespace engine {

class ClippingNode : public Node {
  public:
    static ClippingNode* create(Node* stencil = nullptr);
    void setStencil(Node* stencil);
    [[nodiscard]] Node* getStencil() const { return stencil_.get(); }

    void onEnter() override;
    void onExit() override;

  protected:
    ~ClippingNode() override = default;
    void visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    RefPtr<Node> stencil_;
};

}  // namespace engine
