#include "shell/main_menu_route.h"

#include "engine/base/ref.h"
#include "engine/gfx/scene.h"
#include "shell/help_scene.h"
#include "shell/menu_scene.h"
#include "table/scene_routes.h"

namespace {
// The main menu's scene, built when it is shown rather than when it is asked for: the table screen
// clears every input handler after asking, which would leave a menu built at once deaf to taps.
class MainMenuOnEnter : public engine::Scene {
  public:
    void onEnter() override {
        if (getChildrenCount() == 0) {
            if (auto* menu = MenuScene::create()) addChild(menu);
        }
        Scene::onEnter();
    }
};
}  // namespace

void MainMenuRoute::install() {
    SceneRoutes::setMainMenu([]() -> engine::Scene* { return engine::createObject<MainMenuOnEnter>(); });
    SceneRoutes::setHelp([](std::function<void()> onClosed) -> engine::Node* {
        HelpScene* help = HelpScene::create();
        if (help) help->setOnClosed(std::move(onClosed));
        return help;
    });
}
