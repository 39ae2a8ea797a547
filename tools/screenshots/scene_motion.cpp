#include "scene_motion.h"

#include <cmath>
#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/node.h"
#include "engine/gfx/scene.h"
#include "node_description.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct NodeState {
    const engine::Node* node;
    engine::Vec2 corner;  // the content's lower left corner on the screen
    engine::Vec2 across;  // its upper right corner
    int opacity;
};

void collectStates(const engine::Node* node, std::vector<NodeState>& out) {
    if (!node->isVisible()) return;
    const engine::Size size = node->getContentSize();
    out.push_back({node, node->convertToWorldSpace({0, 0}),
                   node->convertToWorldSpace({size.width, size.height}), node->getOpacity()});
    for (const engine::Node* child : node->getChildren()) collectStates(child, out);
}

std::vector<NodeState> sceneStates() {
    std::vector<NodeState> states;
    if (const engine::Scene* scene = engine::Director::instance().getRunningScene())
        collectStates(scene, states);
    return states;
}

bool near(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(a.x - b.x) < 0.05f && std::fabs(a.y - b.y) < 0.05f;
}

// A rotation about the anchor moves the corners but not the centre, so a turning node (the busy
// wheel) compares by its centre and size.
bool sameState(const NodeState& a, const NodeState& b) {
    if (a.node != b.node || a.opacity != b.opacity) return false;
    const engine::Vec2 centreA((a.corner.x + a.across.x) / 2, (a.corner.y + a.across.y) / 2);
    const engine::Vec2 centreB((b.corner.x + b.across.x) / 2, (b.corner.y + b.across.y) / 2);
    const auto diagonal = [](const NodeState& s) {
        return std::hypot(s.across.x - s.corner.x, s.across.y - s.corner.y);
    };
    return near(centreA, centreB) && std::fabs(diagonal(a) - diagonal(b)) < 0.05f;
}

std::string firstDifference(const std::vector<NodeState>& before, const std::vector<NodeState>& after) {
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (!sameState(before[i], after[i])) {
            if (before[i].node != after[i].node)
                return "the nodes shown changed near " + describeNode(*after[i].node);
            return describeNode(*after[i].node) + " moved or faded";
        }
    }
    if (before.size() < after.size()) return describeNode(*after[before.size()].node) + " appeared";
    if (before.size() > after.size())
        return "a node went (" + std::to_string(before.size() - after.size()) + ")";
    return {};
}

}  // namespace

bool settleScene(double maxSeconds) {
    // Still for a fifth of a second, longer than the short delays before a slide or a deal's card.
    constexpr int kStillFrames = 12;
    const int frames = static_cast<int>(std::ceil(maxSeconds / kFrame));
    int still = 0;
    for (int i = 0; i < frames && still < kStillFrames; ++i)
        still = motionInNextFrame().empty() ? still + 1 : 0;
    return still >= kStillFrames;
}

std::string motionInNextFrame() {
    const std::vector<NodeState> before = sceneStates();
    engine::Director::instance().stepFrame(kFrame);
    return firstDifference(before, sceneStates());
}
