/*
 * Builds a one-line description of a node from its runtime type, followed by its quoted text or
 * picture name where it has one, and by its tag if set.
 */
#include "node_description.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"

namespace {

std::string typeName(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it must be released with std::free and not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name is still better than none.
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // The prefix is 8 characters long: engine::Label becomes Label, while types outside that
    // namespace keep their full name.
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

std::string pictureOf(const engine::Sprite* sprite) {
    // A missing sprite or texture gives an empty string, which describeNode leaves out.
    const engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    return texture ? texture->getName() : std::string();
}

}  // namespace

std::string describeNode(const engine::Node& node) {
    std::string text = typeName(node);
    std::string detail;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        detail = "\"" + label->getString().substr(0, 60) + "\"";
    } else if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
        detail = "\"" + button->getTitleText().substr(0, 60) + "\"";
    } else if (const auto* item = dynamic_cast<const engine::MenuItemImage*>(&node)) {
        detail = pictureOf(item->getNormalImage());
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        detail = pictureOf(sprite);
    }
    if (!detail.empty()) text += " " + detail;
    if (node.getTag() != engine::Node::kNoTag) text += " tag " + std::to_string(node.getTag());
    return text;
}
