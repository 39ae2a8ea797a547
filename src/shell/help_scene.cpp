/*
 * Cuts one long rules text into headings and paragraphs and stacks them as labels in a scroll
 * view. splitRules() does the cutting and keeps no state. init() then works in two passes: the
 * first makes the labels and adds up their heights downwards from zero, and the second, once the
 * total is known, moves them to their places in the container.
 */
#include "shell/help_scene.h"

#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/scroll_view.h"
#include "services/app_service.h"
#include "services/language_manager.h"

namespace {

// A heading is short and ends without a full stop (or a colon, which opens a list).
bool looksLikeHeading(const std::string& line) {
    // size() counts bytes, not letters: in UTF-8 a letter outside ASCII uses up two or more of the
    // 80.
    if (line.empty() || line.size() > 80) return false;
    const char last = line.back();
    return last != '.' && last != ':';
}

// The brand blue, darker: it reads at better than 4.5 : 1 on the panel.
constexpr engine::Color3B kHeadingBlue{10, 85, 150};
constexpr float kHeadingGap = 22;    // above a heading (but the first)
constexpr float kParagraphGap = 14;  // above a paragraph
constexpr float kMargin = 20;        // above the first block and below the last

}  // namespace

std::vector<HelpScene::Block> HelpScene::splitRules(const std::string& rules) {
    std::vector<Block> blocks;
    std::size_t start = 0;
    // An empty text, or one that ends in a separator, gives one more round with an empty block,
    // which is skipped. After the last block start is past the size, and the loop ends.
    while (start <= rules.size()) {
        std::size_t end = rules.find("\n\n", start);
        if (end == std::string::npos) end = rules.size();
        std::string block = rules.substr(start, end - start);
        // Steps over the two newlines just found. With three in a row, the third is left at the
        // front of the next block and trimmed there.
        start = end + 2;
        while (!block.empty() && block.front() == '\n') block.erase(0, 1);
        while (!block.empty() && block.back() == '\n') block.pop_back();
        if (block.empty()) continue;
        const std::size_t lineEnd = block.find('\n');
        const std::string first = block.substr(0, lineEnd);
        // "Scoring\nEach trick counts." gives the heading "Scoring" and the paragraph "Each trick
        // counts."; a heading alone in its block gives no paragraph. If the first line is no
        // heading, the block stays whole.
        if (looksLikeHeading(first)) {
            blocks.push_back({first, true});
            if (lineEnd != std::string::npos) blocks.push_back({block.substr(lineEnd + 1), false});
        } else {
            blocks.push_back({block, false});
        }
    }
    return blocks;
}

HelpScene* HelpScene::create() {
    return engine::createObject<HelpScene>();
}

bool HelpScene::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_l.png", "help", TitlePlacement::LargePanel, {-1, 0, 2, 1})) return false;

    const bool arabic = LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
    const auto alignment = arabic ? engine::TextHAlignment::Right : engine::TextHAlignment::Left;
    blocks_ = splitRules(getString4Key("help_content"));
    float height = kMargin;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const Block& block = blocks_[i];
        auto* label = engine::Label::createWithTTF(block.text, getFont(block.heading ? 3 : 1),
                                                   block.heading ? kHeadingSize : kBodySize,
                                                   engine::Size(kTextWidth, 0), alignment);
        // A label that cannot be made takes no height, so labels_ can be shorter than blocks_ and
        // their indexes need not match.
        if (!label) continue;
        label->setTextColor(engine::Color4B(block.heading ? kHeadingBlue : kGrey, 255));
        if (!block.heading) label->setLineSpacing(kLineSpacing);
        // The gap belongs above a block. If the first label is 40 high, it sits at -20 and height
        // becomes 60; a paragraph after it starts at -74.
        if (i > 0) height += block.heading ? kHeadingGap : kParagraphGap;
        label->setAnchorPoint({0.5f, 1.0f});
        label->setPosition(0, -height);  // from the top; placed once the whole height is known
        height += label->getContentSize().height;
        labels_.push_back(label);
    }
    height += kMargin;

    scroll_ = engine::ScrollView::create();
    scroll_->setContentSize({kTextWidth + 60, 450});
    scroll_->setInnerContainerSize({kTextWidth + 60, height});
    scroll_->setTouchEnabled(true);
    scroll_->setPosition(visibleSize_.width / 2 - (kTextWidth + 60) / 2, origin_.y + 100);
    // Read back from the view instead of reusing height, so that the labels hang from the
    // container's real top edge.
    const engine::Size inner = scroll_->getInnerContainerSize();
    for (engine::Label* label : labels_) {
        // Turns the distance from the top into a height above the bottom: -74 in a container 900
        // high becomes 826.
        label->setPosition(inner.width / 2, inner.height + label->getPosition().y);
        scroll_->addChild(label, 0);
    }
    addChild(scroll_, 1);
    return true;
}
