/*
 * Lets the user tick the cards to double and sends the chosen set to the game. init() builds the
 * fixed parts, and setDuplicate() then adds a toggle and a caption for each offered card.
 * chosenMask is the one record of the choice: a tap changes a bit in it, and the caption is
 * redrawn from it. Leaving by either button takes the dialog off the table first and then passes
 * the mask to the controller.
 */
#include "table/duplicate_scene.h"

#include <array>
#include <string>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "flow/game_controller.h"
#include "model/card.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "table/deck_sprite.h"
#include "table/table_screen.h"

namespace {

struct DoublingCard {
    int bit;
    const char* off;
    const char* on;
};

// The row is filled in this order, starting from the left, or from the right in Arabic. The bits
// are the ones setDuplicate() tests in its mask and setUserDuplicate() gets back.
constexpr std::array<DoublingCard, 5> kCards{{
    {kKingOfHeartsBit, "game/k_h.png", "game/k_h_s.png"},
    {kHearts, "game/q_h.png", "game/q_h_s.png"},
    {kClubs, "game/q_c.png", "game/q_c_s.png"},
    {kDiamonds, "game/q_d.png", "game/q_d_s.png"},
    {kSpades, "game/q_s.png", "game/q_s_s.png"},
}};

bool arabic() {
    return LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
}

}  // namespace

DuplicateScene* DuplicateScene::create() {
    return engine::createObject<DuplicateScene>();
}

bool DuplicateScene::init() {
    if (!initDialog("DuplicateScene")) return false;
    addPanel("popup/bg_m.png", 1);
    addTitle("double", titleHeight(), 2);
    addCloseItem(20, 2, [this](engine::Ref* sender) { menuBackCallback(sender); });

    // What to do, under the title's rule.
    if (auto* prompt = engine::Label::createWithTTF(getString4Key("tap_to_double"), getFont(2), 30)) {
        prompt->setTextColor(engine::Color4B(59, 59, 59, 255));
        prompt->setPosition(centre.x, panelBottom() + backgroundSize.height - 220);
        addChild(prompt, 2, kPromptTag);
    }
    // The explicit way out, the bright (primary) button of the dialog, at the panel's foot.
    doneButton = engine::Button::create("Buttons/btn_blue.png", "Buttons/btn_blue_s.png");
    if (doneButton) {
        doneButton->setTitle(getString4Key("r_done"), getFont(0), 45, engine::Color3B::white());
        doneButton->setPosition(centre.x, panelBottom() + 75);
        doneButton->addClickEventListener([this](engine::Ref* sender) { menuBackCallback(sender); });
        addChild(doneButton, 2);
    }

    chosenMask = 0;
    ENGINE_LOG_DEBUG(" Call DuplicateScene::init()");
    return true;
}

void DuplicateScene::setDuplicate(int mask) {
    int n = 0;
    for (const auto& card : kCards) n += (mask & card.bit) != 0 ? 1 : 0;
    // A mask with none of the known bits adds no toggles, and n must not be zero in the division
    // below.
    if (n == 0) return;

    // The row is spread over 750 units at most, never closer than 150 between centres; the spare
    // room is shared out in whole units. Arabic reads it from the right.
    const int spare = (750 - 150 * n) / n;
    // Three cards: spare is (750 - 450) / 3 = 100, so the step is 250. Five cards leave no spare
    // room and stand 150 apart. In Arabic the step is negative, which also turns the starting x
    // below to the other side.
    const float step = (static_cast<float>(spare) + 150.0f) * (arabic() ? -1.0f : 1.0f);
    // Centres the row on zero: three cards at step 250 stand at -250, 0 and 250.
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
            // A card without pictures leaves its place empty, so the others stay where the step
            // puts them.
            x += step;
            continue;
        }
        const int bit = card.bit;
        auto* toggle = engine::MenuItemToggle::createWithCallback(
            [this, bit](engine::Ref* sender) {
                menuDupCallback(static_cast<engine::MenuItemToggle*>(sender), bit);
            },
            {off, on});
        // The index follows the order of the item list above: 0 is the plain picture, 1 the
        // doubled one, as menuDupCallback() reads it.
        toggle->setSelectedIndex(0);
        toggle->setPosition(x, kRowOffsetY);
        auto* menu = engine::Menu::create(toggle);
        // The menu sits at the window centre, so the toggle's position is an offset from there.
        // The caption is a child of the dialog itself and has to add the centre on its own.
        menu->setPosition(window.width / 2, window.height / 2);
        addChild(menu, 1);
        auto* caption = engine::Label::createWithTTF("", getFont(2), 26);
        if (caption) {
            caption->setPosition(window.width / 2 + x, window.height / 2 + kRowOffsetY - kCaptionBelowRow);
            addChild(caption, 2);
        }
        cardButtons.push_back({bit, toggle, caption});
        showState(cardButtons.back());
        x += step;
    }
}

// Reads chosenMask and not the toggle, so the mask has to be updated before this is called.
void DuplicateScene::showState(const CardButton& card) const {
    if (!card.caption) return;
    const bool on = (chosenMask & card.bit) != 0;
    card.caption->setString(getString4Key(on ? "double_on" : "double_off"));
    card.caption->setTextColor(on ? kOnColour : kOffColour);
}

engine::Node* DuplicateScene::getCardButton(int bit) const {
    for (const CardButton& card : cardButtons) {
        if (card.bit == bit) return card.toggle;
    }
    return nullptr;
}

engine::Label* DuplicateScene::getCardCaption(int bit) const {
    for (const CardButton& card : cardButtons) {
        if (card.bit == bit) return card.caption;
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
    for (const CardButton& card : cardButtons) {
        if (card.bit == bit) showState(card);
    }
}

void DuplicateScene::menuBackCallback(engine::Ref* /*sender*/) {
    // The mask is copied first because leaveScreen() can end the dialog's life; from there on only
    // locals are used.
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
