// The help page: frame without dimming, the scrolling text's measures and the back key.

#include "shell/help_scene.h"

#include <algorithm>

#include "engine/gfx/label.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scroll_view.h"
#include "services/language_manager.h"
#include "shell/menu_scene.h"
#include "shell_test_support.h"

namespace shell_test {
namespace {

class HelpSceneTest : public ShellTest {};

TEST_F(HelpSceneTest, LaysOutPanelTitleCloseAndTheScrollingText) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        MenuScene* menu = show(MenuScene::create());
        menu->showHelp();
        HelpScene* help = findChild<HelpScene>(menu);
        ASSERT_NE(help, nullptr);
        std::vector<engine::LayerColor*> layers;
        collectChildren(help, layers);
        EXPECT_TRUE(layers.empty()) << "the help page has no dimming layer";
        const engine::Size panel = imageSize("popup/bg_l.png");
        const engine::Size close = imageSize("Buttons/btn_close.png");
        const float left = (1280 - panel.width) / 2, bottom = (800 - panel.height) / 2;
        const engine::Label* text = help->getTextLabel();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), getString4Key("help_content"));
        EXPECT_EQ(text->getFontFile(), getFont(1));
        EXPECT_EQ(text->getDimensions().width, 800);
        EXPECT_EQ(text->getHorizontalAlignment(), engine::TextHAlignment::Left);
        const engine::Size label = text->getContentSize();
        EXPECT_GT(label.height, 450) << "the rules are longer than one view";
        const engine::ScrollView* scroll = help->getScrollView();
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->getContentSize(), engine::Size(label.width + 60, 450));
        // The content is the text's size; the view widens it to its own width.
        const engine::Size inner = scroll->getInnerContainerSize();
        EXPECT_EQ(inner, engine::Size(label.width + 60, label.height + 40));
        EXPECT_TRUE(scroll->isTouchEnabled());
        expectLayout({
            {"panel", help->getPanel(), {640, 400}, 0},
            {"title", help->getChildByTag(MenuDialog::kTitleTag), {640, bottom + panel.height * 6 / 7}, 2},
            {"close menu", help->getCloseItem()->getParent(), {0, 0}, 1},
            {"close item",
             help->getCloseItem(),
             {left + panel.width - close.width / 2 - 20, bottom + panel.height - close.height / 2 - 20},
             0},
            {"scroll view", scroll, {640 - label.width / 2, 100}, 1},
            {"text", text, {inner.width / 2, (label.height + 40) / 2 + 20}, 0},
        });
    }
}

TEST_F(HelpSceneTest, DraggingScrollsTheRulesWithinTheirLength) {
    MenuScene* menu = show(MenuScene::create());
    menu->showHelp();
    HelpScene* help = findChild<HelpScene>(menu);
    ASSERT_NE(help, nullptr);
    engine::ScrollView* scroll = help->getScrollView();
    EXPECT_FLOAT_EQ(scroll->getScrolledFraction(), 0);
    director().dispatchTouchBegan({640, 200});
    director().dispatchTouchMoved({640, 450});
    director().dispatchTouchEnded({640, 450});
    step();
    EXPECT_GT(scroll->getScrolledFraction(), 0);
    EXPECT_EQ(findChild<HelpScene>(menu), help) << "a drag does not close the page";
}

}  // namespace
}  // namespace shell_test
