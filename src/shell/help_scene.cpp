#include "shell/help_scene.h"

#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/scroll_view.h"
#include "services/app_service.h"
#include "services/language_manager.h"

HelpScene* HelpScene::create() {
    return engine::createObject<HelpScene>();
}

bool HelpScene::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_l.png", "help", TitlePlacement::LargePanel, {-1, 0, 2, 1})) return false;

    text_ = engine::Label::createWithTTF(getString4Key("help_content"), getFont(1), 30, engine::Size(800, 0),
                                         engine::TextHAlignment::Left);
    if (text_) {
        text_->setTextColor(engine::Color4B(kGrey, 255));
        const engine::Size label = text_->getContentSize();
        scroll_ = engine::ScrollView::create();
        scroll_->setContentSize({label.width + 60, 450});
        scroll_->setInnerContainerSize({label.width, label.height + 40});
        scroll_->setTouchEnabled(true);
        scroll_->setPosition(visibleSize_.width / 2 - label.width / 2, origin_.y + 100);
        // The container is never narrower than the view, so the text is centred in what it got.
        text_->setPosition(scroll_->getInnerContainerSize().width / 2, (label.height + 40) / 2 + 20);
        scroll_->addChild(text_, 0);
        addChild(scroll_, 1);
    }
    return true;
}
