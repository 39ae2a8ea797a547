/*
 * Builds a container node that takes its picture from the texture cache and holds a reference to
 * it for as long as the node lives. Without the picture, create() releases the node and returns
 * null. The capacity has no effect.
 */
#include "engine/gfx/sprite_batch_node.h"

#include "engine/base/log.h"
#include "engine/gfx/texture_cache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& imageName, std::size_t capacity) {
    auto* node = new SpriteBatchNode();
    if (!node->initWithFile(imageName, capacity)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SpriteBatchNode::initWithFile(const std::string& imageName, std::size_t) {
    texture_.reset(TextureCache::instance().addImage(imageName));
    if (!texture_) {
        ENGINE_LOG_ERROR("SpriteBatchNode: no batch without its picture \"%s\"", imageName.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
