/*
 * Draws the rounded background and lays out texts on it. addText turns reading-order positions
 * into the plate's own through x and align, works out the free room and leaves scaling and placing
 * to fitAndPlace. The direction is read once, when the plate is made, so a later language change
 * does not turn an existing plate.
 */
#include "shell/stats_plate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/draw_node.h"
#include "shell/stats_text.h"
#include "shell/text_font.h"

namespace {

// A convex rounded rectangle: each corner an arc of a few points.
std::vector<engine::Vec2> roundedRect(float w, float h, float r) {
    // The radius is held to half the shorter side: a plate 100 by 20 gets 10 instead of 16, and
    // its ends become half circles.
    r = std::min({r, w / 2, h / 2});
    constexpr int kArcPoints = 6;
    // Counter-clockwise from the lower right, in step with the arcs, which start at -90, 0, 90 and
    // 180 degrees. Another order would make the outline cross itself.
    const engine::Vec2 centres[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
    std::vector<engine::Vec2> points;
    points.reserve(std::size_t{4} * (kArcPoints + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start =
            -static_cast<float>(M_PI) / 2 + static_cast<float>(corner) * static_cast<float>(M_PI) / 2;
        // Both ends of the arc are included, 7 points a corner; the straight sides come from
        // joining one arc's end to the next one's start.
        for (int i = 0; i <= kArcPoints; ++i) {
            const float a = start + (static_cast<float>(M_PI) / 2) * static_cast<float>(i) / kArcPoints;
            points.emplace_back(centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a));
        }
    }
    return points;
}

}  // namespace

StatsPlate* StatsPlate::create(const engine::Size& size, const engine::Color4B& fill) {
    auto* plate = new StatsPlate();
    if (!plate->initWithFill(size, fill)) {
        plate->release();
        return nullptr;
    }
    plate->autorelease();
    return plate;
}

bool StatsPlate::initWithFill(const engine::Size& size, const engine::Color4B& fill) {
    setAnchorPoint({0, 0});
    setContentSize(size);
    mirrored_ = StatsText::arabic();
    fill_ = fill;
    shape_ = engine::DrawNode::create();
    addChild(shape_, -1);
    redraw();
    return true;
}

void StatsPlate::redraw() {
    if (!shape_) return;
    // Without clearing, each new translucent fill would lie over the last and look denser.
    shape_->clear();
    const engine::Size& size = getContentSize();
    shape_->drawSolidPolygon(roundedRect(size.width, size.height, kRadius), fill_);
}

void StatsPlate::setFill(const engine::Color4B& fill) {
    fill_ = fill;
    redraw();
}

float StatsPlate::x(float readingX) const {
    // On a plate 560 wide, 20 becomes 540 when mirrored.
    return mirrored_ ? getContentSize().width - readingX : readingX;
}

engine::TextHAlignment StatsPlate::align(engine::TextHAlignment reading) const {
    if (!mirrored_ || reading == engine::TextHAlignment::Center) return reading;
    return reading == engine::TextHAlignment::Left ? engine::TextHAlignment::Right
                                                   : engine::TextHAlignment::Left;
}

void StatsPlate::fitAndPlace(engine::Label* label, float x, float y, engine::TextHAlignment alignment,
                             float room) {
    const float width = label->getContentSize().width;
    // Only ever shrinks; a room of zero or less leaves the scale at 1. The position is the label's
    // middle, hence the half widths below: a 400 wide text with room 200 at left edge 20 gets
    // scale 0.5 and position 120.
    const float scale = width > room && width > 0 && room > 0 ? room / width : 1.0f;
    label->setScale(scale);
    const float shown = width * scale;
    switch (alignment) {
        case engine::TextHAlignment::Left:
            label->setPosition(x + shown / 2, y);
            break;
        case engine::TextHAlignment::Right:
            label->setPosition(x - shown / 2, y);
            break;
        case engine::TextHAlignment::Center:
            label->setPosition(x, y);
            break;
    }
}

engine::Label* StatsPlate::addText(const std::string& text, int fontIndex, float size,
                                   const engine::Color3B& color, engine::Vec2 at,
                                   engine::TextHAlignment alignment, float maxWidth) {
    auto* label = engine::Label::createWithTTF(text, fontForText(text, fontIndex), size);
    if (!label) return nullptr;
    label->setTextColor(engine::Color4B(color, 255));
    const float px = x(at.x);
    const engine::TextHAlignment shownAlignment = align(alignment);
    const float w = getContentSize().width;
    float room = 0;
    switch (shownAlignment) {
        case engine::TextHAlignment::Left:
            room = w - kPadding - px;
            break;
        case engine::TextHAlignment::Right:
            room = px - kPadding;
            break;
        case engine::TextHAlignment::Center:
            // A centred text grows both ways, so the nearer edge decides: at 120 on a 240 wide
            // plate the room is 240 - 24 = 216.
            room = 2 * std::min(px, w - px) - 2 * kPadding;
            break;
    }
    if (maxWidth > 0) room = std::min(room, maxWidth);
    fitAndPlace(label, px, at.y, shownAlignment, room);
    // A text's box is its font's whole line (the Arabic faces' lines are tall): it too stays inside.
    const float height = label->getContentSize().height;
    // The text is centred on at.y, so the nearer of the top and bottom edges limits it.
    const float roomY = 2 * std::min(at.y, getContentSize().height - at.y);
    if (height * label->getScale() > roomY && height > 0 && roomY > 0) {
        // Passes the height limit as a width: with height 60, room 48 and width 200, the width 160
        // gives scale 0.8. This runs only when that scale is below the first one, so the width
        // still fits.
        fitAndPlace(label, px, at.y, shownAlignment, label->getContentSize().width * roomY / height);
    }
    addChild(label, 2);
    return label;
}
