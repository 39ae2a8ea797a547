/*
 * Shows a yes/no question and runs a stored action only on yes. The opener calls setHost() after
 * create() to say which screen gets control back and what to run. The yes, no and back paths play
 * a sound and end in closeToHost(), which closes the dialog and enables the host again; yes then
 * runs the action.
 */
#include "shell/reset_stats_popup.h"

#include "engine/gfx/button.h"
#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "shell/auth_fail_popup.h"
#include "shell/dialog_host.h"

ResetStatsPopup* ResetStatsPopup::create() {
    return engine::createObject<ResetStatsPopup>();
}

bool ResetStatsPopup::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_s.png", "stats_reset", TitlePlacement::SmallPanel, {1, 2, 3, 3})) return false;
    const float pw = panelSize().width;
    const float ph = panelSize().height;
    if (auto* message =
            engine::Label::createWithTTF(getString4Key("stats_reset_confirm"), getFont(1), 34,
                                         engine::Size(pw - 140, 0), engine::TextHAlignment::Center)) {
        message->setTextColor(engine::Color4B(kGrey, 255));
        message->setPosition(pw / 2, ph / 2 + 10);
        getPanel()->addChild(message, 3, kMessageTag);
    }
    yes_ = createRedButton("r_yes");
    if (yes_) {
        // The last argument picks the side, so the two buttons pass opposite values.
        yes_->setPosition(AuthFailPopup::buttonX(pw, yes_->getContentSize().width, false), ph / 4);
        yes_->addClickEventListener([this](engine::Ref* sender) { menuYesCallback(sender); });
        getPanel()->addChild(yes_, 7);
    }
    no_ = createRedButton("r_no");
    if (no_) {
        no_->setPosition(AuthFailPopup::buttonX(pw, no_->getContentSize().width, true), ph / 4);
        no_->addClickEventListener([this](engine::Ref* sender) { menuNoCallback(sender); });
        getPanel()->addChild(no_, 8);
    }
    engine::KeyListener keys;
    keys.onKeyReleased = [this](engine::KeyCode key) {
        // The Back key takes the same path as the close item.
        if (key == engine::KeyCode::Back) menuBackCallback(this);
    };
    addKeyListener(keys);
    return true;
}

void ResetStatsPopup::setHost(DialogHost* host, std::function<void()> confirmed) {
    host_ = host;
    confirmed_ = std::move(confirmed);
}

void ResetStatsPopup::closeToHost() {
    // Copied first, because close() may destroy the dialog and host_ with it.
    DialogHost* host = host_;
    close();
    if (host) host->setEnabled(true);
}

void ResetStatsPopup::menuYesCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // Moved out of the member so that the action outlives the dialog; an empty one is skipped
    // below.
    std::function<void()> confirmed = std::move(confirmed_);
    closeToHost();
    if (confirmed) confirmed();
}

void ResetStatsPopup::menuNoCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    closeToHost();
}

void ResetStatsPopup::menuBackCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    closeToHost();
}
