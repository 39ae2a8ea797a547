// The whole native game as a phone's Java side drives it: the JVM loads libtrix, and the activity's
// native methods start the app offscreen, run its frames and pass taps on, from the splash to a card
// of the user's hand played onto the table.

#include <gtest/gtest.h>
#include <jni.h>

#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "jni/hosted_jvm.h"
#include "model/card_deck.h"
#include "services/game.h"
#include "shell/command_line.h"
#include "shell/menu_scene.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/player_object.h"

namespace {

constexpr const char* kActivity = "velmora/AppActivity";
constexpr const char* kManager = "velmora/firebase/FirebaseManager";
// A surface of half the design size keeps software drawing cheap; frames of 0.1 s keep the splash,
// the fade and the deal to a few hundred frames.
constexpr int kWidth = 640;
constexpr int kHeight = 400;
constexpr float kFrame = 0.1f;

template <class T>
T* shownLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    }
    return nullptr;
}

template <class T>
void collect(const engine::Node* parent, std::vector<T*>& out) {
    for (engine::Node* child : parent->getChildren()) {
        if (auto* hit = dynamic_cast<T*>(child)) out.push_back(hit);
        collect<T>(child, out);
    }
}

// The first enabled, visible item of an enabled menu under node, or null.
engine::MenuItem* firstActiveItem(const engine::Node* node) {
    std::vector<engine::MenuItem*> items;
    collect(node, items);
    for (engine::MenuItem* item : items) {
        const auto* menu = dynamic_cast<const engine::Menu*>(item->getParent());
        if (item->isVisible() && item->isEnabled() && menu && menu->isEnabled()) return item;
    }
    return nullptr;
}

// The dialog's close item, known by its picture.
engine::MenuItemImage* closeItem(const engine::Node* dialog) {
    std::vector<engine::MenuItemImage*> items;
    collect(dialog, items);
    for (engine::MenuItemImage* item : items) {
        const engine::Sprite* picture = item->getNormalImage();
        if (picture && picture->getTexture()->getName().find("btn_close") != std::string::npos) return item;
    }
    return nullptr;
}

class AppLifecycleTest : public testing::Test {
  protected:
    void SetUp() override {
        env = HostedJvm::env();
        ASSERT_NE(env, nullptr) << "the JVM did not start";
        manager = env->FindClass(kManager);  // loads libtrix, as the app does at start-up
        ASSERT_NE(manager, nullptr);
        activity = env->FindClass(kActivity);
        ASSERT_NE(activity, nullptr);
        engine::UserDefault::setFolder(folder.path() + "config/");
        engine::FileUtils::setWritablePath(folder.path() + "data/");
        engine::FileUtils::setStatePath(folder.path() + "state/");
        Game::init();
        CommandLine::installSeededClock(1700000000);  // the same deals every run
    }
    void TearDown() override {
        if (!env) return;
        call("nativeStop", "()V");
        CardDeck::setClock({});
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        env->ExceptionClear();
        if (activity) env->DeleteLocalRef(activity);
        if (manager) env->DeleteLocalRef(manager);
    }

    jmethodID method(const char* name, const char* signature) {
        jmethodID id = env->GetStaticMethodID(activity, name, signature);
        EXPECT_NE(id, nullptr) << "AppActivity has no native " << name << signature;
        if (!id) env->ExceptionClear();
        return id;
    }
    template <class... Args>
    void call(const char* name, const char* signature, Args... args) {
        if (jmethodID id = method(name, signature)) env->CallStaticVoidMethod(activity, id, args...);
        ASSERT_FALSE(env->ExceptionCheck()) << name;
    }
    bool start() {
        jmethodID id = method("nativeStart", "(IIZ)Z");
        return id && env->CallStaticBooleanMethod(activity, id, kWidth, kHeight, JNI_TRUE) == JNI_TRUE;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) call("nativeStepFrame", "(F)V", static_cast<jfloat>(kFrame));
    }
    // A tap on the centre of the node, sent in the surface's pixels, as the activity would.
    void tap(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 world = node->convertToWorldSpace({size.width / 2, size.height / 2});
        const engine::Vec2 pixel = toPixels(world);
        call("nativeTouch", "(IFF)V", static_cast<jint>(0), static_cast<jfloat>(pixel.x),
             static_cast<jfloat>(pixel.y));
        call("nativeTouch", "(IFF)V", static_cast<jint>(2), static_cast<jfloat>(pixel.x),
             static_cast<jfloat>(pixel.y));
        step();
    }
    // The inverse of the director's window-to-design mapping, which is linear on each axis.
    static engine::Vec2 toPixels(engine::Vec2 design) {
        const auto& director = engine::Director::instance();
        const engine::Vec2 origin = director.windowToDesign({0, 0});
        const engine::Vec2 unit = director.windowToDesign({1, 1});
        return {(design.x - origin.x) / (unit.x - origin.x), (design.y - origin.y) / (unit.y - origin.y)};
    }
    template <class T>
    T* stepUntilShown(int maxFrames) {
        for (int i = 0; i <= maxFrames; ++i) {
            if (T* layer = shownLayer<T>()) return layer;
            step();
        }
        return nullptr;
    }
    // A card of the user's hand that the game lets him play now, or null.
    static CardSprite* playableCard(const GameScene* table) {
        if (!table->isEnabled()) return nullptr;
        for (const auto& card : table->getCardViews()) {
            if (card->getOwner() == table->getSeat(0) && card->isTapEnabled() && card->isTouchOn() &&
                card->isFaceUp() && !card->isDimmed()) {
                return card.get();
            }
        }
        return nullptr;
    }

    JNIEnv* env = nullptr;
    jclass manager = nullptr;
    jclass activity = nullptr;
    TempFolder folder;
};

TEST_F(AppLifecycleTest, TheActivityStartsTheAppAndPlaysACardOfTheUsersHand) {
    ASSERT_TRUE(start());
    EXPECT_FALSE(start()) << "a second start while the app runs";
    MenuScene* menu = stepUntilShown<MenuScene>(100);
    ASSERT_NE(menu, nullptr) << "the splash did not lead to the main menu";

    tap(menu->getGameButton(MenuScene::kTrainingTag));
    GameScene* table = stepUntilShown<GameScene>(50);
    ASSERT_NE(table, nullptr) << "the training button did not open a table";

    // Through the contract and doubling dialogs, if the deal brings them, to the user's turn.
    CardSprite* played = nullptr;
    for (int frame = 0; frame < 3000 && !played; ++frame) {
        if (auto* bid = dynamic_cast<BidScene*>(table->getChildByTag(GameScene::kDialogTag))) {
            ASSERT_NE(firstActiveItem(bid), nullptr);
            tap(firstActiveItem(bid));
        } else if (auto* doubling =
                       dynamic_cast<DuplicateScene*>(table->getChildByTag(GameScene::kDialogTag))) {
            engine::MenuItemImage* close = closeItem(doubling);
            ASSERT_NE(close, nullptr);
            tap(close);  // no doubling
        } else if (CardSprite* card = playableCard(table)) {
            played = card;
            tap(card->getFaceImage());
        } else {
            step();
        }
    }
    ASSERT_NE(played, nullptr) << "the user's turn never came";
    PlayerObject* user = table->getSeat(0);
    for (int frame = 0; frame < 50 && table->getPlayedCard(0) != played; ++frame) step();
    EXPECT_EQ(table->getPlayedCard(0), played) << "the tapped card did not reach the table";
    EXPECT_EQ(played->getOwner(), nullptr);
    EXPECT_EQ(user->getLeftCount(), 12);

    // The back key opens the leave-game confirmation over the table.
    call("nativeBackKey", "()V");
    step();
    EXPECT_FALSE(table->isEnabled());
}

TEST_F(AppLifecycleTest, PauseStopsTheFramesAndResumeRestartsThem) {
    ASSERT_TRUE(start());
    auto& director = engine::Director::instance();
    call("nativePause", "()V");
    EXPECT_FALSE(director.isAnimating());
    call("nativeResume", "()V");
    EXPECT_TRUE(director.isAnimating());
    call("nativeStop", "()V");
    EXPECT_FALSE(director.hasWindow());
    EXPECT_TRUE(start()) << "the app starts again after a stop";
}

TEST_F(AppLifecycleTest, BadInputIsLoggedAndChangesNothing) {
    LogCapture log;
    jmethodID id = method("nativeStart", "(IIZ)Z");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(env->CallStaticBooleanMethod(activity, id, 0, kHeight, JNI_TRUE), JNI_FALSE);
    EXPECT_FALSE(engine::Director::instance().hasWindow());
    // Before a start, frames, touches and keys do nothing.
    step();
    call("nativeTouch", "(IFF)V", static_cast<jint>(0), 10.0f, 10.0f);
    call("nativeBackKey", "()V");

    ASSERT_TRUE(start());
    const auto frames = engine::Director::instance().getFrameCount();
    call("nativeStepFrame", "(F)V", static_cast<jfloat>(-1));
    call("nativeTouch", "(IFF)V", static_cast<jint>(7), 10.0f, 10.0f);
    EXPECT_EQ(engine::Director::instance().getFrameCount(), frames);
    EXPECT_TRUE(log.contains("cannot hold the app"));
    EXPECT_TRUE(log.contains("seconds is ignored"));
    EXPECT_TRUE(log.contains("touch action 7"));
}

}  // namespace
