#pragma once
// The help page: the rules of the game on a large panel, scrolling, with the close item and the back
// key closing it. The rules are one text whose blocks are separated by blank lines; the first line
// of a block is its heading when it ends without a full stop. Headings are drawn in the heavier
// face of the language, paragraphs in its body face with tight lines, both on the side the language
// reads from (right in Arabic).

#include <string>
#include <vector>

#include "shell/menu_dialog.h"

namespace engine {
class ScrollView;
}

class HelpScene : public MenuDialog {
  public:
    struct Block {
        std::string text;
        bool heading = false;
        bool operator==(const Block&) const = default;
    };
    // The rules cut into headings and paragraphs, in reading order.
    [[nodiscard]] static std::vector<Block> splitRules(const std::string& rules);

    static HelpScene* create();
    bool init() override;

    [[nodiscard]] engine::ScrollView* getScrollView() const { return scroll_; }
    // The labels of the blocks, top first, and whether each is a heading.
    [[nodiscard]] const std::vector<engine::Label*>& getBlockLabels() const { return labels_; }
    [[nodiscard]] const std::vector<Block>& getBlocks() const { return blocks_; }

    static constexpr float kTextWidth = 800;
    static constexpr float kBodySize = 28;
    static constexpr float kHeadingSize = 34;
    // Lines of a paragraph this many font sizes apart.
    static constexpr float kLineSpacing = 1.45f;

  private:
    engine::ScrollView* scroll_ = nullptr;  // borrowed
    std::vector<Block> blocks_;
    std::vector<engine::Label*> labels_;  // children of the scroll view; borrowed
};
