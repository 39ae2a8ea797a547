#include "table/scene_routes.h"

#include "engine/base/log.h"

namespace {
SceneRoutes::SceneFactory& mainMenuFactory() {
    static SceneRoutes::SceneFactory factory;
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
