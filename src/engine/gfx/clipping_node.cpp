/*
 * Draws the children once for each clip region, a region being a stencil outline turned into world
 * coordinates. The stencil is held beside the child list, not in it, so setStencil, onEnter and
 * onExit pass the running state on to it by hand.
 */
#include "engine/gfx/clipping_node.h"

#include "engine/gfx/draw_node.h"
#include "engine/gfx/renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_.reset(stencil);
    if (stencil_ && isRunning()) stencil_->onEnter();
    markDrawDirty();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!stencil_) {
        Node::visitChildren(renderer, nodeToWorld);
        return;
    }
    // A hidden stencil hides the children too, while a missing one, handled above, means no
    // clipping.
    if (!stencil_->isVisible()) return;
    const AffineTransform stencilToWorld = nodeToWorld * stencil_->getNodeToParentTransform();
    std::vector<std::vector<Vec2>> regions;
    if (auto* shapes = dynamic_cast<DrawNode*>(stencil_.get())) {
        // A DrawNode without shapes gives no regions, so no child is drawn.
        for (const auto& shape : shapes->getShapes()) {
            std::vector<Vec2> world;
            for (const Vec2& p : shape.points) world.push_back(stencilToWorld.apply(p));
            regions.push_back(std::move(world));
        }
    } else {
        const Size& size = stencil_->getContentSize();
        // The corners follow the edge in order, so a rotated stencil still gives a proper outline.
        regions.push_back({stencilToWorld.apply({0, 0}), stencilToWorld.apply({size.width, 0}),
                           stencilToWorld.apply({size.width, size.height}),
                           stencilToWorld.apply({0, size.height})});
    }
    // Each region shows the children once; stencil shapes are expected not to overlap.
    for (auto& region : regions) {
        renderer.pushClip(std::move(region));
        Node::visitChildren(renderer, nodeToWorld);
        renderer.popClip();
    }
}

}  // namespace engine
