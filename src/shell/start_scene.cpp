/*
 * Builds the splash layer and drives it from a scheduled tick. init places the pictures one by
 * one, each optional, so a picture that fails to load leaves only a gap, and then starts the
 * timer. onStart counts in ticks_, finds the bar by its tag and at the end hands over to the menu
 * scene.
 */
#include "shell/start_scene.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/loading_bar.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "services/language_manager.h"
#include "shell/menu_scene.h"
#include "table/screen_transition.h"

engine::Scene* StartScene::createScene() {
    return ScreenTransition::sceneWith(StartScene::create());
}

StartScene* StartScene::create() {
    return engine::createObject<StartScene>();
}

bool StartScene::init() {
    if (!Layer::init()) return false;
    auto& director = engine::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;

    engine::Size imageSize;
    if (auto* background = engine::Sprite::create("bg_back.png")) {
        imageSize = background->getContentSize();
        // Each axis is scaled by itself to 1280 by 800 units, so a 640 by 400 picture doubles, and
        // one of another shape is stretched rather than cropped.
        background->setScale(1280.0f / imageSize.width, 800.0f / imageSize.height);
        background->setPosition(origin_.x + w / 2, origin_.y + h / 2);
        addChild(background, 0);
    }
    ENGINE_LOG_INFO("visibleSize(%f, %f), imgSize(%f, %f), org(%f, %f)", static_cast<double>(w),
                    static_cast<double>(h), static_cast<double>(imageSize.width),
                    static_cast<double>(imageSize.height), static_cast<double>(origin_.x),
                    static_cast<double>(origin_.y));

    char logoName[32];
    // The fixed parts take 9 of the 31 usable characters, which leaves 22 for the language code;
    // snprintf cuts off a longer one.
    std::snprintf(logoName, sizeof logoName, "logo_%s.png", LanguageManager::getCurrentLanguageCode());
    if (auto* logo = engine::Sprite::create(logoName)) {
        logo->setPosition(origin_.x + w / 2, origin_.y + h / 2 + h / 40);
        addChild(logo, 1);
    }
    if (auto* frame = engine::Sprite::create("progress_bg.png")) {
        frame->setPosition(w / 2, origin_.y + h / 5.6f);
        addChild(frame, 2);
    }
    if (auto* bar = engine::LoadingBar::create("progress_status.png", 0)) {
        bar->setPosition(w / 2, origin_.y + h / 5.6f);
        addChild(bar, 3, kProgressBarTag);
    }

    ticks_ = 0;
    schedule(&StartScene::onStart, 0.01f);
    return true;
}

void StartScene::onStart(float) {
    // Tested before counting: calls 1 to 100 bring the bar to 100, and call 101 opens the menu.
    // The timer stops first, so no later tick can start a second fade.
    if (ticks_ == kLastTick) {
        unscheduleAllCallbacks();
        ScreenTransition::fadeTo(MenuScene::createScene());
        return;
    }
    ++ticks_;
    // The bar is missing if its picture failed to load; the ticks still count, so the menu opens
    // all the same.
    if (auto* bar = getChildByTag<engine::LoadingBar>(kProgressBarTag))
        bar->setPercent(static_cast<float>(ticks_));
}
