#pragma once
// Where the table screen goes when the user leaves it. The menus live above the table screen, so
// they register the way back at start-up instead of the table screen knowing them.

#include <functional>

namespace engine {
class Scene;
}

class SceneRoutes {
  public:
    SceneRoutes() = delete;
    using SceneFactory = std::function<engine::Scene*()>;

    // Builds the main menu's scene; set by the app at start-up.
    static void setMainMenu(SceneFactory factory);
    // Whether the app has registered the way back.
    [[nodiscard]] static bool hasMainMenu();
    // The main menu's scene, or null (with a log line) when no way back was registered.
    static engine::Scene* createMainMenu();
};
