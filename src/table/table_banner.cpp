/*
 * Composes one line of text about the current deal and draws a rounded plate just wide enough for
 * it and the contract's icon. init makes the plate, label and icon once and leaves the banner
 * hidden; each show rewrites all three and makes it visible. The text comes from textFor, which
 * touches no node and so can be called without a banner. The plate is drawn last among the sizes,
 * since its width depends on the measured text.
 */
#include "table/table_banner.h"

#include <array>
#include <utility>

#include "engine/base/log.h"
#include "engine/gfx/draw_node.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "table/rounded_shape.h"

namespace {

// An icon of 34 on the plate's height of 46 leaves 6 above and below it.
constexpr float kIconSize = 34;
constexpr float kPadding = 14;
constexpr float kGap = 10;
constexpr float kFontSize = 22;

struct ContractEntry {
    BidType contract;
    const char* nameKey;
    const char* icon;
};
// A contract that is not listed here gets neither a name nor an icon: entryOf answers null, and
// textFor and show both allow for it.
constexpr std::array<ContractEntry, 6> kContracts = {
    ContractEntry{kBidKing, "table_contract_king", "game/K.png"},
    ContractEntry{kBidQueens, "table_contract_queens", "game/Q.png"},
    ContractEntry{kBidDiamonds, "table_contract_diamonds", "game/D.png"},
    ContractEntry{kBidLotosh, "table_contract_lotosh", "game/L.png"},
    ContractEntry{kBidTrix, "table_contract_trix", "game/T.png"},
    ContractEntry{kBidComplex, "table_contract_complex", "game/C.png"}};

const ContractEntry* entryOf(BidType contract) {
    for (const ContractEntry& entry : kContracts) {
        if (entry.contract == contract) return &entry;
    }
    return nullptr;
}

// The language's text of key with {1} and {2} replaced.
std::string fill(const char* key, const std::string& first, const std::string& second = {}) {
    std::string text = getString4Key(key);
    // Only the first place of each mark is filled, and a mark the text lacks is skipped, so a
    // translation may order them freely. "{1} of {2}" with 7 and 20 becomes "7 of 20".
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{1}", first}, {"{2}", second}}) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace

TableBanner* TableBanner::create(float maxWidth) {
    return engine::createObject<TableBanner>(maxWidth);
}

bool TableBanner::init() {
    if (!engine::Node::init()) return false;
    // Placed by its centre.
    setAnchorPoint({0.5f, 0.5f});
    // A child that cannot be made stays null and init still succeeds; show tests each pointer
    // before using it.
    plate = engine::DrawNode::create();
    if (plate) addChild(plate, 0);
    label = engine::Label::createWithTTF(" ", getFont(1), kFontSize);
    if (label) {
        label->setTextColor(engine::Color4B(255, 240, 200, 255));
        addChild(label, 2);
    }
    // The King's picture only gets the sprite made. show puts in the contract's own picture or
    // hides the sprite.
    icon = engine::Sprite::create("game/K.png");
    if (icon) addChild(icon, 2);
    setVisible(false);
    return true;
}

std::string TableBanner::textFor(BidType contract, int owner, int deal, int deals) {
    std::string kingdom;
    if (owner == 0) {
        kingdom = getString4Key("table_your_kingdom");
    } else if (owner >= 1 && owner <= 3) {
        // Owner 2 gives the key "player2". An owner outside 0..3 leaves kingdom empty, and the
        // loop below drops it with its separator.
        const std::string seatKey = "player" + std::to_string(owner);
        kingdom = fill("table_kingdom_of", getString4Key(seatKey.c_str()));
    }
    std::string text;
    if (const ContractEntry* entry = entryOf(contract)) text = getString4Key(entry->nameKey);
    for (const std::string& part : {kingdom, fill("table_deal_of", localNumber(deal), localNumber(deals))}) {
        if (part.empty()) continue;
        // The language's own separator: the Arabic font has no dash.
        if (!text.empty()) text += getString4Key("table_separator");
        text += part;
    }
    return text;
}

void TableBanner::show(BidType chosen, int owner, int deal, int deals) {
    contract = chosen;
    text = textFor(chosen, owner, deal, deals);
    // The contract and text are already stored, so their getters answer even when there is no
    // label to draw.
    if (!label) return;
    // Undoes the shrinking of an earlier, longer text; the scale is set again below only when the
    // new text is too wide.
    label->setScale(1);
    label->setString(text);
    const ContractEntry* entry = entryOf(chosen);
    if (icon) {
        icon->setVisible(entry != nullptr);
        if (entry) {
            icon->setTexture(entry->icon);
            const engine::Size size = icon->getContentSize();
            // Brings a picture of any height to 34: one 68 high is scaled by 0.5. The test avoids
            // dividing by the height of an empty picture.
            if (size.height > 0) icon->setScale(kIconSize / size.height);
        }
    }
    const float iconRoom = entry && icon ? kIconSize + kGap : 0;
    // With maxWidth 560 and an icon, 560 - 28 - 44 leaves 488 for the text. A text 610 wide is
    // scaled by 0.8 to 488, and the plate comes out at exactly 560.
    const float room = maxWidth - 2 * kPadding - iconRoom;
    float textWidth = label->getContentSize().width;
    if (textWidth > room && textWidth > 0) {
        // Shrunk to fit rather than cut.
        label->setScale(room / textWidth);
        textWidth = room;
    }
    const float width = textWidth + iconRoom + 2 * kPadding;
    setContentSize({width, kHeight});
    if (plate) {
        // The drawing of the last show is removed first, or a wider old plate would show behind a
        // narrower one.
        plate->clear();
        // Two shapes make the rim: the gold one fills the whole plate and the dark one, 2 smaller
        // on each side, covers all but its edge.
        plate->drawSolidPolygon(roundedRectangle({0, 0, width, kHeight}, kHeight / 2),
                                engine::Color4B(255, 200, 40, 255));
        plate->drawSolidPolygon(roundedRectangle({2, 2, width - 4, kHeight - 4}, kHeight / 2 - 2),
                                engine::Color4B(18, 26, 38, 255));
    }
    // The icon stands where the line begins: at the left in English, at the right in Arabic.
    const bool rightToLeft = LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
    // For a text 200 wide the plate is 272. Left to right, the icon's centre is at 31 and the
    // text's at 158; right to left they are at 241 and 114. Either way a gap of 10 stays between
    // them.
    const float iconX = rightToLeft ? width - kPadding - kIconSize / 2 : kPadding + kIconSize / 2;
    const float textX = rightToLeft ? kPadding + textWidth / 2 : width - kPadding - textWidth / 2;
    if (icon) icon->setPosition(iconX, kHeight / 2);
    label->setPosition(entry ? textX : width / 2, kHeight / 2);
    setVisible(true);
}
