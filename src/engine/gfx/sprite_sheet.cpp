/*
 * Turns the XML of a property list into a list of frames and a texture name. parse() fails as a
 * whole only when the text is not XML or the frames dict is absent. A single frame without a good
 * rectangle is counted and skipped, so the rest of the sheet stays usable.
 */
#include "engine/gfx/sprite_sheet.h"

#include <cmath>
#include <cstdio>
#include <pugixml.hpp>

namespace engine {
namespace {

// The value element that follows <key>name</key> in a plist dict.
pugi::xml_node valueFor(pugi::xml_node dict, const char* name) {
    // Keys and values alternate as siblings in a plist dict, so the value is the node right after
    // the matching key. A null dict or an unknown key gives a null node, which lets lookups be
    // nested without checks in between.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::string_view(key.child_value()) == name) return key.next_sibling();
    }
    return {};
}

// "{{x,y},{w,h}}" as written by sheet tools.
std::optional<Rect> parseRect(const char* text) {
    float x, y, w, h;
    // A space in the format matches any amount of whitespace, even none, so "{{0,0},{64,64}}" and
    // "{ {0, 0}, {64, 64} }" read the same.
    if (std::sscanf(text, " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return std::nullopt;
    return Rect(x, y, w, h);
}

std::optional<Rect> frameRect(pugi::xml_node frame) {
    for (const char* key : {"frame", "textureRect"}) {
        // The first key present decides: if its text does not parse, the frame counts as bad and
        // the other formats are not tried.
        if (pugi::xml_node value = valueFor(frame, key)) return parseRect(value.child_value());
    }
    // The oldest format: separate integers.
    pugi::xml_node x = valueFor(frame, "x"), y = valueFor(frame, "y");
    pugi::xml_node w = valueFor(frame, "width"), h = valueFor(frame, "height");
    if (!x || !y || !w || !h) return std::nullopt;
    return Rect(x.text().as_float(), y.text().as_float(), w.text().as_float(), h.text().as_float());
}

bool usable(const Rect& rect) {
    // The finite checks are needed because sscanf's %f also accepts "nan" and "inf". A size of
    // zero passes.
    return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) && std::isfinite(rect.size.width) &&
           std::isfinite(rect.size.height) && rect.size.width >= 0 && rect.size.height >= 0;
}

bool frameRotated(pugi::xml_node frame) {
    for (const char* key : {"rotated", "textureRotated"}) {
        // A plist boolean is an empty element, <true/> or <false/>, so the answer is the element's
        // name, not its text.
        if (pugi::xml_node value = valueFor(frame, key)) return std::string_view(value.name()) == "true";
    }
    return false;
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view xml, std::string& problem) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        problem = "is not XML";
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueFor(root, "frames");
    if (!frames || std::string_view(frames.name()) != "dict") {
        problem = "has no frames";
        return std::nullopt;
    }
    SpriteSheet sheet;
    if (pugi::xml_node file = valueFor(valueFor(root, "metadata"), "textureFileName")) {
        sheet.textureFileName = file.child_value();
    }
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node frame = key.next_sibling();
        const std::optional<Rect> rect = frameRect(frame);
        if (!rect || !usable(*rect)) {
            // The count is compared before it goes up, so the name kept is that of the first bad
            // frame.
            if (sheet.badFrames++ == 0) sheet.firstBadFrame = key.child_value();
            continue;
        }
        sheet.frames.push_back(SpriteSheetFrame{key.child_value(), *rect, frameRotated(frame)});
    }
    return sheet;
}

}  // namespace engine
