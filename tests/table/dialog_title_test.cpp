// Every dialog of the table: its title, in both languages, stands wholly above the rule line its
// panel draws under it, and inside the panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/gfx/director.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/sprite.h"
#include "services/game.h"
#include "support/title_rule.h"
#include "table/bid_scene.h"
#include "table/close_popup.h"
#include "table/duplicate_scene.h"
#include "table/result_scene.h"
#include "table/table_dialog.h"
#include "table/table_test_support.h"

namespace {

// Checks each dialog's title by what is drawn, not by its label box. A case opens its dialog,
// which the test puts on an empty scene and captures twice, first with the title and then with it
// hidden. The rule line is looked for in the picture without the title, and the title's lowest ink
// comes from comparing the two. The top is checked against the tallest sprite among the dialog's
// children.
struct TitleCase {
    const char* name;
    int language;
    std::function<TableDialog*()> open;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TitleCase;
// failures then print the name instead of raw bytes.
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

class DialogTitleTest : public TableTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(DialogTitleTest, TitleStandsClearAboveThePanelsRule) {
    useLanguage(GetParam().language);
    Game::gameMode = 10;
    RecordingTableScreen table;
    auto* host = engine::Layer::create();
    showOnEmptyScene(host);
    TableDialog* dialog = GetParam().open();
    ASSERT_NE(dialog, nullptr);
    dialog->setScreen(&table);
    host->addChild(dialog, 2000);
    // The cast gives null for the other dialogs, so just the score sheet is filled.
    if (auto* sheet = dynamic_cast<ResultScene*>(dialog)) sheet->viewResult(1);
    auto* title = dialog->getChildByTag<engine::Label>(TableDialog::kTitleTag);
    ASSERT_NE(title, nullptr);
    ASSERT_GT(title->getTextSize().height, 0);

    auto& director = engine::Director::instance();
    const engine::Size design = director.getDesignSize();
    // A frame is stepped before each capture, so that the picture shows the title's current
    // visibility.
    director.stepFrame();
    const engine::FrameImage with = director.captureFrame();
    title->setVisible(false);
    director.stepFrame();
    const engine::FrameImage without = director.captureFrame();
    const float rule = test::ruleTopBelow(without, design, title->getPosition(), 200);
    ASSERT_FALSE(std::isnan(rule)) << "no rule line below the title";
    const float ink = test::inkBottom(with, without, design, *title);
    ASSERT_FALSE(std::isnan(ink)) << "the title draws nothing";
    // Y grows upwards: with the rule at 500 the lowest ink must be at 503 or higher.
    EXPECT_GE(ink, rule + 3) << "the title's descenders reach the rule";
    // Nor does it rise out of the panel (the largest picture of the dialog, centred on the window).
    float panelHeight = 0;
    for (const engine::Node* child : dialog->getChildren()) {
        if (dynamic_cast<const engine::Sprite*>(child))
            panelHeight = std::max(panelHeight, child->getContentSize().height);
    }
    // A panel 600 high, centred at 400, ends at 700.
    EXPECT_LE(test::textTop(*title), 400 + panelHeight / 2);
}

TableDialog* bid() {
    auto* dialog = BidScene::create();
    // 31 sets all five low bits; a null dialog is passed on for the test to report.
    if (dialog) dialog->setEnabledBids(31);
    return dialog;
}
TableDialog* doubling() {
    auto* dialog = DuplicateScene::create();
    if (dialog) dialog->setDuplicate(1 | 2);
    return dialog;
}
TableDialog* leave() {
    return ClosePopup::create();
}
TableDialog* sheet() {
    return ResultScene::create();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTitleTest,
                         ::testing::Values(TitleCase{"ContractEn", 0, bid}, TitleCase{"ContractAr", 1, bid},
                                           TitleCase{"DoublingEn", 0, doubling},
                                           TitleCase{"DoublingAr", 1, doubling},
                                           TitleCase{"LeaveEn", 0, leave}, TitleCase{"LeaveAr", 1, leave},
                                           TitleCase{"SheetEn", 0, sheet}, TitleCase{"SheetAr", 1, sheet}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
