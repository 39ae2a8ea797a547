#include "table/result_popup.h"

#include <string>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "flow/game_controller.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "table/final_standings.h"
#include "table/screen_transition.h"
#include "table/table_screen.h"

namespace {

engine::Button* titledButton(const char* normal, const char* pressed, const char* titleKey) {
    auto* button = engine::Button::create(normal, pressed);
    if (!button) return nullptr;
    button->setTitle(getString4Key(titleKey), getFont(0), 45, engine::Color3B::white());
    button->setTouchEnabled(true);
    return button;
}

bool arabic() {
    return LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
}

// A language text with {0} and {1} replaced by the values.
std::string fillIn(std::string text, const std::string& first, const std::string& second = "") {
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", second}}) {
        const auto at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

// The seat's name as the table shows it.
const char* seatKey(int seat) {
    static constexpr const char* kKeys[] = {"you", "player1", "player2", "player3"};
    return seat >= 0 && seat < 4 ? kKeys[seat] : "you";
}

// The panel's layout, in units from its bottom left corner.
constexpr float kRibbonY = 350;    // the centre of the ribbon the picture draws
constexpr float kFirstRowY = 280;  // the centre of the first row of the standings
constexpr float kPlaceX = 120;     // the centre of the place column
constexpr float kNameX = 170;      // where names start
constexpr float kTotalX = 560;     // where totals end
constexpr float kButtonRowY = 75;  // the centre of the button row
constexpr float kButtonGap = 24;
constexpr float kPictureX = 110;  // the centre of the result's picture

}  // namespace

ResultPopup* ResultPopup::create() {
    return engine::createObject<ResultPopup>();
}

bool ResultPopup::init() {
    if (!initDialog("ResultPopup")) return false;
    auto* background = addPanel("popup/bg_result.png", 2);
    // The result picture's corner is cut away: its close item stands further in.
    addCloseItem(95, 2, [this](engine::Ref* sender) { menuBackCallback(sender); });

    continueButton = titledButton("Buttons/btn_continue.png", "Buttons/btn_continue_s.png", "r_continue");
    if (continueButton) {
        continueButton->addClickEventListener([this](engine::Ref* sender) { menuContinueCallback(sender); });
        addRowButton(continueButton);
    }
    // Review, the second choice: the quiet button beside continue.
    reviewButton = engine::Button::create("Buttons/btn_plain.png", "Buttons/btn_plain_s.png");
    if (reviewButton) {
        reviewButton->setTitle(getString4Key("r_review"), getFont(0), 45, engine::Color3B(59, 59, 59));
        reviewButton->addClickEventListener([this](engine::Ref* sender) { menuReviewCallback(sender); });
        addRowButton(reviewButton);
    }
    // The share button lives inside the background, in its own coordinates, hidden.
    engine::Node* holder = background ? static_cast<engine::Node*>(background) : this;
    const engine::Vec2 offset = background ? engine::Vec2(0, 0) : engine::Vec2(panelLeft(), panelBottom());
    shareButton = titledButton("Buttons/btn_share.png", "Buttons/btn_share_s.png", "r_share");
    if (shareButton) {
        shareButton->addClickEventListener([this](engine::Ref* sender) { menuShareCallback(sender); });
        shareButton->setPosition(offset + engine::Vec2(backgroundSize.width / 2, backgroundSize.height / 4));
        shareButton->setVisible(false);
        holder->addChild(shareButton, 8);
    }

    ENGINE_LOG_DEBUG(" Call ResultPopup::init()");
    return true;
}

void ResultPopup::addRowButton(engine::Button* button) {
    if (!button) return;
    rowButtons.push_back(button);
    if (!button->getParent()) addChild(button, 7);
    layOutButtonRow();
}

void ResultPopup::layOutButtonRow() {
    float width = 0;
    for (const engine::Button* button : rowButtons) width += button->getContentSize().width;
    width += kButtonGap * static_cast<float>(rowButtons.empty() ? 0 : rowButtons.size() - 1);
    const float side = arabic() ? -1.0f : 1.0f;
    float x = centre.x - side * width / 2;
    for (engine::Button* button : rowButtons) {
        const float w = button->getContentSize().width;
        button->setPosition(x + side * w / 2, panelBottom() + kButtonRowY);
        x += side * (w + kButtonGap);
    }
}

void ResultPopup::viewResult(bool win, int /*wins*/, int /*losses*/) {
    const float left = panelLeft();
    const float bottom = panelBottom();
    if (auto* result =
            engine::Label::createWithTTF(getString4Key(win ? "you_win" : "you_lose"), getFont(0), 60)) {
        result->setTextColor(kTitleColour);
        result->setPosition(centre.x, centre.y + visibleSize.height / 4);
        addChild(result, 3, kResultTag);
    }
    // A gold cup for a win, a grey one knocked over for a loss, on the side of the title away from
    // the close item.
    resultPicture = engine::Sprite::create(win ? "popup/result_win.png" : "popup/result_lose.png");
    if (resultPicture) {
        resultPicture->setPosition(left + kPictureX, centre.y + visibleSize.height / 4 - 6);
        addChild(resultPicture, 3);
    }
    // What the result means: the points a ranked game won or lost and the new total; a training
    // game has none at stake.
    // The stake comes back on a win and is lost once more on a loss: + or - the stake, signed the way
    // the language writes numbers (a right-to-left mark first in Arabic, as for the minus).
    const int stake = Game::gameMode;
    const std::string change =
        win ? std::string(arabic() ? "\xE2\x80\x8F+" : "+") + localNumber(stake) : localNumber(-stake);
    const std::string meaning =
        stake == 0 ? getString4Key("result_training")
                   : fillIn(getString4Key("result_points"), change, localNumber(Game::points));
    meaningLine = engine::Label::createWithTTF(meaning, getFont(2), 34);
    if (meaningLine) {
        meaningLine->setTextColor(engine::Color4B(255, 255, 255, 255));
        meaningLine->setPosition(centre.x, bottom + kRibbonY);
        addChild(meaningLine, 3);
    }
    addStandings();
}

void ResultPopup::addStandings() {
    GameController* controller = screen ? screen->getController() : nullptr;
    if (!controller || !controller->getGameResult()) {
        ENGINE_LOG_ERROR("ResultPopup: no game to show the standings of");
        return;
    }
    const bool partners = controller->isPartnerMode();
    const std::vector<Standing> standings = finalStandings(*controller->getGameResult(), partners);
    const bool rtl = arabic();
    const float left = panelLeft();
    const float width = backgroundSize.width;
    // Arabic mirrors the columns: the place on the right, the totals on the left.
    const auto at = [&](float x) { return left + (rtl ? width - x : x); };
    // Four rows solo; the two of partners stand in the middle of the same block.
    const float firstY = panelBottom() + kFirstRowY - kRowStep * static_cast<float>(4 - standings.size()) / 2;
    float y = firstY;
    for (const Standing& standing : standings) {
        if (standing.user) {
            // A row tall, a little above the row's centre, where the letters' ink lies (Arabic's marks
            // above the letters included).
            if (auto* band = engine::LayerColor::create(kUserBand, kTotalX - kPlaceX + 60, kRowStep)) {
                band->setPosition(at(rtl ? kTotalX + 20 : kPlaceX - 40), y - kRowStep / 2 + 2);
                addChild(band, 3);
            }
        }
        Row row{nullptr, nullptr, nullptr, standing.user};
        const std::string name = partners ? getString4Key(standing.seat == 0 ? "us" : "them")
                                          : getString4Key(seatKey(standing.seat));
        row.place = engine::Label::createWithTTF(localNumber(standing.place), getFont(2), 30);
        row.name = engine::Label::createWithTTF(name, getFont(2), 30);
        row.total = engine::Label::createWithTTF(localNumber(standing.total), getFont(2), 30);
        if (!row.place || !row.name || !row.total) continue;
        for (engine::Label* label : {row.place, row.name, row.total}) {
            label->setTextColor(label == row.place ? kPlaceColour : kRowColour);
            addChild(label, 4);
        }
        const float nameWidth = row.name->getContentSize().width;
        const float totalWidth = row.total->getContentSize().width;
        row.place->setPosition(at(kPlaceX), y);
        row.name->setPosition(at(kNameX) + (rtl ? -nameWidth / 2 : nameWidth / 2), y);
        row.total->setPosition(at(kTotalX) + (rtl ? totalWidth / 2 : -totalWidth / 2), y);
        rows.push_back(row);
        y -= kRowStep;
    }
}

void ResultPopup::menuBackCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    const Leaving closing = leaveScreen();
    TableScreen* table = closing.screen;
    if (table) {
        table->backMainMenu();
    } else {
        ENGINE_LOG_ERROR("ResultPopup: no table screen to leave");
    }
}

void ResultPopup::menuContinueCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    const Leaving closing = leaveScreen();
    TableScreen* table = closing.screen;
    if (!table) {
        ENGINE_LOG_ERROR("ResultPopup: no table screen to start the next game from");
        return;
    }
    engine::Scene* next = table->createGameScene(Game::gameMode);
    if (!next) {
        // Without a new table the user would be left on a disabled one; take him to the menu.
        ENGINE_LOG_ERROR("ResultPopup: the next game could not be built, back to the main menu");
        table->backMainMenu();
        return;
    }
    ScreenTransition::fadeTo(next);
}

void ResultPopup::menuReviewCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    engine::Scene* review = screen ? screen->createReviewScene() : nullptr;
    if (!review) {
        ENGINE_LOG_ERROR("ResultPopup: the game just played has no record to review");
        return;
    }
    const Leaving closing = leaveScreen();
    ScreenTransition::fadeTo(review);
}

void ResultPopup::menuShareCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    if (screen) screen->setEnabled(true);
    Firebase::postStatus();
}
