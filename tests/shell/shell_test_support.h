#pragma once
// Shared set-up of the shell's screen tests: an offscreen 1280 x 800 window, the generated assets,
// settings and writable folders in a fresh temporary directory, every service reset to a fresh
// launch in English, and fakes for the Java side and the sound player. Helpers show a layer in a
// running scene, tap nodes, and read the sizes of the loaded pictures for the layout formulas.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/node.h"
#include "engine/gfx/scene.h"
#include "support/log_capture.h"
#include "support/recording_java_side.h"
#include "support/recording_sound_player.h"
#include "support/temp_folder.h"

namespace shell_test {

// One child of a layout: where it must be (in its parent's coordinates), at what z and with what tag.
struct LayoutRow {
    const char* what;
    const engine::Node* node;
    engine::Vec2 position;
    int z;
    int tag = engine::Node::kNoTag;  // kNoTag: the layout gives none
};
// Checks every row, naming the element of each failure.
void expectLayout(const std::vector<LayoutRow>& rows);

// The size of a picture as the game loads it.
[[nodiscard]] engine::Size imageSize(const std::string& name);
// The first child of parent of type T (depth first), or null.
template <class T>
T* findChild(const engine::Node* parent) {
    for (engine::Node* child : parent->getChildren()) {
        if (auto* hit = dynamic_cast<T*>(child)) return hit;
        if (auto* deeper = findChild<T>(child)) return deeper;
    }
    return nullptr;
}
// Every descendant of type T, in drawing order.
template <class T>
void collectChildren(const engine::Node* parent, std::vector<T*>& out) {
    for (engine::Node* child : parent->getChildren()) {
        if (auto* hit = dynamic_cast<T*>(child)) out.push_back(hit);
        collectChildren<T>(child, out);
    }
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return engine::Director::instance(); }
    // Shows the layer alone in a new running scene, at once (no fade).
    template <class T>
    T* show(T* layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        runScene(scene);
        return layer;
    }
    void runScene(engine::Scene* scene);
    // A finger down and up on the centre of the node, then one frame.
    void tap(const engine::Node* node);
    void tapAt(engine::Vec2 worldPoint);
    void pressBack();
    void step(int frames = 1) { director().stepFrames(frames); }
    // Steps frames until the running scene holds a layer of type T (at most maxFrames).
    template <class T>
    T* stepUntilShown(int maxFrames = 300) {
        for (int i = 0; i <= maxFrames; ++i) {
            if (T* layer = shownLayer<T>()) return layer;
            step();
        }
        return nullptr;
    }
    // The layer of type T directly in the running scene (not during a fade), or null.
    template <class T>
    T* shownLayer() {
        engine::Scene* scene = director().getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        }
        return nullptr;
    }

    void setLanguage(int id);
    // Signed in, with a record of these points that has arrived.
    void signIn(int points);

    TempFolder folder_;
    RecordingJavaSide java_;
    RecordingSoundPlayer sound_;
    LogCapture log_;
};

}  // namespace shell_test
