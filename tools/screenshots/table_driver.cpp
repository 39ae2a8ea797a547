/*
 * Plays the table screen by sending touches and letting game time pass. start() fixes the
 * shuffles, builds the scene and clears the counters; playUntil() then loops in half-second steps,
 * counting newly opened dialogs, testing the caller's condition, and only then letting answer()
 * make one move. Testing before answering is what lets a shot stop on a dialog before it is
 * closed. The driver keeps a plain pointer to the running table, so that scene must stay alive
 * while the driver is used.
 */
#include "table_driver.h"

#include <cmath>
#include <cstdlib>

#include "engine/gfx/director.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_cache.h"
#include "flow/game_controller.h"
#include "model/card_deck.h"
#include "services/app_service.h"
#include "services/game.h"
#include "shot_registry.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/duplicate_scene.h"
#include "table/player_object.h"
#include "table/result_popup.h"

engine::Node* findButtonWithPicture(engine::Node* node, const char* image) {
    if (!node) return nullptr;
    // Buttons are recognised by their texture: the cache hands out one shared texture per picture,
    // so comparing pointers is enough.
    engine::Texture* texture = engine::TextureCache::instance().addImage(image);
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(node)) {
        if (item->getNormalImage() && item->getNormalImage()->getTexture() == texture) return item;
    }
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = findButtonWithPicture(child, image)) return found;
    }
    return nullptr;
}

GameScene* TableDriver::start(int mode, bool partner, bool complex, std::time_t seed) {
    // The seed is captured by value because the clock function stays installed after start()
    // returns. Clock and rand() are both fixed before the scene is created, so that dealing cannot
    // start from anything else.
    CardDeck::setClock([seed] { return seed; });
    std::srand(7);
    Game::gameMode = mode;
    AppService::partner = partner;
    AppService::complex = complex;
    // Packs the two choices into one number: 0 classic solo, 1 classic partners, 2 complex solo, 3
    // complex partners.
    AppService::mode = (complex ? 2 : 0) + (partner ? 1 : 0);
    engine::Scene* scene = GameScene::createScene(mode);
    if (!scene || scene->getChildren().empty()) return nullptr;
    screen = dynamic_cast<GameScene*>(scene->getChildren().front());
    stage.show(scene);
    contractDialogs = 0;
    scoreSheets = 0;
    // Cleared so that a dialog of the new game is counted even if it happens to get the address of
    // an old one.
    lastContractDialog = nullptr;
    lastSheet = nullptr;
    return screen;
}

void TableDriver::passTime(double seconds, double step) {
    auto& director = engine::Director::instance();
    // Rounds up to whole frames and then shares the time equally: 0.7 s at a step of 0.5 gives 2
    // frames of 0.35 s. The small subtraction keeps rounding noise from adding a frame, and at
    // least one frame is always run.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / step - 1e-9)));
    for (int i = 0; i < frames; ++i) director.stepFrame(seconds / frames);
}

engine::Vec2 TableDriver::worldCentreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void TableDriver::tapNode(const engine::Node* node) {
    const engine::Vec2 at = worldCentreOf(node);
    auto& director = engine::Director::instance();
    // No frame is stepped here; the passTime() in playUntil() lets the tap take effect.
    director.dispatchTouchBegan(at);
    director.dispatchTouchEnded(at);
}

bool TableDriver::userToPlay() const {
    return screen && screen->getController()->awaitsUserCard() && screen->seatToPlay() == 0;
}

bool TableDriver::awaitsUser() const {
    return dialog<engine::Node>() || scoreSheet() || userToPlay();
}

bool TableDriver::playUntil(const std::function<bool()>& reached, double seconds) {
    if (!screen) return false;
    // Nobody looks at the frames on the way: drawing them would take most of the time.
    auto& director = engine::Director::instance();
    director.setDrawEvery(1 << 20);
    // The destructor turns drawing back on for each way out of the function, early returns
    // included.
    struct DrawAgain {
        ~DrawAgain() { engine::Director::instance().setDrawEvery(1); }
    } drawAgain;
    for (double passed = 0; passed < seconds; passed += 0.5) {
        // Count what opened before the check, so a predicate can wait for the n-th of them.
        if (auto* bid = dialog<BidScene>(); bid && bid != lastContractDialog) {
            lastContractDialog = bid;
            ++contractDialogs;
        }
        if (auto* sheet = scoreSheet(); sheet && sheet != lastSheet) {
            lastSheet = sheet;
            ++scoreSheets;
        }
        if (reached()) {
            // Let what is still on its way land and fade in; the state must hold when it has.
            director.setDrawEvery(1);
            stage.settle();
            // Settling lets the game move on, so the condition is tested again; if it no longer
            // holds, play continues with drawing off.
            if (reached()) return true;
            director.setDrawEvery(1 << 20);
        }
        // Checked after the condition, so a caller waiting for the result popup itself still
        // succeeds.
        if (dialog<ResultPopup>()) return false;
        // The result is ignored: false often just means that it is another seat's turn or that
        // cards are still moving.
        answer();
        passTime(0.5);
    }
    return false;
}

bool TableDriver::answer() {
    // The score sheet comes first, then the dialogs, then the cards, so a card is never tapped
    // while one of those is open.
    if (engine::Node* sheet = scoreSheet()) {
        engine::Node* close = findButtonWithPicture(sheet, "Buttons/btn_close.png");
        if (!close) return false;
        tapNode(close);
        return true;
    }
    if (auto* bid = dialog<BidScene>()) {
        // Goes through the contracts in tag order and takes the first whose button exists. Each
        // button sits in its own menu and carries the menu's tag plus a fixed offset.
        for (int tag = BidScene::kKingTag; tag <= BidScene::kComplexTag; ++tag) {
            engine::Node* menu = bid->getChildByTag(tag);
            engine::Node* button = menu ? menu->getChildByTag(tag + BidScene::kButtonTagOffset) : nullptr;
            if (button) {
                tapNode(button);
                return true;
            }
        }
        return false;
    }
    if (auto* doubling = dialog<DuplicateScene>()) {
        if (doubleWhenOffered) {
            for (engine::Node* child : doubling->getChildren()) {
                auto* menu = dynamic_cast<engine::Menu*>(child);
                if (!menu || menu->getChildren().empty()) continue;
                if (auto* toggle = dynamic_cast<engine::MenuItemToggle*>(menu->getChildren().front())) {
                    tapNode(toggle);
                    // Only the first toggle is switched; the dialog is then closed in the same
                    // call.
                    break;
                }
            }
        }
        engine::Node* close = findButtonWithPicture(doubling, "Buttons/btn_close.png");
        if (!close) return false;
        tapNode(close);
        return true;
    }
    PlayerObject* user = screen->getSeat(0);
    if (!user) return false;
    engine::Texture* face = engine::TextureCache::instance().addImage("cards/normal/h2.png");
    // Any card face serves to measure the width. A card's local origin is its centre, so with a
    // width of 100 the tap below lands at x = -50 + 15 = -35.
    const float halfWidth = face ? face->getContentSize().width / 2 : 0;
    // A player taps once the hand has settled, the playable cards standing up.
    for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
        const CardSprite* view = user->getHandCard(slot);
        // One moving card holds back the whole move; the next pass tries again half a second
        // later.
        if (view && view->getNumberOfRunningActions() != 0) return false;
    }
    for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
        CardSprite* view = user->getHandCard(slot);
        // Empty slots and cards that cannot be played now are passed over, so the lowest playable
        // slot is chosen.
        if (!view || !view->isTouchOn() || !view->isTapEnabled()) continue;
        // The left strip of the card, the part of it no neighbour in the fan covers.
        const engine::Vec2 at = view->convertToWorldSpace({-halfWidth + 15, 0});
        auto& director = engine::Director::instance();
        director.dispatchTouchBegan(at);
        director.dispatchTouchEnded(at);
        return true;
    }
    return false;
}
