/*
 * Builds a row of contract buttons in one of two layouts, takes away those the user may not choose
 * and spreads the rest. A contract is on offer as long as its menu is a child under its tag; the
 * row order, the number keys and the button lookup all read that instead of a separate list.
 * init() creates the full row, setEnabledBids() then trims it and sets the count, and a press
 * closes the dialog before the bid goes to the table's controller.
 */
#include "table/bid_scene.h"

#include <array>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/key_listener.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "flow/game_controller.h"
#include "services/app_service.h"
#include "table/table_screen.h"

namespace {

struct BidButton {
    BidType bid;
    const char* normal;
    const char* disabled;  // also the selected picture
    int menuTag;
};

constexpr std::array<BidButton, 6> kButtons{{
    {kBidKing, "Buttons/bid_king.png", "Buttons/bid_king_d.png", BidScene::kKingTag},
    {kBidQueens, "Buttons/bid_queen.png", "Buttons/bid_queen_d.png", BidScene::kQueensTag},
    {kBidDiamonds, "Buttons/bid_diamond.png", "Buttons/bid_diamond_d.png", BidScene::kDiamondsTag},
    {kBidLotosh, "Buttons/bid_lotosh.png", "Buttons/bid_lotosh_d.png", BidScene::kLotoshTag},
    {kBidTrix, "Buttons/bid_trix.png", "Buttons/bid_trix_d.png", BidScene::kTrixTag},
    {kBidComplex, "Buttons/bid_complex.png", "Buttons/bid_complex_d.png", BidScene::kComplexTag},
}};

// The contracts of each layout in the order the row shows them.
constexpr std::array<int, 5> kKingdomOrder{BidScene::kKingTag, BidScene::kQueensTag, BidScene::kDiamondsTag,
                                           BidScene::kLotoshTag, BidScene::kTrixTag};
constexpr std::array<int, 2> kComplexOrder{BidScene::kTrixTag, BidScene::kComplexTag};

const BidButton* buttonFor(BidType bid) {
    for (const auto& button : kButtons) {
        if (button.bid == bid) return &button;
    }
    return nullptr;
}

}  // namespace

BidScene* BidScene::create() {
    return engine::createObject<BidScene>();
}

bool BidScene::init() {
    if (!initDialog("BidScene")) return false;
    addPanel("popup/bg_bid.png", 1);
    addTitle("bid", titleHeight(), 2);

    // Kept for the life of the dialog, so that building, ordering and laying out agree even if the
    // service's answer changes later.
    complexLayout = AppService::isComplex();
    if (complexLayout) {
        initComplex();
    } else {
        initKingdom();
    }
    // Number keys choose the contract at that place of the row, 1 the leftmost.
    engine::KeyListener keys;
    keys.onKeyPressed = [this](engine::KeyCode key) {
        // Digit1 gives 0 and Digit5 gives 4; this relies on the digit keys having consecutive
        // codes. Other keys fall outside the range and are ignored.
        const int place = static_cast<int>(key) - static_cast<int>(engine::KeyCode::Digit1);
        if (place < 0 || place > 4) return;
        // Worked out at the press, since setEnabledBids() removes buttons after init(). With only
        // King and Trix left, 2 chooses Trix and 3 does nothing.
        const std::vector<BidType> row = offeredInOrder();
        if (static_cast<std::size_t>(place) < row.size())
            menuCallback(this, row[static_cast<std::size_t>(place)]);
    };
    addKeyListener(keys);
    ENGINE_LOG_DEBUG(" Call BidScene::init()");
    return true;
}

std::vector<BidType> BidScene::offeredInOrder() const {
    std::vector<BidType> row;
    auto collect = [&](const auto& order) {
        for (int tag : order) {
            if (!getChildByTag(tag)) continue;
            for (const auto& button : kButtons) {
                if (button.menuTag == tag) row.push_back(button.bid);
            }
        }
    };
    if (complexLayout) {
        collect(kComplexOrder);
    } else {
        collect(kKingdomOrder);
    }
    return row;
}

// The contract must be one of kButtons, as the entry found is used without a test. Giving each
// button its own menu lets a contract be removed by the menu's tag alone.
engine::MenuItemImage* BidScene::addBidButton(BidType bid) {
    const BidButton* spec = buttonFor(bid);
    auto* button =
        engine::MenuItemImage::create(spec->normal, spec->disabled, spec->disabled,
                                      [this, bid](engine::Ref* sender) { menuCallback(sender, bid); });
    if (!button) {
        ENGINE_LOG_ERROR("BidScene: no button for contract %d", bid);
        return nullptr;
    }
    button->setTag(spec->menuTag + kButtonTagOffset);
    auto* menu = engine::Menu::create(button);
    // With the menu at the origin, button positions can be given in the dialog's coordinates.
    menu->setPosition(0, 0);
    addChild(menu, 2, spec->menuTag);
    return button;
}

void BidScene::initKingdom() {
    // The King button's width decides where the row starts; each next one follows 10 to the right.
    const float y = centre.y - backgroundSize.height / 6;
    float x = 0;
    bool first = true;
    for (BidType bid : {kBidKing, kBidQueens, kBidDiamonds, kBidLotosh, kBidTrix}) {
        auto* button = addBidButton(bid);
        if (!button) continue;
        const float w = button->getContentSize().width;
        // If the King's picture is missing, the next button that loads starts the row and supplies
        // the width.
        if (first) {
            x = centre.x - 10 - 2 * w;
            buttonWidth = w;
            first = false;
        }
        button->setPosition(x, y);
        x += w + 10;
    }
}

void BidScene::initComplex() {
    const float y = centre.y - backgroundSize.height / 6;
    auto* complexButton = addBidButton(kBidComplex);
    const float w = complexButton ? complexButton->getContentSize().width : 0;
    buttonWidth = w;
    // These positions hold until setEnabledBids() has refreshUI() lay the row out again in
    // kComplexOrder.
    if (complexButton) complexButton->setPosition(centre.x - w / 2, y);
    if (auto* trix = addBidButton(kBidTrix)) trix->setPosition(centre.x - w / 2 + w + 10, y);
}

// Bit i and tag kKingTag + i belong to the same contract: a bid of 16 gives i = 4, menu tag 15 and
// button tag 115. No bid, or several bits at once, matches nothing.
engine::Node* BidScene::getContractButton(BidType bid) const {
    for (int i = 0; i < 6; ++i) {
        if (bid != (1 << i)) continue;
        const engine::Node* menu = getChildByTag(kKingTag + i);
        return menu ? menu->getChildByTag(kKingTag + i + kButtonTagOffset) : nullptr;
    }
    return nullptr;
}

// Works by removal only, so a later call with a wider mask does not bring a button back. Bits of
// contracts the layout lacks have no effect.
void BidScene::setEnabledBids(int mask) {
    for (const auto& button : kButtons) {
        if ((mask & button.bid) != 0) continue;
        if (auto* menu = getChildByTag(button.menuTag)) removeChild(menu);
    }
    refreshUI();
}

void BidScene::refreshUI() {
    std::vector<engine::Node*> row;
    auto collect = [&](const auto& order) {
        for (int tag : order) {
            if (auto* menu = getChildByTag(tag)) row.push_back(menu);
        }
    };
    if (complexLayout) {
        collect(kComplexOrder);
    } else {
        collect(kKingdomOrder);
    }
    buttonCount = static_cast<int>(row.size());
    if (buttonCount < 1) return;

    const float n = static_cast<float>(buttonCount);
    // The buttons stand a step apart and symmetric about the centre. With a background 660 wide,
    // buttons of 100 and four left, span is 700 and step 140, so they stand at -210, -70, 70 and
    // 210 from the centre. A single button lands on the centre itself.
    const float span = backgroundSize.width - 60 + buttonWidth;
    const float step = span / (n + 1);
    const float x0 = centre.x - span * (n - 1) / (2 * n + 2);
    const float y = centre.y - backgroundSize.height / 6;
    for (std::size_t i = 0; i < row.size(); ++i) {
        auto* button = row[i]->getChildByTag(row[i]->getTag() + kButtonTagOffset);
        if (button) button->setPosition(x0 + step * static_cast<float>(i), y);
    }
}

void BidScene::menuCallback(engine::Ref* /*sender*/, BidType bid) {
    ENGINE_LOG_DEBUG("Bid val (%d)", bid);
    playEffect("sounds/button.mp3");
    // The screen comes from leaveScreen(), and after this call no member of the dialog is used.
    const Leaving closing = leaveScreen();
    TableScreen* table = closing.screen;
    if (!table) {
        ENGINE_LOG_ERROR("BidScene: no table screen to send contract %d to", bid);
        return;
    }
    // Done before looking for the controller, so the table is enabled again even when the bid
    // cannot be delivered.
    table->setEnabled(true);
    if (GameController* controller = table->getController()) {
        controller->setUserBid(bid);
    } else {
        ENGINE_LOG_ERROR("BidScene: the table screen has no game for contract %d", bid);
    }
}
