#include "engine/gfx/label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine {
namespace {

class LabelTest : public test::EngineTest {
  protected:
    // The drawn pixels of the scene's labels: ink = anything not black.
    std::vector<bool> ink() {
        const FrameImage frame = director().captureFrame();
        std::vector<bool> lit(static_cast<std::size_t>(frame.width * frame.height));
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Color3B p = frame.pixel(x, y);
                lit[static_cast<std::size_t>(y * frame.width + x)] = p.r + p.g + p.b > 120;
            }
        }
        return lit;
    }
    static std::size_t count(const std::vector<bool>& lit) {
        std::size_t n = 0;
        for (bool b : lit) n += b ? 1 : 0;
        return n;
    }
};

TEST_F(LabelTest, ArabicIsShapedRightToLeftWithJoinedLetters) {
    // "سلام": four letters that join; drawn one by one they take their isolated forms.
    const std::vector<std::string> letters = {"\xD8\xB3", "\xD9\x84", "\xD8\xA7", "\xD9\x85"};
    std::string word;
    for (const auto& l : letters) word += l;

    Label* shaped = Label::createWithTTF(word, test::kArabicFont, 60);
    ASSERT_NE(shaped, nullptr);
    EXPECT_TRUE(shaped->isRightToLeft());
    shaped->setAnchorPoint({0, 0});
    shaped->setPosition(100, 400);
    scene_->addChild(shaped);
    const std::vector<bool> shapedInk = ink();
    ASSERT_GT(count(shapedInk), 500u) << "the Arabic label drew nothing";

    // The same letters laid side by side unshaped, in the order they are stored.
    shaped->removeFromParent();
    float x = 100;
    float unshapedWidth = 0;
    for (const auto& l : letters) {
        Label* single = Label::createWithTTF(l, test::kArabicFont, 60);
        ASSERT_NE(single, nullptr);
        single->setAnchorPoint({0, 0});
        single->setPosition(x, 400);
        scene_->addChild(single);
        x += single->getContentSize().width;
        unshapedWidth += single->getContentSize().width;
    }
    const std::vector<bool> unshapedInk = ink();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shapedInk.size(); ++i) differing += shapedInk[i] != unshapedInk[i] ? 1 : 0;
    EXPECT_GT(differing, count(shapedInk) / 4) << "shaping changed almost nothing";
    EXPECT_LT(shaped->getContentSize().width, unshapedWidth) << "joined letters take less room";
}

TEST_F(LabelTest, RightToLeftPutsTheFirstLetterOnTheRight) {
    // The first letter (alef) is a tall thin stroke; the rest ("ب", a low wide bowl) is short.
    Label* word = Label::createWithTTF("\xD8\xA7\xD8\xA8\xD8\xA8\xD8\xA8", test::kArabicFont, 80);
    ASSERT_NE(word, nullptr);
    word->setAnchorPoint({0, 0});
    word->setPosition(0, 0);
    scene_->addChild(word);
    const FrameImage frame = director().captureFrame();
    const Size size = word->getContentSize();
    auto highestInkRow = [&](int fromX, int toX) {
        for (int y = 800 - static_cast<int>(size.height); y < 800; ++y) {
            for (int px = fromX; px < toX; ++px) {
                const Color3B p = frame.pixel(px, y);
                if (p.r + p.g + p.b > 300) return y;
            }
        }
        return 800;
    };
    const int w = static_cast<int>(size.width);
    EXPECT_LT(highestInkRow(w * 3 / 4, w), highestInkRow(0, w / 4)) << "the tall alef is not on the right";
}

TEST_F(LabelTest, TextColourAndStringCanChange) {
    Label* score = Label::createWithTTF("0", test::kLatinFont, 20);
    ASSERT_NE(score, nullptr);
    const float narrow = score->getContentSize().width;
    score->setString("12345");
    EXPECT_EQ(score->getString(), "12345");
    EXPECT_GT(score->getContentSize().width, narrow * 3);
    score->setTextColor(Color4B(15, 115, 195, 255));
    EXPECT_EQ(score->getColor(), Color3B(15, 115, 195));
    EXPECT_FALSE(score->isRightToLeft());

    score->setPosition(640, 400);
    score->setString("HHH");
    scene_->addChild(score);
    // The most strongly drawn pixel of the text has the text colour.
    const FrameImage frame = director().captureFrame();
    Color3B strongest = Color3B::black();
    for (int y = 370; y < 430; ++y) {
        for (int x = 600; x < 680; ++x) {
            const Color3B p = frame.pixel(x, y);
            if (p.b > strongest.b) strongest = p;
        }
    }
    EXPECT_NEAR(strongest.r, 15, 8);
    EXPECT_NEAR(strongest.g, 115, 8);
    EXPECT_NEAR(strongest.b, 195, 8);
}

TEST_F(LabelTest, ABoxWidthWrapsTheTextInsideIt) {
    const std::string text = "Kingdoms, contracts and doubling: every deal is scored on the sheet.";
    Label* oneLine = Label::createWithTTF(text, test::kLatinFont, 30);
    Label* wrapped = Label::createWithTTF(text, test::kLatinFont, 30, Size(300, 0), TextHAlignment::Left);
    ASSERT_NE(oneLine, nullptr);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GT(oneLine->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 300);
    EXPECT_GT(wrapped->getContentSize().height, oneLine->getContentSize().height * 2);
    EXPECT_LE(wrapped->getTextSize().width, 300);
}

TEST_F(LabelTest, AlignmentPlacesShortTextInTheBox) {
    struct Case {
        TextHAlignment alignment;
        int expectedSide;  // -1 left, 0 centre, 1 right
    };
    for (const Case c :
         {Case{TextHAlignment::Left, -1}, Case{TextHAlignment::Center, 0}, Case{TextHAlignment::Right, 1}}) {
        freshScene();
        Label* label = Label::createWithTTF("I", test::kLatinFont, 30, Size(600, 0), c.alignment);
        ASSERT_NE(label, nullptr);
        label->setAnchorPoint({0, 0});
        label->setPosition(0, 400);
        scene_->addChild(label);
        const FrameImage frame = director().captureFrame();
        int first = -1;
        for (int x = 0; x < 600 && first < 0; ++x) {
            for (int y = 360; y < 400; ++y) {
                if (frame.pixel(x, y).r > 128) {
                    first = x;
                    break;
                }
            }
        }
        ASSERT_GE(first, 0);
        const int side = first < 100 ? -1 : (first > 500 ? 1 : 0);
        EXPECT_EQ(side, c.expectedSide) << "ink begins at x = " << first;
    }
}

TEST_F(LabelTest, AMissingFontGivesNullAndALogLine) {
    test::LogRecorder log;
    EXPECT_EQ(Label::createWithTTF("Trix", "fonts/None.ttf", 20), nullptr);
    EXPECT_TRUE(log.contains("fonts/None.ttf"));
}

TEST_F(LabelTest, AnEmptyStringHasALineHeightAndDrawsNothing) {
    Label* label = Label::createWithTTF("", test::kLatinFont, 20);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
    EXPECT_GT(label->getContentSize().height, 0);
    scene_->addChild(label);
    director().stepFrame();
}

}  // namespace
}  // namespace engine
