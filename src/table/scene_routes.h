#pragma once
// Where the table screen goes when the user leaves it. The menus live above the table screen, so
// they register the way back at start-up instead of the table screen knowing them.

#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine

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

    // The help page as a dialog over the table (F1); it calls `onClosed` as it closes.
    using DialogFactory = std::function<engine::Node*(std::function<void()> onClosed)>;
    static void setHelp(DialogFactory factory);
    // The help dialog, or null (with a log line) when none was registered.
    static engine::Node* createHelp(std::function<void()> onClosed);
};
