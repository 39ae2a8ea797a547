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

// Checks how the rules text is cut into blocks, how the page lays those blocks out in each
// language, and that a drag scrolls them. The page is opened through the menu's showHelp and then
// looked up among the menu's children. Blocks and labels run in parallel, so the layout test walks
// both by one index.
class HelpSceneTest : public ShellTest {};

// The splitting works on a plain string and needs no scene, so this test does without the fixture.
TEST(HelpRules, BlocksSplitIntoHeadingsAndParagraphs) {
    using Block = HelpScene::Block;
    const std::string rules =
        "HOW TO PLAY\n\nFour players, one deck.\n\nKINGDOMS\nA game has four.\nEach has five.\n\n\n"
        "Keys:\nTab moves.\n\nWINNING";
    // One or more blank lines end a block, while a single line break stays inside it. The blocks
    // in capitals come out as headings; "Keys:" does not, though it stands at the head of its
    // block. The last block counts without a line break after it.
    EXPECT_EQ(HelpScene::splitRules(rules), (std::vector<Block>{{"HOW TO PLAY", true},
                                                                {"Four players, one deck.", false},
                                                                {"KINGDOMS", true},
                                                                {"A game has four.\nEach has five.", false},
                                                                {"Keys:\nTab moves.", false},
                                                                {"WINNING", true}}));
    // No text gives no blocks, not one empty block.
    EXPECT_TRUE(HelpScene::splitRules("").empty());
}

TEST_F(HelpSceneTest, HeadingsStandOutAndParagraphsFollowTheLanguagesSide) {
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
        // The lower left corner of a panel centred in a window of 1280 by 800: one 1000 wide would
        // start at 140.
        const float left = (1280 - panel.width) / 2, bottom = (800 - panel.height) / 2;
        // Each row gives a name, a node, its position and its depth. The close item's position is
        // relative to its menu, but the menu stands at the origin, so window coordinates serve for
        // both. Its centre lies half its own size and 20 more in from the panel's upper right
        // corner.
        expectLayout({
            {"panel", help->getPanel(), {640, 400}, 0},
            {"title", help->getChildByTag(MenuDialog::kTitleTag), {640, bottom + panel.height * 6 / 7}, 2},
            {"close menu", help->getCloseItem()->getParent(), {0, 0}, 1},
            {"close item",
             help->getCloseItem(),
             {left + panel.width - close.width / 2 - 20, bottom + panel.height - close.height / 2 - 20},
             0},
        });

        const auto& blocks = help->getBlocks();
        const auto& labels = help->getBlockLabels();
        // This must hold before the loop below, which reads blocks[i] for every label.
        ASSERT_EQ(labels.size(), blocks.size());
        int headings = 0;
        for (const auto& block : blocks) headings += block.heading ? 1 : 0;
        EXPECT_GE(headings, 8) << "every part of the rules has its heading";
        const engine::ScrollView* scroll = help->getScrollView();
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(scroll->isTouchEnabled());
        const engine::Size inner = scroll->getInnerContainerSize();
        EXPECT_GT(inner.height, scroll->getContentSize().height) << "the rules are longer than one view";
        // Top to bottom inside the scrolling content, one under the other, none overlapping.
        float above = inner.height;
        const auto side = language == 1 ? engine::TextHAlignment::Right : engine::TextHAlignment::Left;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(blocks[i].text.substr(0, 20));
            const engine::Label* label = labels[i];
            EXPECT_EQ(label->getString(), blocks[i].text);
            const engine::Rect box = label->getBoundingBox();
            // Heights grow upwards, so a label's top may not pass the bottom of the one before it:
            // after a box from 900 down to 860, the next must begin at 860 or lower. The first is
            // held against the top of the whole content.
            EXPECT_LE(box.maxY(), above);
            EXPECT_GE(box.minX(), 0);
            EXPECT_LE(box.maxX(), inner.width);
            above = box.minY();
            EXPECT_EQ(label->getHorizontalAlignment(), side);
            if (blocks[i].heading) {
                EXPECT_EQ(label->getFontFile(), getFont(3)) << "headings in the heavier face";
                EXPECT_GT(label->getFontSize(), HelpScene::kBodySize);
                // Only a difference from this grey is asked for, so the heading colour can change
                // without touching the test.
                EXPECT_NE(label->getTextColor(), engine::Color4B(59, 59, 59, 255))
                    << "headings in their own colour";
            } else {
                EXPECT_EQ(label->getFontFile(), getFont(1));
                EXPECT_EQ(label->getLineSpacing(), HelpScene::kLineSpacing);
            }
        }
        // After the loop this is the bottom of the last label. Below 0 it would lie outside the
        // scrolling content, where no drag could bring it fully into view.
        EXPECT_GE(above, 0);
    }
}

TEST_F(HelpSceneTest, DraggingScrollsTheRulesWithinTheirLength) {
    MenuScene* menu = show(MenuScene::create());
    menu->showHelp();
    HelpScene* help = findChild<HelpScene>(menu);
    ASSERT_NE(help, nullptr);
    engine::ScrollView* scroll = help->getScrollView();
    EXPECT_FLOAT_EQ(scroll->getScrolledFraction(), 0);
    // The finger moves up by 250 units, which pulls the content up with it and brings later lines
    // into view, so the fraction grows from 0 at the top.
    director().dispatchTouchBegan({640, 200});
    director().dispatchTouchMoved({640, 450});
    director().dispatchTouchEnded({640, 450});
    step();
    EXPECT_GT(scroll->getScrolledFraction(), 0);
    // The page is looked up again and only its address compared, because the old pointer would be
    // dangling if the drag had closed it.
    EXPECT_EQ(findChild<HelpScene>(menu), help) << "a drag does not close the page";
}

}  // namespace
}  // namespace shell_test
