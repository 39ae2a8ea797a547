/*
 * Checks the running scene's layout against a frame drawn from it and returns the faults as a
 * list. The node tree is first flattened into drawing order with each node's screen bounds and
 * clip; a node's rank in that list then decides what lies above what. From it the start of the
 * topmost dialog is found, and controls, dialog and labels are checked in turn. Geometry comes
 * from the nodes and only the contrast check reads pixels, so the frame must show the scene as it
 * stands. The director, its event dispatcher and its keyboard navigator are shared state that is
 * read here.
 */
#include "layout_checker.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/gfx/button.h"
#include "engine/gfx/clipping_node.h"
#include "engine/gfx/director.h"
#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/menu_item.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/scroll_view.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/viewport.h"
#include "node_description.h"
#include "support/contrast.h"

namespace {

// Design units a box may stand over an edge before it counts: rounding of scaled pictures.
constexpr float kSlack = 1.0f;
// The lowest ratio of text to background that passes; a ratio of exactly 4.5 is accepted.
constexpr double kLeastContrast = 4.5;

// One entry of the flattened tree. The node is borrowed, so the list is valid only while the scene
// stays unchanged. The rank equals the entry's index in the list, which lets the checks use it as
// both.
struct Drawn {
    const engine::Node* node;
    std::size_t rank;     // drawing order
    engine::Rect bounds;  // on the screen, before clipping
    std::optional<engine::Rect> clip;
};

// Transforms all four corners and takes the box around them, because a rotated node may have any
// corner outermost. A 10 by 20 node turned by 90 degrees gives a box of 20 by 10.
engine::Rect worldBounds(const engine::Node& node, const engine::Rect& local) {
    const engine::AffineTransform t = node.getNodeToWorldTransform();
    const engine::Vec2 corners[4] = {
        t.apply({local.minX(), local.minY()}), t.apply({local.maxX(), local.minY()}),
        t.apply({local.maxX(), local.maxY()}), t.apply({local.minX(), local.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The content starts at the node's own origin, so the local rectangle begins at 0, 0 and the
// transform does the placing.
engine::Rect contentBounds(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return worldBounds(node, {0, 0, size.width, size.height});
}

// Rectangles that merely touch have nothing in common: for spans 0 to 10 and 10 to 20 both limits
// are 10, and the result is empty.
std::optional<engine::Rect> intersection(const engine::Rect& a, const engine::Rect& b) {
    const float minX = std::max(a.minX(), b.minX());
    const float minY = std::max(a.minY(), b.minY());
    const float maxX = std::min(a.maxX(), b.maxX());
    const float maxY = std::min(a.maxY(), b.maxY());
    if (maxX <= minX || maxY <= minY) return std::nullopt;
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// The slack widens the outer rectangle on all four sides, so an inner edge may stand out by that
// much.
bool contains(const engine::Rect& outer, const engine::Rect& inner, float slack = kSlack) {
    return inner.minX() >= outer.minX() - slack && inner.minY() >= outer.minY() - slack &&
           inner.maxX() <= outer.maxX() + slack && inner.maxY() <= outer.maxY() + slack;
}

// Every visible node in drawing order, with the clip its scroll views and clipping nodes put on it.
void collect(const engine::Node& node, std::optional<engine::Rect> clip, std::vector<Drawn>& out) {
    // A hidden node takes its whole subtree with it, even children that are visible themselves.
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    std::size_t i = 0;
    // The narrowed clip applies to the children; the node itself is recorded further down with the
    // clip it was given.
    std::optional<engine::Rect> inner = clip;
    const auto narrow = [&inner](const engine::Rect& area) {
        // Areas without overlap give an empty rectangle, not a missing one. A missing clip means
        // unclipped and would make everything below show again.
        inner = inner ? intersection(*inner, area).value_or(engine::Rect()) : area;
    };
    if (dynamic_cast<const engine::ScrollView*>(&node)) narrow(contentBounds(node));
    if (const auto* clipping = dynamic_cast<const engine::ClippingNode*>(&node)) {
        if (const engine::Node* stencil = clipping->getStencil()) {
            const engine::Size size = stencil->getContentSize();
            // The stencil's box is in the clipping node's coordinates, hence that node's
            // transform. A stencil without a size sets no clip.
            if (size.width > 0 && size.height > 0) narrow(worldBounds(node, stencil->getBoundingBox()));
        }
    }
    // Children with a negative order are drawn behind their parent, so they get lower ranks. The
    // loop stops at the first other child, which relies on the children being sorted by order.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(*children[i], inner, out);
    out.push_back({&node, out.size(), contentBounds(node), clip});
    for (; i < children.size(); ++i) collect(*children[i], inner, out);
}

// Each edge may miss the screen's by one unit, and a larger rectangle counts as well.
bool fullScreen(const engine::Rect& r, engine::Size design) {
    return r.minX() <= 1 && r.minY() <= 1 && r.maxX() >= design.width - 1 && r.maxY() >= design.height - 1;
}

// The rank from which the top layer is drawn: the last full-screen layer of a dialog (a colour layer
// above the screen's own, or a node swallowing every touch).
std::size_t topLayerStart(const std::vector<Drawn>& drawn, engine::Size design) {
    const auto swallowing = engine::Director::instance().getEventDispatcher().swallowingNodes();
    const std::unordered_set<const engine::Node*> swallowers(swallowing.begin(), swallowing.end());
    std::size_t start = 0;
    // The list is in drawing order, so the last match wins. Without any full-screen layer the
    // result is 0 and the whole scene counts as the top layer.
    for (const Drawn& d : drawn) {
        const bool layer = dynamic_cast<const engine::LayerColor*>(d.node) || swallowers.contains(d.node);
        if (layer && fullScreen(d.bounds, design)) start = d.rank;
    }
    return start;
}

// The ink of the label's text on the screen, cut to its clip; empty when nothing of it shows.
std::optional<engine::Rect> shownText(const engine::Label& label, const Drawn& d) {
    // Measures the ink rather than the content box, so empty space around the letters cannot cause
    // a fault.
    const engine::Rect text = worldBounds(label, label.inkBounds());
    if (text.size.width <= 0 || text.size.height <= 0) return std::nullopt;
    return d.clip ? intersection(*d.clip, text) : std::optional(text);
}

bool isButton(const engine::Node* node) {
    return dynamic_cast<const engine::MenuItem*>(node) || dynamic_cast<const engine::Button*>(node);
}

// Tells whether a node can serve as the background of a text. A button counts whatever it shows; a
// sprite needs a texture and some opacity, and a colour layer some opacity.
bool isPlate(const engine::Node* node) {
    if (isButton(node)) return true;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node))
        return sprite->getTexture() != nullptr && sprite->getOpacity() > 0;
    if (const auto* layer = dynamic_cast<const engine::LayerColor*>(node)) return layer->getOpacity() > 0;
    return false;
}

std::string rectText(const engine::Rect& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)-(%.0f, %.0f)", r.minX(), r.minY(), r.maxX(), r.maxY());
    return buffer;
}

// The contrast of the text's colour against the frame on a ring just outside its ink: the
// background right beside the letters. The median counts, so that a glossy edge of a button or a
// neighbour's letter does not decide it.
double textContrast(const engine::FrameImage& frame, engine::Size design, const engine::Label& label,
                    const engine::Rect& ink) {
    // Fits the design area to the frame's size in pixels, so that design positions can be turned
    // into the pixels they were drawn at.
    const engine::Viewport view = engine::Viewport::fit(design, frame.width, frame.height);
    // Dividing by the scale keeps the ring two pixels wide in any frame: at a scale of 0.5 it
    // stands 4 design units off the ink.
    const float gap = 2.0f / view.scale;  // two pixels in design units
    const engine::Rect ring(ink.minX() - gap, ink.minY() - gap, ink.size.width + 2 * gap,
                            ink.size.height + 2 * gap);
    const engine::Color3B colour = label.getColor();
    const double alpha = label.getOpacity() / 255.0;
    std::vector<double> ratios;
    const auto sample = [&](engine::Vec2 at) {
        const engine::Vec2 pixel = view.designToPixel(at);
        const engine::Color3B behind = frame.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // Blends the text colour over the background as its opacity would. White at opacity 128 on
        // black gives 128, and that grey is compared, not the white.
        const auto mix = [alpha](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(alpha * a + (1 - alpha) * b));
        };
        const engine::Color3B shown{mix(colour.r, behind.r), mix(colour.g, behind.g),
                                    mix(colour.b, behind.b)};
        ratios.push_back(test::contrastRatio(shown, behind));
    };
    constexpr int kSteps = 24;
    // Both ends are included, so 25 steps on four sides give 100 samples, the ring's corners among
    // them.
    for (int k = 0; k <= kSteps; ++k) {
        const float fx = ring.minX() + ring.size.width * static_cast<float>(k) / kSteps;
        const float fy = ring.minY() + ring.size.height * static_cast<float>(k) / kSteps;
        sample({fx, ring.minY()});
        sample({fx, ring.maxY()});
        sample({ring.minX(), fy});
        sample({ring.maxX(), fy});
    }
    std::sort(ratios.begin(), ratios.end());
    // For 100 sorted ratios this is the one at index 50, the upper of the two middle values.
    return ratios[ratios.size() / 2];
}

// A node counts as its own descendant, so the dialog itself is excluded along with its children.
bool isDescendant(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// A dialog's layer lies over the whole screen below it: nothing of that screen draws over it.
void checkDialogOnTop(const std::vector<Drawn>& drawn, std::size_t top, engine::Size design,
                      std::vector<LayoutFault>& faults) {
    // Looks for a plate drawn before the top layer. A full-screen layer with nothing visible
    // beneath it is a background and covers no screen.
    const bool overSomething = std::any_of(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(top),
                                           [](const Drawn& d) { return isPlate(d.node); });
    if (top == 0 || !overSomething) return;  // the screen's own background, no dialog
    // The dialog is the veil, or the clear full-screen layer that holds it with the panel.
    const engine::Node* dialog = drawn[top].node;
    // Climbs only through fully clear, full-screen colour layers. A panel that is a sibling of the
    // veil under such a layer then belongs to the dialog and is not reported for drawing over it.
    while (const auto* parent = dynamic_cast<const engine::LayerColor*>(dialog->getParent())) {
        if (parent->getOpacity() != 0 || !fullScreen(contentBounds(*parent), design)) break;
        dialog = parent;
    }
    for (const Drawn& d : drawn) {
        // Entries up to the veil lie beneath it, and the dialog's own nodes may draw over it.
        if (d.rank <= top || isDescendant(d.node, dialog)) continue;
        const auto* label = dynamic_cast<const engine::Label*>(d.node);
        // Other nodes are skipped unless they can be seen: a plate, or a label with some opacity
        // and a text.
        if (!isPlate(d.node) && !(label && label->getOpacity() > 0 && !label->getString().empty())) continue;
        // Only what the player sees: a plate inside a parked menu off the screen is not.
        if (!intersection(d.bounds, engine::Rect(0, 0, design.width, design.height))) continue;
        faults.push_back({"dialog-on-top", describeNode(*d.node) + " draws over " + describeNode(*dialog)});
    }
}

void checkControls(const std::vector<Drawn>& drawn, engine::Size design, std::vector<LayoutFault>& faults) {
    const engine::Rect screen(0, 0, design.width, design.height);
    // The navigator's candidates are what the keyboard can reach at this moment, so controls it
    // does not offer are not checked.
    std::vector<engine::Node*> controls = engine::Director::instance().getKeyboardNavigator().candidates();
    std::unordered_map<const engine::Node*, std::size_t> rankOf;
    for (const Drawn& d : drawn) rankOf[d.node] = d.rank;
    // Sorted by drawing order, so that in the pairs below the first control is the one underneath.
    std::sort(controls.begin(), controls.end(),
              [&rankOf](const engine::Node* a, const engine::Node* b) { return rankOf[a] < rankOf[b]; });
    for (const engine::Node* control : controls) {
        const engine::Rect area = engine::KeyboardNavigator::worldRect(control);
        bool inside = contains(screen, area);
        if (!inside && !isButton(control)) {
            // A card of the hand may dip below the edge, as cards held in a hand do, as long as the
            // spot it is tapped at and most of it show.
            const engine::Vec2 tap = control->convertToWorldSpace(control->keyboardTapPoint());
            const auto shown = intersection(screen, area);
            // A card of 100 by 150 has an area of 15000, so at least 9000 of it must be on the
            // screen: dipping straight down, it has to show 90 of its 150 units.
            inside = screen.containsPoint(tap) && shown &&
                     shown->size.width * shown->size.height >= 0.6f * area.size.width * area.size.height;
        }
        if (!inside) faults.push_back({"inside-screen", describeNode(*control) + " at " + rectText(area)});
    }
    // The inner loop starts after the outer index, so a pair is compared once and a control is not
    // compared with itself.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const engine::Node* below = controls[i];
            const engine::Node* above = controls[j];
            const engine::Rect a = engine::KeyboardNavigator::worldRect(below);
            const engine::Rect b = engine::KeyboardNavigator::worldRect(above);
            bool fault = false;
            if (isButton(below) || isButton(above)) {
                const auto common = intersection(a, b);
                // The shared area has to exceed the slack in both directions. Two buttons that
                // overlap by a strip one unit wide pass, however long the strip is.
                fault = common && common->size.width > kSlack && common->size.height > kSlack;
            } else {
                // Cards of a fan overlap by design; each must keep its tap point uncovered.
                const engine::Vec2 tap = below->convertToWorldSpace(below->keyboardTapPoint());
                // Only the upper card's rectangle is tested against the lower card's tap point;
                // the upper one is drawn later and cannot be covered by the lower.
                fault = b.containsPoint(tap);
            }
            if (fault)
                faults.push_back({"overlap", describeNode(*below) + " at " + rectText(a) + " and " +
                                                 describeNode(*above) + " at " + rectText(b)});
        }
    }
}

void checkLabel(const engine::Label& label, const Drawn& d, const std::vector<Drawn>& drawn, std::size_t top,
                const engine::FrameImage& frame, engine::Size design, std::vector<LayoutFault>& faults) {
    const std::string& text = label.getString();
    // A text of nothing but spaces and line breaks has no ink to judge.
    if (text.find_first_not_of(" \n") == std::string::npos) return;
    // Tested before opacity and clipping, so a missing letter is reported even while the label is
    // transparent or scrolled out of view.
    if (label.missingLetterCount() > 0)
        faults.push_back({"blank-label", describeNode(label) + " lacks " +
                                             std::to_string(label.missingLetterCount()) + " letters"});
    if (label.getOpacity() == 0) return;
    const std::optional<engine::Rect> shown = shownText(label, d);
    if (!shown) return;
    const engine::Rect screen(0, 0, design.width, design.height);
    const bool onScreen = intersection(screen, *shown).has_value();
    // A label partly over the edge is a fault, while one wholly outside the screen is not, as in a
    // menu parked there.
    if (onScreen && !contains(screen, *shown))
        faults.push_back({"inside-screen", describeNode(label) + " at " + rectText(*shown)});

    const engine::Size box = label.getDimensions();
    const engine::Size own = label.getTextSize();
    // A box dimension of 0 sets no limit in that direction, so only positive ones are compared.
    if ((box.width > 0 && own.width > box.width + kSlack) ||
        (box.height > 0 && own.height > box.height + kSlack))
        faults.push_back({"inside-plate", describeNode(label) + " overflows its own box"});
    // Only right-to-left labels with a box width are tested, since the alignment is judged within
    // that box.
    if (label.isRightToLeft() && box.width > 0) {
        // A paragraph's lines line up on the right; one line may stand centred in its box.
        const bool oneLine = own.height < 1.8f * label.getFontSize();
        const auto align = label.getHorizontalAlignment();
        const bool roomToSpare = own.width < box.width - 2 * kSlack;
        // With a font size of 20, a text lower than 36 units counts as one line. Several lines
        // must be right-aligned. A single line fails only when left-aligned with room to spare: in
        // a box of 200, a width of 199 is not below 198 and passes.
        if ((!oneLine && align != engine::TextHAlignment::Right) ||
            (oneLine && roomToSpare && align == engine::TextHAlignment::Left))
            faults.push_back({"arabic-align", describeNode(label) + " is not right-aligned"});
    }
    // Labels beneath a dialog or off the screen stop here; the remaining checks concern what is
    // visibly behind or over the text.
    if (d.rank < top || !onScreen) return;

    // The plate: the smallest plate drawn before the label under its centre, big enough to hold it.
    const engine::Vec2 centre(shown->midX(), shown->midY());
    const Drawn* plate = nullptr;
    for (const Drawn& other : drawn) {
        // Ranks rise through the list, so everything from here on is drawn at or after the label.
        if (other.rank >= d.rank) break;
        if (other.rank < top || !isPlate(other.node)) continue;
        const engine::Rect area =
            other.clip ? intersection(*other.clip, other.bounds).value_or(engine::Rect()) : other.bounds;
        // Uses the clipped area, so the scrolled-away part of a plate cannot pass for the
        // background at this point.
        if (!area.containsPoint(centre)) continue;
        // Skips pieces too small to be the text's background. For a text of 100 by 20 a plate
        // needs to be at least 30 wide and 12 high, so a plate that is merely too narrow still
        // counts and is reported below.
        if (area.size.height < 0.6f * shown->size.height || area.size.width < 0.3f * shown->size.width)
            continue;
        if (!plate ||
            area.size.width * area.size.height < plate->bounds.size.width * plate->bounds.size.height)
            plate = &other;
    }
    // Compared with the plate's full bounds. Without a plate the text stands on the bare screen
    // and nothing is reported.
    if (plate && !contains(plate->bounds, *shown))
        faults.push_back({"inside-plate", describeNode(label) + " at " + rectText(*shown) + " on " +
                                              describeNode(*plate->node) + " at " + rectText(plate->bounds)});

    // A picture drawn over the letters (an icon, a mark, a card) hides them.
    for (const Drawn& other : drawn) {
        // Only sprites with a texture and some opacity, drawn after the label, can hide its
        // letters.
        if (other.rank <= d.rank || !dynamic_cast<const engine::Sprite*>(other.node) || !isPlate(other.node))
            continue;
        const auto common = intersection(other.bounds, *shown);
        // The overlap has to exceed two units both ways, so a picture that just grazes the edge of
        // the ink is ignored.
        if (!common || common->size.width <= 2 * kSlack || common->size.height <= 2 * kSlack) continue;
        faults.push_back({"covered", describeNode(label) + " at " + rectText(*shown) + " under " +
                                         describeNode(*other.node) + " at " + rectText(other.bounds)});
        // One covering picture is enough. The contrast is skipped too, because the ring could then
        // sample that picture instead of the text's background.
        return;
    }
    const double ratio = textContrast(frame, design, label, *shown);
    if (ratio < kLeastContrast) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, " at %.1f : 1", ratio);
        faults.push_back({"contrast", describeNode(label) + buffer});
    }
}

}  // namespace

// Returns an empty list when nothing is wrong. Without a running scene or with an empty frame it
// returns a single scene fault, so a check that could not run is not mistaken for a pass.
std::vector<LayoutFault> checkLayout(const engine::FrameImage& frame) {
    std::vector<LayoutFault> faults;
    auto& director = engine::Director::instance();
    const engine::Scene* scene = director.getRunningScene();
    if (!scene || frame.empty()) {
        faults.push_back({"scene", "no running scene or no frame"});
        return faults;
    }
    const engine::Size design = director.getDesignSize();
    std::vector<Drawn> drawn;
    // The flattening starts without a clip and has to come first, since the top layer's rank and
    // the checks are all taken from this list.
    collect(*scene, std::nullopt, drawn);
    const std::size_t top = topLayerStart(drawn, design);
    checkControls(drawn, design, faults);
    checkDialogOnTop(drawn, top, design, faults);
    // Labels are checked in drawing order, after the controls and the dialog, so the same scene
    // gives its faults in the same order.
    for (const Drawn& d : drawn) {
        if (const auto* label = dynamic_cast<const engine::Label*>(d.node))
            checkLabel(*label, d, drawn, top, frame, design, faults);
    }
    return faults;
}
