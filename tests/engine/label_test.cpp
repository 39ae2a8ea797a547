#include "engine/gfx/label.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/font_cache.h"
#include "engine/gfx/renderer.h"
#include "engine_fixture.h"
#include "support/log_capture.h"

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

    // A grey picture cut out of a frame (white text on black: the red channel is the ink).
    struct Patch {
        int width = 0;
        int height = 0;
        std::vector<int> grey;
        [[nodiscard]] int at(int x, int y) const { return grey[static_cast<std::size_t>(y * width + x)]; }
    };
    static Patch cut(const FrameImage& frame, int left, int top, int width, int height) {
        Patch patch{width, height, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) patch.grey.push_back(frame.pixel(left + x, top + y).r);
        }
        return patch;
    }
    // The pixels of a label placed with its lower left corner at (x, y), as drawn in the frame.
    static Patch picture(const FrameImage& frame, const Label* label) {
        const Size size = label->getContentSize();
        const auto height = static_cast<int>(std::lround(size.height));
        return cut(frame, static_cast<int>(std::lround(label->getPosition().x)),
                   frame.height - static_cast<int>(std::lround(label->getPosition().y)) - height,
                   static_cast<int>(std::lround(size.width)), height);
    }
    static Patch sideBySide(const Patch& left, const Patch& right) {
        Patch joined{left.width + right.width, std::max(left.height, right.height), {}};
        for (int y = 0; y < joined.height; ++y) {
            for (int x = 0; x < joined.width; ++x) {
                const Patch& from = x < left.width ? left : right;
                const int fx = x < left.width ? x : x - left.width;
                joined.grey.push_back(y < from.height ? from.at(fx, y) : 0);
            }
        }
        return joined;
    }
    // Where a small picture best covers part of a larger one, and how far from it: the grey
    // difference summed over the small picture, as a share of its own ink (0 = the same pixels).
    struct Match {
        int x = -1;
        int y = -1;
        double difference = 1e9;
    };
    static Match find(const Patch& hay, const Patch& needle) {
        Match best;
        long ink = 1;
        for (int grey : needle.grey) ink += grey;
        for (int oy = 0; oy + needle.height <= hay.height; ++oy) {
            for (int ox = 0; ox + needle.width <= hay.width; ++ox) {
                long sum = 0;
                for (int y = 0; y < needle.height; ++y) {
                    for (int x = 0; x < needle.width; ++x)
                        sum += std::abs(hay.at(ox + x, oy + y) - needle.at(x, y));
                }
                const double difference = static_cast<double>(sum) / static_cast<double>(ink);
                if (difference < best.difference) best = Match{ox, oy, difference};
            }
        }
        return best;
    }
    Label* place(const std::string& text, const char* font, float size, float x, float y) {
        Label* label = Label::createWithTTF(text, font, size);
        if (!label) return nullptr;
        label->setAnchorPoint({0, 0});
        label->setPosition(x, y);
        scene_->addChild(label);
        return label;
    }
};

// The fallback face is process-wide: a test that sets it puts it back.
class FallbackFont {
  public:
    explicit FallbackFont(const std::string& file) { Label::setFallbackFont(file); }
    ~FallbackFont() { Label::setFallbackFont(""); }
    FallbackFont(const FallbackFont&) = delete;
    FallbackFont& operator=(const FallbackFont&) = delete;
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

TEST_F(LabelTest, NumbersInsideArabicTextKeepTheirReadingOrder) {
    struct Case {
        const char* text;
        const char* first;  // the number's first digit, read left to right
        const char* second;
    };
    // "Top 10 players" with Arabic-Indic digits, and "the points: 120" with European ones.
    for (const Case c : {Case{"أفضل ١٠ لاعبين", "١", "٠"}, Case{"النقاط: 12", "1", "2"}}) {
        SCOPED_TRACE(c.text);
        freshScene();
        Label* text = place(c.text, test::kArabicFont, 60, 40, 600);
        Label* first = place(c.first, test::kArabicFont, 60, 40, 400);
        Label* second = place(c.second, test::kArabicFont, 60, 300, 400);
        ASSERT_TRUE(text && first && second);
        EXPECT_TRUE(text->isRightToLeft());
        const FrameImage frame = director().captureFrame();
        const Patch drawn = picture(frame, text);
        const Patch digit1 = picture(frame, first);
        const Patch digit2 = picture(frame, second);
        const Match inOrder = find(drawn, sideBySide(digit1, digit2));
        const Match reversed = find(drawn, sideBySide(digit2, digit1));
        EXPECT_LT(inOrder.difference, 0.02) << "the number is not drawn as it reads";
        // Reversed, a digit may still lie on a stroke or a dot of the letters, but not both.
        EXPECT_GT(reversed.difference, 0.1) << "the digits are as close reversed";
        // The number sits left of the first word, which starts the line on the right.
        EXPECT_LT(inOrder.x, drawn.width / 2);
    }
}

TEST_F(LabelTest, WrappedArabicLinesAreRightAlignedAndReadRightToLeft) {
    // Line one: "top 10 players"; line two: "in the game".
    const std::string firstLine = "أفضل ١٠ لاعبين";
    const std::string secondLine = "في اللعبة";
    Label* alone = Label::createWithTTF(firstLine, test::kArabicFont, 40);
    ASSERT_NE(alone, nullptr);
    const float box = alone->getContentSize().width + 20;  // room for the first line only
    Label* wrapped = Label::createWithTTF(firstLine + " " + secondLine, test::kArabicFont, 40, Size(box, 0),
                                          TextHAlignment::Right);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_TRUE(wrapped->isRightToLeft());
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, box);
    wrapped->setAnchorPoint({0, 0});
    wrapped->setPosition(100, 300);
    scene_->addChild(wrapped);
    // The first word of each line, alone.
    Label* top = place("أفضل", test::kArabicFont, 40, 100, 650);
    Label* bottom = place("في", test::kArabicFont, 40, 400, 650);
    ASSERT_TRUE(top && bottom);

    const FrameImage frame = director().captureFrame();
    const Patch all = picture(frame, wrapped);
    const int lineHeight = static_cast<int>(std::lround(top->getContentSize().height));
    ASSERT_GE(all.height, lineHeight * 2 - 2) << "the text was not wrapped";
    ASSERT_LT(all.height, lineHeight * 3) << "wrapped into more than two lines";
    const Patch line1 = cut(frame, 100, frame.height - 300 - all.height, all.width, lineHeight);
    const Patch line2 = cut(frame, 100, frame.height - 300 - lineHeight, all.width, lineHeight);

    auto inkSpan = [](const Patch& patch) {
        int left = patch.width;
        int right = -1;
        for (int y = 0; y < patch.height; ++y) {
            for (int x = 0; x < patch.width; ++x) {
                if (patch.at(x, y) > 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair{left, right};
    };
    const auto [left1, right1] = inkSpan(line1);
    const auto [left2, right2] = inkSpan(line2);
    ASSERT_GE(right1, 0);
    ASSERT_GE(right2, 0);
    // Both lines end at the box's right edge; the shorter second line leaves room on its left.
    EXPECT_GT(right1, all.width - 12);
    EXPECT_GT(right2, all.width - 12);
    EXPECT_GT(left2, left1 + 40);

    struct Expectation {
        const Patch* line;
        const Label* firstWord;
        int lineRight;
    };
    for (const Expectation& e : {Expectation{&line1, top, right1}, Expectation{&line2, bottom, right2}}) {
        const Patch word = picture(frame, e.firstWord);
        const Match match = find(*e.line, word);
        EXPECT_LT(match.difference, 0.05) << "the line's first word is not drawn";
        EXPECT_GT(match.x + word.width, e.lineRight - 12)
            << "the first word does not start the line on the right";
    }
}

TEST_F(LabelTest, LettersTheFontLacksComeFromTheFallbackFont) {
    // "hello Adam" in the Arabic face, which has no Latin letters.
    const std::string text = "مرحبا Adam";
    struct Case {
        const char* fallback;
        bool nameDrawnInTheFallback;
    };
    for (const Case c : {Case{test::kLatinFont, true}, Case{"", false}}) {
        SCOPED_TRACE(c.fallback);
        FallbackFont fallback(c.fallback);
        freshScene();
        Label* mixed = place(text, test::kArabicFont, 50, 40, 500);
        Label* name = place("Adam", test::kLatinFont, 50, 40, 200);
        ASSERT_TRUE(mixed && name);
        const FrameImage frame = director().captureFrame();
        const Match match = find(picture(frame, mixed), picture(frame, name));
        // Without a fallback the four Latin letters have no glyphs: they are counted as missing.
        EXPECT_EQ(mixed->missingLetterCount(), c.nameDrawnInTheFallback ? 0 : 4);
        EXPECT_EQ(name->missingLetterCount(), 0);
        if (c.nameDrawnInTheFallback) {
            EXPECT_LT(match.difference, 0.05);
            // Read right to left, the Latin name comes after "hello": on the left.
            EXPECT_LT(match.x, 10);
        } else {
            EXPECT_GT(match.difference, 0.3) << "the name was drawn in a Latin face without a fallback";
        }
    }
}

TEST_F(LabelTest, AFallbackFontThatCannotBeOpenedIsLoggedAndDropped) {
    LogCapture log;
    FallbackFont fallback("fonts/NoSuchFace.ttf");
    Label* label = Label::createWithTTF("مرحبا Adam", test::kArabicFont, 30);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getContentSize().width, 50);
    EXPECT_TRUE(log.contains("fonts/NoSuchFace.ttf"));
    EXPECT_TRUE(FontCache::instance().fallbackFontFile().empty());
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

TEST_F(LabelTest, AFitBoxShrinksALargerTextUntilItFitsAndWrapsWhatStillDoesNot) {
    const Size box(200, 80);
    struct Case {
        const char* text;
        const char* font;
        bool shrinks;
        bool wraps;
    };
    for (const Case c :
         {Case{"Yes", test::kLatinFont, false, false}, Case{"Leave the game", test::kLatinFont, true, false},
          Case{"\xD9\x85\xD8\xBA\xD8\xA7\xD8\xAF\xD8\xB1\xD8\xA9 "
               "\xD8\xA7\xD9\x84\xD9\x84\xD8\xB9\xD8\xA8\xD8\xA9",
               test::kArabicFont, true, false},  // "مغادرة اللعبة"
          Case{"Kingdoms, contracts and doubling on one small plate", test::kLatinFont, true, true}}) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithTTF(c.text, c.font, 45);
        ASSERT_NE(label, nullptr);
        const Size natural = label->getContentSize();
        label->setFitSize(box);
        const Size fitted = label->getContentSize();
        EXPECT_EQ(label->getFontSize(), 45) << "the size asked for stays";
        if (!c.shrinks) {
            EXPECT_EQ(label->getDrawnFontSize(), 45);
            EXPECT_EQ(fitted.width, natural.width);
            continue;
        }
        EXPECT_LT(label->getDrawnFontSize(), 45);
        EXPECT_GE(label->getDrawnFontSize(), 22);
        EXPECT_LE(fitted.width, box.width);
        if (c.wraps) {
            EXPECT_EQ(label->getDrawnFontSize(), 22.0f) << "half the size before wrapping";
            EXPECT_GT(fitted.height, natural.height * 0.5f * 1.5f) << "two lines or more";
        } else {
            EXPECT_LE(fitted.height, box.height);
        }
        // The same text in a box that holds it whole is drawn at its own size again.
        label->setFitSize(Size(2000, 200));
        EXPECT_EQ(label->getDrawnFontSize(), 45);
        EXPECT_EQ(label->getContentSize().width, natural.width);
    }
}

TEST_F(LabelTest, ALineSpacingSetsTheDistanceOfTheLinesOfAParagraph) {
    // Three lines of Arabic: the face leaves far more than a size and a half between lines.
    const std::string word = "\xD8\xA7\xD9\x84\xD9\x84\xD8\xB9\xD8\xA8\xD8\xA9";  // "اللعبة"
    const std::string text = word + "\n" + word + "\n" + word;
    Label* loose = Label::createWithTTF(text, test::kArabicFont, 30, Size(400, 0), TextHAlignment::Right);
    Label* tight = Label::createWithTTF(text, test::kArabicFont, 30, Size(400, 0), TextHAlignment::Right);
    ASSERT_NE(loose, nullptr);
    ASSERT_NE(tight, nullptr);
    tight->setLineSpacing(1.4f);
    const float oneLine = Label::createWithTTF(word, test::kArabicFont, 30)->getContentSize().height;
    EXPECT_FLOAT_EQ(tight->getContentSize().height, 2 * 42 + oneLine) << "two steps of 1.4 sizes and a line";
    EXPECT_LT(tight->getContentSize().height, loose->getContentSize().height);
    tight->setLineSpacing(0);
    EXPECT_EQ(tight->getContentSize().height, loose->getContentSize().height) << "0 is the font's own";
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
    LogCapture log;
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

// In a window twice the design size a label's glyphs are drawn at twice its size, as sharp as a
// label of twice the font in a window of the design size, not a blurred enlargement; its size in
// design units stays what it was.
TEST_F(LabelTest, TextIsRenderedAtTheWindowsOwnPixelScale) {
    auto placed = [this](float fontSize, Vec2 at) {
        auto* label = Label::createWithTTF("Last trick 150", test::kLatinFont, fontSize);
        label->setAnchorPoint({0, 0});
        label->setPosition(at);
        scene_->addChild(label);
        return label;
    };
    Label* reference = placed(40, {200, 200});
    const FrameImage small = director().captureFrame();
    const Patch expected = picture(small, reference);
    reference->removeFromParent();
    const Size atDesignScale = placed(20, {0, 0})->getContentSize();
    scene_->removeAllChildren();

    SDL_SetWindowSize(director().getSdlWindow(), 2560, 1600);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    director().handleEvent(resized);
    ASSERT_FLOAT_EQ(Label::pixelScale(), 2.0f);
    Label* label = placed(20, {100, 100});
    const FrameImage large = director().captureFrame();
    EXPECT_NEAR(label->getContentSize().width, atDesignScale.width, 1.0f);
    EXPECT_NEAR(label->getContentSize().height, atDesignScale.height, 1.0f);
    const Patch drawn =
        cut(large, 200, large.height - 200 - expected.height, expected.width, expected.height);
    long difference = 0;
    long inkSeen = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            difference += std::abs(drawn.at(x, y) - expected.at(x, y));
            inkSeen += expected.at(x, y);
        }
    }
    ASSERT_GT(inkSeen, 0);
    // An enlarged 20-pixel rendering differs from the 40-pixel one along every stroke.
    EXPECT_LT(static_cast<double>(difference) / static_cast<double>(inkSeen), 0.05);

    SDL_SetWindowSize(director().getSdlWindow(), 1280, 800);
    director().handleEvent(resized);
    EXPECT_FLOAT_EQ(Label::pixelScale(), 1.0f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Texts no texture could hold: too wide on one line, too tall in many. Each is refused with a log
// line and drawn as nothing; the next text of the same label draws again.
TEST_F(LabelTest, ATextLargerThanTheLargestTextureIsRefusedWithALogLine) {
    const int limit = director().getRenderer()->maxTextureSide();
    ASSERT_GT(limit, 0);
    std::string manyLines;
    for (int i = 0; i < 2000; ++i) manyLines += "line\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"2000 letters on one line", std::string(2000, 'W')},
        {"a name of 100 kB", std::string(100000, 'x')},
        {"2000 lines", manyLines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        Label* label = Label::createWithTTF(c.text, test::kLatinFont, 40);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(log.contains("more than the largest texture"));
        EXPECT_FLOAT_EQ(label->getTextSize().width, 0);
        scene_->addChild(label);
        director().stepFrame();
        label->setString("Trix");
        EXPECT_GT(label->getTextSize().width, 0);
        EXPECT_LT(label->getTextSize().width, static_cast<float>(limit));
        label->removeFromParent();
    }
}

}  // namespace
}  // namespace engine
