/*
 * Keeps two replaceable factories, for the main menu and the help page, and calls them on request;
 * until one is set, its create call logs an error and returns null.
 */
#include "table/scene_routes.h"

#include "engine/base/log.h"

namespace {
// A function-local static is built on first use, so registering works even during static
// initialisation elsewhere.
SceneRoutes::SceneFactory& mainMenuFactory() {
    static SceneRoutes::SceneFactory factory;
    return factory;
}
SceneRoutes::DialogFactory& helpFactory() {
    static SceneRoutes::DialogFactory factory;
    return factory;
}
}  // namespace

void SceneRoutes::setMainMenu(SceneFactory factory) {
    mainMenuFactory() = std::move(factory);
}

bool SceneRoutes::hasMainMenu() {
    return static_cast<bool>(mainMenuFactory());
}

engine::Scene* SceneRoutes::createMainMenu() {
    if (!mainMenuFactory()) {
        ENGINE_LOG_ERROR("SceneRoutes: no main menu registered");
        return nullptr;
    }
    return mainMenuFactory()();
}

void SceneRoutes::setHelp(DialogFactory factory) {
    helpFactory() = std::move(factory);
}

engine::Node* SceneRoutes::createHelp(std::function<void()> onClosed) {
    if (!helpFactory()) {
        ENGINE_LOG_ERROR("SceneRoutes: no help page registered");
        return nullptr;
    }
    return helpFactory()(std::move(onClosed));
}
