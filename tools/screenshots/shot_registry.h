#pragma once
// The list of screenshots: each shot names its file and stages its screen under the director (a
// fresh launch state in the chosen language, an offscreen window; see ShotSession); the tool then
// saves the frame, and the layout tests check it. A shot leaves a settled screen, nothing in
// flight or half faded, unless it is registered as one in motion (the splash's bar). A file of this
// folder adds its shots with a static registrar:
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
    // Steps frames of 1/60 s until nothing on the screen moves or fades (at most a few seconds);
    // false when it never came to rest.
    virtual bool settle() = 0;
    virtual void tap(float x, float y) = 0;
    // Language id of this run: 0 English, 1 Arabic.
    [[nodiscard]] virtual int language() const = 0;
};

struct Shot {
    std::string name;                       // the file is <name>_<en|ar>.png
    std::vector<int> languages;             // the language ids to render it in
    std::function<bool(ShotStage&)> stage;  // false: the shot could not be staged (logged)
    bool inMotion = false;                  // what it shows moves by design (a bar filling)
};

class ShotRegistry {
  public:
    static std::vector<Shot>& shots();

    struct Registrar {
        Registrar(std::string name, std::vector<int> languages, std::function<bool(ShotStage&)> stage,
                  bool inMotion = false) {
            shots().push_back(Shot{std::move(name), std::move(languages), std::move(stage), inMotion});
        }
    };
};
