/*
 * Checks how sprites get their pictures: from single image files, from named frames in a plist
 * sheet, and from an animation that swaps frames over time. Tests write small pictures and sheets
 * into the fixture's resource folder, load them through Sprite or the shared SpriteFrameCache, and
 * compare sizes, pointers and log lines. Bad input is expected to give null or false and a log
 * line naming the culprit, so a LogCapture is opened before the call under test.
 */
#include "engine/gfx/sprite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/gfx/animate.h"
#include "engine/gfx/repeat_forever.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"
#include "engine_fixture.h"
#include "support/log_capture.h"

namespace engine {
namespace {

class SpriteTest : public test::EngineTest {};

TEST_F(SpriteTest, APictureGivesASpriteOfItsSizeAnchoredAtItsCentre) {
    test::writePicture("cards/h2.png", 100, 140, {250, 250, 240, 255});
    Sprite* card = Sprite::create("cards/h2.png");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize(), Size(100, 140));
    EXPECT_EQ(card->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Asking the cache again must return the very same pointer, not a second texture with equal
    // pixels.
    EXPECT_EQ(TextureCache::instance().addImage("cards/h2.png"), card->getTexture()) << "loaded once";
}

TEST_F(SpriteTest, AMissingPictureGivesNullAndALogLineNamingIt) {
    LogCapture log;
    EXPECT_EQ(Sprite::create("cards/nothing_here.png"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("cards/nothing_here.png"));
}

TEST_F(SpriteTest, APictureThatDoesNotDecodeGivesNull) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // sprite tries to read it.
    std::ofstream(test::resourceFolder() / "broken.png") << "not a picture";
    LogCapture log;
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_TRUE(log.contains("broken.png"));
}

TEST_F(SpriteTest, SetTextureKeepsTheOldPictureWhenTheNewOneIsMissing) {
    test::writePicture("game/D.png", 44, 44, {255, 0, 0, 255});
    Sprite* icon = Sprite::create("game/D.png");
    ASSERT_NE(icon, nullptr);
    Texture* before = icon->getTexture();
    // A failed load must leave the sprite usable: false comes back and the old texture pointer
    // stays in place.
    EXPECT_FALSE(icon->setTexture("game/missing.png"));
    EXPECT_EQ(icon->getTexture(), before);
    test::writePicture("game/wide.png", 60, 30, {0, 0, 255, 255});
    EXPECT_TRUE(icon->setTexture("game/wide.png"));
    // Unequal sides show that the content size follows the new picture and that width and height
    // are not swapped.
    EXPECT_EQ(icon->getContentSize(), Size(60, 30));
}

// Writes a plist around the given frame entries. The picture name is fixed, so a test needs a
// sheet.png in the same folder as the plist. The stream creates no folders, which is why the tests
// write the picture first.
void writeSheet(const std::string& name, const std::string& frames) {
    std::ofstream(test::resourceFolder() / name)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
        << frames
        << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
}

// Builds one entry of the frames dictionary. For "b.gif", 64, 0, 32, 64 and true, the rectangle
// text is {{64,0},{32,64}} and the rotated key holds a true element.
std::string frameEntry(const std::string& name, int x, int y, int w, int h, bool rotated = false) {
    return "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + "," +
           std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") + "</dict>";
}

TEST_F(SpriteTest, ASheetNamesItsFramesWithTheirRectangles) {
    test::writePicture("ext/sheet.png", 128, 64, {255, 255, 255, 255});
    writeSheet("ext/sheet.plist",
               frameEntry("a.gif", 0, 0, 64, 64) + frameEntry("b.gif", 64, 0, 32, 64, true));
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("ext/sheet.plist"));
    SpriteFrame* a = SpriteFrameCache::instance().getSpriteFrameByName("a.gif");
    SpriteFrame* b = SpriteFrameCache::instance().getSpriteFrameByName("b.gif");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getRect(), Rect(0, 0, 64, 64));
    EXPECT_FALSE(a->isRotated());
    EXPECT_TRUE(b->isRotated());
    // Frames of one sheet share its texture; only their rectangles differ.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    Sprite* sprite = Sprite::createWithSpriteFrameName("b.gif");
    ASSERT_NE(sprite, nullptr);
    // The rotated frame still reports the 32 by 64 written in the sheet, with its sides not
    // exchanged.
    EXPECT_EQ(sprite->getContentSize(), Size(32, 64));
}

TEST_F(SpriteTest, ABrokenSheetIsRefusedWithALogLine) {
    struct Case {
        const char* name;
        std::string content;
    };
    test::writePicture("ext/sheet.png", 16, 16, {255, 255, 255, 255});
    // One text fails as XML, the other parses but has no frames dictionary, so both stages of
    // loading are reached.
    const std::vector<Case> cases = {
        {"garbage.plist", "<<<not xml"},
        {"noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(test::resourceFolder() / "ext" / c.name) << c.content;
        LogCapture log;
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(std::string("ext/") + c.name));
        EXPECT_TRUE(log.contains(c.name));
    }
    // A new capture is needed here because those in the loop ended with their iterations.
    LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("ext/absent.plist"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.gif"), nullptr);
    EXPECT_TRUE(log.contains("no_such_frame.gif"));
}

// Sheets a damaged install or a hostile hand could leave: each is refused with one log line naming
// it, in bounded time and memory.
TEST_F(SpriteTest, HostileSheetsAreRefusedWithOneLogLine) {
    test::writePicture("ext/sheet.png", 16, 16, {255, 255, 255, 255});
    std::string deep;
    // 150000 tags of 6 characters make 900000 bytes. That must stay below the size limit, so that
    // the nesting is what gets this sheet refused; the 1100000-letter key below goes over the
    // limit.
    for (int i = 0; i < 150000; ++i) deep += "<dict>";
    const std::string tooLarge = "<plist><dict><key>frames</key><dict><key>" + std::string(1100000, 'k') +
                                 "</key></dict></dict></plist>";
    const struct {
        const char* name;
        // Creates the bad file at the given path. It returns void because ASSERT_EQ, used by the
        // FIFO case, leaves its function with a bare return; a failure there ends only the lambda,
        // not the test.
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    } cases[] = {
        {"deep.plist", [&](const std::filesystem::path& path) { std::ofstream(path) << deep; }, "not XML"},
        {"large.plist", [&](const std::filesystem::path& path) { std::ofstream(path) << tooLarge; },
         "larger than"},
        {"fifo.plist", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file"},
        {"device.plist",
         [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = test::resourceFolder() / "ext" / c.name;
        // mkfifo and create_symlink fail when the path already exists. Removing a symlink leaves
        // its target alone.
        std::filesystem::remove(path);
        c.make(path);
        LogCapture log;
        // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never
        // ends, so the kind of file has to be checked before any ordinary read; otherwise this
        // call would not return.
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(std::string("ext/") + c.name));
        // Has to be an ASSERT, since the message below reads the first line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.name));
        EXPECT_TRUE(log.contains(c.reason)) << log.lines()[0];
    }
}

TEST_F(SpriteTest, ManyFramesWithoutAUsableRectangleAreReportedInOneLine) {
    test::writePicture("ext/sheet.png", 64, 64, {255, 255, 255, 255});
    std::string entries = frameEntry("good.gif", 0, 0, 8, 8);
    // An empty dictionary has no rectangle at all. With the NaN and negative widths added below,
    // the unusable frames number 3000 + 2 = 3002.
    for (int i = 0; i < 3000; ++i) entries += "<key>bad" + std::to_string(i) + ".gif</key><dict/>";
    entries += "<key>nan.gif</key><dict><key>frame</key><string>{{0,0},{nan,8}}</string></dict>";
    entries += "<key>negative.gif</key><dict><key>frame</key><string>{{0,0},{-8,8}}</string></dict>";
    writeSheet("ext/many.plist", entries);
    LogCapture log;
    // Bad frames do not sink the sheet: it loads, and good.gif can still be found.
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("ext/many.plist"));
    // Counts the lines that report rectangles; one line per frame would give 3002 and flood the
    // log.
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) {
                                return line.find("no usable rectangle") != std::string::npos;
                            }),
              1);
    EXPECT_TRUE(log.contains("3002 frames"));
    EXPECT_NE(SpriteFrameCache::instance().getSpriteFrameByName("good.gif"), nullptr);
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("nan.gif"), nullptr);
}

// With 12 frames, progress 0.99 is 11.88 frames in and shows frame 11. Progress 1.0 must hold that
// last frame instead of wrapping to 0 or running past the end. With no frames the answer is 0, so
// the count must not be used as a divisor unchecked.
TEST(AnimationFrame, FollowsProgressAndLoops) {
    EXPECT_EQ(animationFrameAt(0.0f, 12, 1), 0u);
    EXPECT_EQ(animationFrameAt(0.5f, 12, 1), 6u);
    EXPECT_EQ(animationFrameAt(0.99f, 12, 1), 11u);
    EXPECT_EQ(animationFrameAt(1.0f, 12, 1), 11u);
    EXPECT_EQ(animationFrameAt(0.5f, 4, 2), 0u);  // second loop starts again
    EXPECT_EQ(animationFrameAt(0.3f, 0, 1), 0u);
}

TEST_F(SpriteTest, AnAnimationShowsEachFrameForItsDelayAndRepeats) {
    std::string entries;
    // Twelve frames of 8 pixels lie side by side, from x = 0 to x = 88, filling the 96-pixel
    // picture.
    for (int i = 1; i <= 12; ++i)
        entries += frameEntry("spin_" + std::to_string(i) + ".gif", (i - 1) * 8, 0, 8, 8);
    test::writePicture("spin/sheet.png", 96, 8, {255, 255, 255, 255});
    writeSheet("spin/sheet.plist", entries);
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("spin/sheet.plist"));
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= 12; ++i) {
        frames.push_back(
            SpriteFrameCache::instance().getSpriteFrameByName("spin_" + std::to_string(i) + ".gif"));
    }
    Sprite* wheel = Sprite::createWithSpriteFrame(frames[0]);
    scene_->addChild(wheel);
    wheel->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
    // Pairs of steps to advance and the frame index then expected. A 0.1 s delay lasts six steps,
    // so index 0 still shows after step 5 and index 1 appears at step 6. Step 66 reaches index 11,
    // and step 72 completes the loop and returns to 0.
    const std::vector<std::pair<int, int>> framesAndShown = {{5, 0}, {1, 1}, {6, 2}, {54, 11}, {6, 0}};
    int step = 0;
    for (const auto& [advance, shown] : framesAndShown) {
        director().stepFrames(advance);
        step += advance;
        EXPECT_EQ(wheel->getSpriteFrame(), frames[static_cast<std::size_t>(shown)]) << "after frame " << step;
    }
}

}  // namespace
}  // namespace engine
