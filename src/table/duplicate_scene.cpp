#include "table/duplicate_scene.h"

#include <array>
#include <string>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "flow/game_controller.h"
#include "model/card.h"
#include "services/app_service.h"
#include "table/deck_sprite.h"
#include "table/table_screen.h"

namespace {

struct DoublingCard {
    int bit;
    const char* off;
    const char* on;
};

constexpr std::array<DoublingCard, 5> kCards{{
    {kKingOfHeartsBit, "game/k_h.png", "game/k_h_s.png"},
    {kHearts, "game/q_h.png", "game/q_h_s.png"},
    {kClubs, "game/q_c.png", "game/q_c_s.png"},
    {kDiamonds, "game/q_d.png", "game/q_d_s.png"},
    {kSpades, "game/q_s.png", "game/q_s_s.png"},
}};

}  // namespace

DuplicateScene* DuplicateScene::create() {
    return engine::createObject<DuplicateScene>();
}

bool DuplicateScene::init() {
    if (!initDialog("DuplicateScene")) return false;
    addPanel("popup/bg_s.png", 1);
    addTitle("double", titleHeight(), 2);
    addCloseItem(20, 2, [this](engine::Ref* sender) { menuBackCallback(sender); });

    chosenMask = 0;
    ENGINE_LOG_DEBUG(" Call DuplicateScene::init()");
    return true;
}

void DuplicateScene::setDuplicate(int mask) {
    int n = 0;
    for (const auto& card : kCards) n += (mask & card.bit) != 0 ? 1 : 0;
    if (n == 0) return;

    // The row is spread over 750 units at most, never closer than 150 between centres; the spare
    // room is shared out in whole units.
    const int spare = (750 - 150 * n) / n;
    const float step = static_cast<float>(spare) + 150.0f;
    float x = -step * static_cast<float>(n - 1) / 2;
    const engine::Size window = engine::Director::instance().getWinSize();
    for (const auto& card : kCards) {
        if ((mask & card.bit) == 0) continue;
        const std::string offPicture = DeckSprite::pictureFor(card.off);
        const std::string onPicture = DeckSprite::pictureFor(card.on);
        auto* off = engine::MenuItemImage::create(offPicture, offPicture);
        auto* on = engine::MenuItemImage::create(onPicture, onPicture);
        if (!off || !on) {
            ENGINE_LOG_ERROR("DuplicateScene: no pictures for doubling card %d", card.bit);
            x += step;
            continue;
        }
        const int bit = card.bit;
        auto* toggle = engine::MenuItemToggle::createWithCallback(
            [this, bit](engine::Ref* sender) {
                menuDupCallback(static_cast<engine::MenuItemToggle*>(sender), bit);
            },
            {off, on});
        toggle->setSelectedIndex(0);
        toggle->setPosition(x, kRowOffsetY);
        cardButtons.emplace_back(bit, toggle);
        auto* menu = engine::Menu::create(toggle);
        menu->setPosition(window.width / 2, window.height / 2);
        addChild(menu, 1);
        x += step;
    }
}

engine::Node* DuplicateScene::getCardButton(int bit) const {
    for (const auto& [cardBit, button] : cardButtons) {
        if (cardBit == bit) return button;
    }
    return nullptr;
}

void DuplicateScene::menuDupCallback(engine::MenuItemToggle* toggle, int bit) {
    playEffect("sounds/button.mp3");
    if (!toggle) return;
    if (toggle->getSelectedIndex() == 1) {
        chosenMask |= bit;
    } else {
        chosenMask &= ~bit;
    }
}

void DuplicateScene::menuBackCallback(engine::Ref* /*sender*/) {
    const int chosen = chosenMask;
    const Leaving closing = leaveScreen();
    TableScreen* table = closing.screen;
    if (!table) {
        ENGINE_LOG_ERROR("DuplicateScene: no table screen to send doubling %d to", chosen);
        return;
    }
    table->setEnabled(true);
    if (GameController* controller = table->getController()) {
        controller->setUserDuplicate(chosen);
    } else {
        ENGINE_LOG_ERROR("DuplicateScene: the table screen has no game for doubling %d", chosen);
    }
}
