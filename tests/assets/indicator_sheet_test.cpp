// The busy indicator's sheet and property list must agree: twelve named frames, each a distinct
// step of the turning wheel, lying inside the sheet without overlapping.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "pixel_view.h"

namespace {

using asset_tests::PixelView;

struct Frame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

// Reads "{{x,y},{w,h}}".
bool parseRect(const std::string& text, Frame& frame) {
    // sscanf returns how many numbers it stored, so "{{0,64},{64,64}}" gives 4 and fills x=0,
    // y=64, w=64, h=64. Empty text stores none and gives false.
    return std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &frame.x, &frame.y, &frame.w, &frame.h) == 4;
}

// The value element that follows <key>name</key> in a plist dictionary.
pugi::xml_node valueOf(const pugi::xml_node& dict, const char* key) {
    // Keys and values are siblings in a plist dictionary, so the value is simply the node after
    // the matching key. By default pugixml drops whitespace-only text, so indentation does not
    // come between them.
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        if (std::string(node.name()) == "key" && std::string(node.child_value()) == key) {
            return node.next_sibling();
        }
    }
    // A null node reads as empty in pugixml, so lookups can be nested and checked once at the end.
    return {};
}

// Loads the property list and the sheet afresh for each test. A failed ASSERT in SetUp keeps the
// test body from running, so the tests can use sheet_ without checking it.
class IndicatorSheet : public testing::Test {
  protected:
    void SetUp() override {
        const auto result =
            document_.load_file(asset_tests::assetPath("extensions/c_indicator.plist").c_str());
        ASSERT_TRUE(result) << result.description();
        root_ = document_.child("plist").child("dict");
        ASSERT_TRUE(root_);
        const pugi::xml_node frames = valueOf(root_, "frames");
        ASSERT_TRUE(frames);
        for (pugi::xml_node node = frames.first_child(); node; node = node.next_sibling()) {
            if (std::string(node.name()) != "key") continue;
            Frame frame;
            frame.name = node.child_value();
            // The node after a frame's name is that frame's own dictionary. If its "frame" entry
            // is missing, the text is empty and parseRect fails under the frame's name.
            const pugi::xml_node rect = valueOf(node.next_sibling(), "frame");
            ASSERT_TRUE(parseRect(rect.child_value(), frame)) << frame.name;
            frames_.push_back(frame);
        }
        auto sheet = PixelView::load(asset_tests::assetPath("extensions/c_indicator.png"));
        ASSERT_TRUE(sheet);
        sheet_.emplace(std::move(*sheet));
    }

    // Owns the XML tree; root_ is only a handle into it and is valid as long as this document
    // stays loaded.
    pugi::xml_document document_;
    pugi::xml_node root_;
    std::vector<Frame> frames_;
    std::optional<PixelView> sheet_;
};

TEST_F(IndicatorSheet, NamesTwelveFramesInOrder) {
    ASSERT_EQ(frames_.size(), 12u);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        // Frames are kept in document order and names count from 1, so index 0 must be
        // c_indicator_1.gif.
        EXPECT_EQ(frames_[i].name, "c_indicator_" + std::to_string(i + 1) + ".gif");
        EXPECT_EQ(frames_[i].w, 64);
        EXPECT_EQ(frames_[i].h, 64);
    }
    EXPECT_STREQ(valueOf(valueOf(root_, "metadata"), "textureFileName").child_value(), "c_indicator.png");
}

TEST_F(IndicatorSheet, FramesLieInsideTheSheetWithoutOverlapping) {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& a = frames_[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, sheet_->width()) << a.name;
        EXPECT_LE(a.y + a.h, sheet_->height()) << a.name;
        for (std::size_t j = i + 1; j < frames_.size(); ++j) {
            const Frame& b = frames_[j];
            const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

TEST_F(IndicatorSheet, EachFrameIsADifferentStepOfTheWheel) {
    // Without this, an empty list would skip the loop below and pass.
    ASSERT_EQ(frames_.size(), 12u);
    // Counts the positions where alpha differs by more than 40. It walks a's size over both
    // frames, so it relies on them being equally large, which NamesTwelveFramesInOrder checks.
    auto differingPixels = [&](const Frame& a, const Frame& b) {
        int differ = 0;
        for (int y = 0; y < a.h; ++y) {
            for (int x = 0; x < a.w; ++x) {
                differ += std::abs(sheet_->at(a.x + x, a.y + y).a - sheet_->at(b.x + x, b.y + y).a) > 40;
            }
        }
        return differ;
    };
    // For the last frame, i = 11, (11 + 1) % 12 is 0, which pairs it with the first.
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& frame = frames_[i];
        int drawn = 0;
        for (int y = 0; y < frame.h; ++y) {
            for (int x = 0; x < frame.w; ++x) drawn += sheet_->at(frame.x + x, frame.y + y).a > 100;
        }
        EXPECT_GT(drawn, 200) << frame.name << " is empty";
        // Including the step from the last frame back to the first, since the animation loops.
        EXPECT_GT(differingPixels(frame, frames_[(i + 1) % frames_.size()]), 40) << frame.name;
    }
}

}  // namespace
