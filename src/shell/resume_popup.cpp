/*
 * Asks whether to take up the unfinished game and passes the answer to ResumeOffer. The resume
 * button turns the held game into a table scene and fades to it; the new-game button and the close
 * item both discard the offer. ResumeOffer should hold a pending game when this opens, since
 * resume() gives null without one.
 */
#include "shell/resume_popup.h"

#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "shell/auth_fail_popup.h"
#include "shell/resume_offer.h"
#include "table/screen_transition.h"

ResumePopup* ResumePopup::create() {
    return engine::createObject<ResumePopup>();
}

bool ResumePopup::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_s.png", "resume_title", TitlePlacement::SmallPanel, {1, 2, 3, 3})) return false;
    const float pw = panelSize().width;
    const float ph = panelSize().height;
    if (auto* message = createLabel(getString4Key("resume_text"), 2, 40, kBlue)) {
        // The message is a child of the dialog and is placed from panelBottom(), while the buttons
        // below are children of the panel and use its own coordinates.
        message->setPosition(centre_.x, panelBottom() + ph / 2 - 10);
        addChild(message, 3, kMessageTag);
    }
    // The confirming button comes first in the reading order: on the left, on the right in Arabic.
    const bool rightToLeft = LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
    resume_ = createRedButton("r_resume");
    if (resume_) {
        resume_->setPosition(AuthFailPopup::buttonX(pw, resume_->getContentSize().width, rightToLeft),
                             ph / 4);
        resume_->addClickEventListener([this](engine::Ref* sender) { menuResumeCallback(sender); });
        getPanel()->addChild(resume_, 7);
    }
    newGame_ = createRedButton("r_new_game");
    if (newGame_) {
        newGame_->setPosition(AuthFailPopup::buttonX(pw, newGame_->getContentSize().width, !rightToLeft),
                              ph / 4);
        newGame_->addClickEventListener([this](engine::Ref* sender) { menuNewGameCallback(sender); });
        getPanel()->addChild(newGame_, 8);
    }
    return true;
}

void ResumePopup::menuResumeCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // The scene is kept in a local, so nothing of the dialog is needed after close().
    engine::Scene* table = ResumeOffer::resume();
    close();
    ScreenTransition::fadeTo(table);
}

void ResumePopup::menuNewGameCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    ResumeOffer::discard();
    close();
}

// Closing counts as an answer, so the game is archived rather than left pending.
void ResumePopup::menuBackCallback(engine::Ref* sender) {
    menuNewGameCallback(sender);
}
