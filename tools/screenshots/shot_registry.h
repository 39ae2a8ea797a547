#pragma once
// The list of screenshots: each shot names its file and stages its screen under the director (a
// fresh launch state in the chosen language, an offscreen 1280 x 800 window); the tool then saves
// the frame. A file of this folder adds its shots with a static registrar:
//
//   namespace {
//   const ShotRegistry::Registrar menu("main_menu", {0, 1}, [](ShotStage& stage) {
//       stage.show(MenuScene::createScene());
//       return true;
//   });
//   }

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// What a shot may do while it stages its screen.
class ShotStage {
  public:
    virtual ~ShotStage() = default;
    // Runs the scene at once, without a fade.
    virtual void show(engine::Scene* scene) = 0;
    // Advances the director by whole frames of 1/60 s.
    virtual void step(int frames) = 0;
    virtual void tap(float x, float y) = 0;
    // Language id of this run: 0 English, 1 Arabic.
    [[nodiscard]] virtual int language() const = 0;
};

struct Shot {
    std::string name;                       // the file is <name>_<en|ar>.png
    std::vector<int> languages;             // the language ids to render it in
    std::function<bool(ShotStage&)> stage;  // false: the shot could not be staged (logged)
};

class ShotRegistry {
  public:
    static std::vector<Shot>& shots();

    struct Registrar {
        Registrar(std::string name, std::vector<int> languages, std::function<bool(ShotStage&)> stage) {
            shots().push_back(Shot{std::move(name), std::move(languages), std::move(stage)});
        }
    };
};
