/*
 * Draws a menu item as a filled plate with a title, coloured by whether it is enabled, chosen and
 * pressed. setChosen and the overrides of the base class's state changes store the new state and
 * then call showState, which works out the colours afresh, so the order of the changes does not
 * matter.
 */
#include "shell/stats_button.h"

#include "engine/gfx/label.h"
#include "shell/stats_plate.h"

namespace {
constexpr engine::Color3B kBlue{10, 92, 168};  // 4.5 : 1 and more, on the light button and under white
constexpr engine::Color4B kIdle{250, 250, 252, 235};
constexpr engine::Color4B kIdlePressed{200, 210, 225, 245};
constexpr engine::Color4B kChosen{15, 115, 195, 255};
constexpr engine::Color4B kChosenPressed{10, 80, 140, 255};
constexpr engine::Color4B kDisabled{180, 184, 190, 200};
}  // namespace

StatsButton* StatsButton::create(const std::string& title, const engine::Size& size, Callback callback,
                                 float fontSize) {
    auto* button = new StatsButton();
    if (!button->initWithTitle(title, size, std::move(callback), fontSize)) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool StatsButton::initWithTitle(const std::string& title, const engine::Size& size, Callback callback,
                                float fontSize) {
    if (!MenuItem::init()) return false;
    setContentSize(size);
    setCallback(std::move(callback));
    plate_ = StatsPlate::create(size, kIdle);
    if (!plate_) return false;
    addChild(plate_);
    // An empty title leaves title_ null; the rows of recent games use this and lay their own texts
    // on the plate.
    if (!title.empty()) {
        title_ = plate_->addText(title, 0, fontSize, kBlue, {size.width / 2, size.height / 2},
                                 engine::TextHAlignment::Center);
    }
    showState();
    return true;
}

void StatsButton::setChosen(bool chosen) {
    chosen_ = chosen;
    showState();
}

void StatsButton::selected() {
    // The base goes first, because showState reads isSelected() from it.
    MenuItem::selected();
    showState();
}

void StatsButton::unselected() {
    MenuItem::unselected();
    showState();
}

void StatsButton::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

void StatsButton::showState() {
    // Covers a state change that arrives before initWithTitle has made the plate.
    if (!plate_) return;
    // Disabled outranks chosen, and chosen outranks idle. The title follows chosen_ alone, so a
    // button both chosen and disabled is grey with a white title.
    if (!isEnabled()) {
        plate_->setFill(kDisabled);
    } else if (chosen_) {
        plate_->setFill(isSelected() ? kChosenPressed : kChosen);
    } else {
        plate_->setFill(isSelected() ? kIdlePressed : kIdle);
    }
    if (title_) {
        title_->setTextColor(engine::Color4B(chosen_ ? engine::Color3B::white() : kBlue, 255));
    }
}
