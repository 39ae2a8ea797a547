// The profile screen: its layout from the loaded pictures, the texts it shows for an empty or a
// full record, the circular avatar, the way to the top ten and back to the menu.

#include "shell/user_scene.h"

#include <fstream>

#include "engine/gfx/button.h"
#include "engine/gfx/clipping_node.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "shell/leaderboard_scene.h"
#include "shell/menu_scene.h"
#include "shell_test_support.h"
#include "support/contrast.h"

namespace shell_test {
namespace {

// Fixture for the profile tests. A test sets the Game and UserDefault values first and calls
// openProfile() afterwards, and opens a new profile whenever those values change, so what it
// checks belongs to a scene built from the current values.
class UserSceneTest : public ShellTest {
  protected:
    UserScene* openProfile() { return show(UserScene::create()); }
    // A tag without a label gives "<missing>" instead of a null dereference, so a failed
    // comparison prints a readable value and the rest of the test still runs.
    std::string text(const UserScene* scene, int tag) {
        const auto* label = scene->getChildByTag<engine::Label>(tag);
        return label ? label->getString() : "<missing>";
    }
    // Copies a generated picture to a path of the writable folder, as a downloaded avatar.
    std::string placePicture(const std::string& fileName) {
        // The writable folder and fileName are joined without a separator, so the folder path has
        // to end in one and fileName must be relative to it.
        const std::string from = engine::FileUtils::fullPathForFilename("user/avatar.png");
        const std::string to = engine::FileUtils::getWritablePath() + fileName;
        // Both streams are binary because a picture's bytes must arrive unchanged; text mode may
        // translate line endings on some platforms. The streams close when the function returns,
        // so the copy is complete on disk before the caller opens a profile that reads it.
        std::ifstream in(from, std::ios::binary);
        std::ofstream out(to, std::ios::binary);
        out << in.rdbuf();
        return to;
    }
};

// The profile's picture items but the statistics': its close item.
std::vector<engine::MenuItemImage*> closeItems(const engine::Node* profile) {
    // The statistics item is recognised by its tag, and whatever else is collected stays in the
    // list. Callers assert that exactly one item is left before they use items[0], so a further
    // picture item on the profile makes them fail there.
    std::vector<engine::MenuItemImage*> items;
    collectChildren(profile, items);
    std::erase_if(items,
                  [](const engine::MenuItemImage* item) { return item->getTag() == UserScene::kStatsTag; });
    return items;
}

// Finds the first sprite among the direct children whose texture name contains the given picture
// path. The search is for a part of the name, so a longer path around "user/user.png" still
// matches. Sprites deeper in the tree are not seen, and the result is null when nothing matches.
const engine::Sprite* spriteShowing(const engine::Node* parent, const std::string& picture) {
    for (const engine::Node* child : parent->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        // Children of other types and sprites without a texture are passed over before the
        // texture's name is read.
        if (sprite && sprite->getTexture() &&
            sprite->getTexture()->getName().find(picture) != std::string::npos) {
            return sprite;
        }
    }
    return nullptr;
}

// The expected places are formulas over the 1280 x 800 design size and the sizes of the loaded
// pictures, so replacing a picture with one of another size moves the expectation along with it.
TEST_F(UserSceneTest, LaysOutEveryElementFromThePictureSizes) {
    UserScene* profile = openProfile();
    const float w = 1280, h = 800, cx = 640, cy = 400;
    const engine::Size close = imageSize("Buttons/btn_close.png");
    const std::vector<engine::MenuItemImage*> items = closeItems(profile);
    ASSERT_EQ(items.size(), 1u);
    // The statistics menu and the item inside it carry the same tag. The lookup on the profile
    // gives the menu, and the same lookup on that menu gives the item.
    const auto* statsMenu = profile->getChildByTag(UserScene::kStatsTag);
    ASSERT_NE(statsMenu, nullptr);
    const engine::Node* stats = statsMenu->getChildByTag(UserScene::kStatsTag);
    ASSERT_NE(stats, nullptr);
    const engine::Size statsSize = imageSize("Buttons/stats.png");
    // Positions are centres, so a corner item adds half its picture to the margin: the close item
    // lies 65 from the right edge and 30 from the top. With h = 800 and cy = 400 the frame is
    // expected at y = 400 + 200 + 55 = 655, the name at 520, the date at 480 and the points plate
    // at 420.
    std::vector<LayoutRow> rows = {
        {"close item", items[0], {w - 65 - close.width / 2, h - 30 - close.height / 2}, 0},
        {"close menu", items[0]->getParent(), {0, 0}, 1},
        {"statistics item",
         stats,
         {60 + statsSize.width / 2, h - 30 - statsSize.height / 2},
         0,
         UserScene::kStatsTag},
        {"statistics menu", statsMenu, {0, 0}, 1, UserScene::kStatsTag},
        {"user frame", spriteShowing(profile, "user/user.png"), {cx, cy + h / 4 + 55}, 1},
        {"name", profile->getChildByTag(UserScene::kNameTag), {cx, cy + h / 8 + 20}, 2, UserScene::kNameTag},
        {"last seen", profile->getChildByTag(UserScene::kLastSeenTag), {cx, cy + h / 16 + 30}, 2},
        {"points plate", spriteShowing(profile, "user/points.png"), {cx, cy + 20}, 1},
        {"points", profile->getChildByTag(UserScene::kPointsTag), {cx, cy + 20}, 2, UserScene::kPointsTag},
        {"top-ten button", profile->getTopTenButton(), {w / 2, 80}, 7, UserScene::kTopTenTag},
    };
    // The three arrays run in parallel: index i picks the circle's picture, the tag of its counter
    // and the key of its caption, so their orders must stay the same.
    const char* icons[3] = {"user/crown.png", "user/2nd.png", "user/stars.png"};
    const int counters[3] = {UserScene::kWinTag, UserScene::kLoseTag, UserScene::kStreakTag};
    const char* captions[3] = {"win", "lose", "streak"};
    for (int i = 0; i < 3; ++i) {
        const engine::Sprite* icon = spriteShowing(profile, icons[i]);
        ASSERT_NE(icon, nullptr) << icons[i];
        const engine::Size size = icon->getContentSize();
        // The circles stand 300 apart around the middle, at x = 340, 640 and 940, all at y = 400 -
        // 200 + 65 = 265.
        const engine::Vec2 at(cx - 300 + 300.0f * static_cast<float>(i), cy - h / 4 + 65);
        rows.push_back({icons[i], icon, at, 1});
        // The counter is a child of the profile, so its place is reckoned from the circle's
        // centre. The caption is a child of the circle and is reckoned from the circle's own
        // corner, where 13/16 of the height is 5/16 above the middle. For a circle 160 high the
        // counter is 50 below the centre and the caption 50 above it.
        rows.push_back({"counter",
                        profile->getChildByTag(counters[i]),
                        {at.x, at.y - size.height * 5 / 16},
                        2,
                        counters[i]});
        const auto* caption = findChild<engine::Label>(icon);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), getString4Key(captions[i]));
        rows.push_back({"caption", caption, {size.width / 2, size.height * 13 / 16}, 0});
    }
    expectLayout(rows);
    EXPECT_EQ(profile->getTopTenButton()->getTitleText(), getString4Key("r_top_10"));
}

// The name and the last-seen date stand clear of the avatar ring above them, of the points plate
// below, and of each other. A line's ink is taken as its centre plus or minus 0.6 of its font size
// (the label's box also holds the face's line gap, far taller in the Arabic faces).
TEST_F(UserSceneTest, NameAndLastSeenStandBetweenTheRingAndThePlate) {
    Game::userName = "Nour Haddad";
    Game::lastSeen = "2024-05-01";
    UserScene* profile = openProfile();
    const engine::Rect ring = spriteShowing(profile, "user/user.png")->getBoundingBox();
    const engine::Rect plate = spriteShowing(profile, "user/points.png")->getBoundingBox();
    struct Ink {
        float low, high;
    };
    // The ink is measured around the label's position, which therefore has to be the centre of the
    // line. A font size of 30 gives 18 to either side.
    const auto ink = [profile](int tag) {
        const auto* label = profile->getChildByTag<engine::Label>(tag);
        const float half = 0.6f * label->getFontSize();
        return Ink{label->getPosition().y - half, label->getPosition().y + half};
    };
    const Ink name = ink(UserScene::kNameTag);
    const Ink lastSeen = ink(UserScene::kLastSeenTag);
    // y grows upwards, so the top of a lower element is compared with the bottom of the one above
    // it; touching edges are allowed.
    EXPECT_LE(name.high, ring.minY()) << "the name runs into the ring";
    EXPECT_LE(lastSeen.high, name.low) << "the date runs into the name";
    EXPECT_GE(lastSeen.low, plate.maxY()) << "the date runs into the points plate";
    EXPECT_GE(profile->getChildByTag<engine::Label>(UserScene::kLastSeenTag)->getFontSize(), 22)
        << "the date is large enough to read";
}

// The name and the date read against the profile's navy: 4.5 : 1 at least.
TEST_F(UserSceneTest, NameAndDateStandOutFromTheBackground) {
    Game::userName = "Nour Haddad";
    Game::lastSeen = "2024-05-01";
    UserScene* profile = openProfile();
    // The capture is taken after a step, so that the newly opened profile has had its frame before
    // its pixels are measured.
    step();
    const engine::FrameImage frame = director().captureFrame();
    for (int tag : {UserScene::kNameTag, UserScene::kLastSeenTag}) {
        const auto* label = profile->getChildByTag<engine::Label>(tag);
        ASSERT_NE(label, nullptr);
        EXPECT_GE(test::contrastBehind(frame, director().getDesignSize(), *label), 4.5) << label->getString();
    }
}

TEST_F(UserSceneTest, RecordCaptionsStayInsideTheirCirclesInEitherLanguage) {
    for (const int language : {0, 1}) {
        setLanguage(language);
        // The profile is created anew after each change of language, so its captions are built in
        // the language under test.
        UserScene* profile = openProfile();
        for (const char* picture : {"user/crown.png", "user/2nd.png", "user/stars.png"}) {
            const engine::Sprite* icon = spriteShowing(profile, picture);
            ASSERT_NE(icon, nullptr) << picture;
            const auto* caption = findChild<engine::Label>(icon);
            ASSERT_NE(caption, nullptr);
            SCOPED_TRACE(caption->getString());
            // The content width is the unscaled one, so it is multiplied by the label's scale to
            // get the width as drawn. A circle 200 wide allows 150, and the extra 0.5 absorbs
            // rounding.
            EXPECT_LE(caption->getContentSize().width * caption->getScaleX(),
                      icon->getContentSize().width * 0.75f + 0.5f);
        }
    }
}

// An empty name or date is replaced by a fixed text, while numbers are shown even when they are
// zero. Points are padded to four digits, so 7 becomes 0007, and a longer number such as 12345 is
// shown whole.
TEST_F(UserSceneTest, ShowsTheRecordOrItsPlaceholders) {
    struct Case {
        const char* name;
        const char* lastSeen;
        int points, win, lose, streak;
        const char* shownName;
        const char* shownLastSeen;
        const char* shownPoints;
    };
    for (const Case c :
         {Case{"", "", 7, 0, 0, 0, "You", "20/11/2016", "Points : 0007"},
          Case{"Nour", "2024-05-01", 12345, 31, 9, 4, "Nour", "2024-05-01", "Points : 12345"}}) {
        SCOPED_TRACE(c.shownName);
        Game::userName = c.name;
        Game::lastSeen = c.lastSeen;
        // setScore() takes the points last, whereas Case lists them first; all four are integers,
        // so a mix-up would compile.
        Game::setScore(c.win, c.lose, c.streak, c.points);
        UserScene* profile = openProfile();
        EXPECT_EQ(text(profile, UserScene::kNameTag), c.shownName);
        EXPECT_EQ(text(profile, UserScene::kLastSeenTag), c.shownLastSeen);
        EXPECT_EQ(text(profile, UserScene::kPointsTag), c.shownPoints);
        EXPECT_EQ(text(profile, UserScene::kWinTag), std::to_string(c.win));
        EXPECT_EQ(text(profile, UserScene::kLoseTag), std::to_string(c.lose));
        EXPECT_EQ(text(profile, UserScene::kStreakTag), std::to_string(c.streak));
    }
}

TEST_F(UserSceneTest, AVeryLongNameIsShownCutAndStaysOnTheScreen) {
    Game::userName = std::string(100000, 'x');
    UserScene* profile = openProfile();
    // The cut name is 32 characters followed by a single ellipsis character, so 33 characters are
    // shown.
    EXPECT_EQ(text(profile, UserScene::kNameTag), std::string(32, 'x') + "\u2026");
    const auto* label = profile->getChildByTag<engine::Label>(UserScene::kNameTag);
    ASSERT_NE(label, nullptr);
    // The lower bound matters because an empty label would satisfy the limit of the screen width.
    EXPECT_GT(label->getContentSize().width, 0);
    EXPECT_LE(label->getContentSize().width, 1280);
}

// The steps build on each other: the missing stored path is still set when the downloaded picture
// is added, which proves the fallback, and that picture is still there when a valid stored path is
// set at the end.
TEST_F(UserSceneTest, AvatarIsDrawnOnlyWhenAPictureIsThere) {
    // No stored path: only the frame.
    UserScene* profile = openProfile();
    EXPECT_EQ(profile->getAvatar(), nullptr);
    EXPECT_EQ(findChild<engine::ClippingNode>(profile), nullptr);

    // A stored path whose file is gone, and no downloaded picture either.
    Game::userId = "local-7";
    engine::UserDefault::setString("userphoto", "/nowhere/local-7.png");
    profile = openProfile();
    EXPECT_EQ(profile->getAvatar(), nullptr);

    // The stored path is gone but the downloaded picture of the user is there.
    placePicture(Firebase::pictureFilePath("local-7")->substr(engine::FileUtils::getWritablePath().size()));
    profile = openProfile();
    ASSERT_NE(profile->getAvatar(), nullptr);

    // A picture at the stored path, scaled to cover the frame and clipped to a circle.
    const std::string path = placePicture("elsewhere.png");
    engine::UserDefault::setString("userphoto", path);
    profile = openProfile();
    auto* clip = dynamic_cast<engine::ClippingNode*>(profile->getAvatar());
    ASSERT_NE(clip, nullptr);
    // This is y = 655, the same centre as the user frame in the layout test, so the picture sits
    // in the middle of its ring.
    EXPECT_EQ(clip->getPosition(), engine::Vec2(640, 400 + 200 + 55));
    EXPECT_EQ(clip->getLocalZOrder(), UserScene::kAvatarDepth);
    const engine::Size frame = imageSize("user/frm_user.png");
    const engine::Size picture = imageSize("user/avatar.png");
    const auto* photo = findChild<engine::Sprite>(clip);
    ASSERT_NE(photo, nullptr);
    // The larger of the two ratios makes the picture cover the frame in both directions. A 100 x
    // 50 picture in a 200 x 200 frame has the ratios 2 and 4; 4 is taken, and the overhang at the
    // sides is left to the clip.
    EXPECT_FLOAT_EQ(photo->getScaleX(), std::max(frame.width / picture.width, frame.height / picture.height));
}

// The downloaded picture is saved scaled down to cover Firebase::kPictureSide; every place that
// draws it must be no larger, or the saved picture would be stretched up there.
TEST_F(UserSceneTest, TheSavedPictureCoversEveryPlaceItIsDrawn) {
    for (const char* frame : {"user/frm_user.png", "user/msk_avatar.png"}) {
        SCOPED_TRACE(frame);
        const engine::Size size = imageSize(frame);
        // A width of zero would pass the upper limits below, so it is ruled out first.
        EXPECT_GT(size.width, 0);
        EXPECT_LE(size.width, static_cast<float>(Firebase::kPictureSide));
        EXPECT_LE(size.height, static_cast<float>(Firebase::kPictureSide));
    }
    EXPECT_EQ(imageSize("user/frm_user.png").width, static_cast<float>(Firebase::kPictureSide))
        << "the saved picture is no larger than its largest frame";
}

// The board is added as a child of the profile and not as a scene of its own. The profile
// underneath must therefore be paused and its button disabled while the board is up, and both must
// be undone when it closes.
TEST_F(UserSceneTest, TopTenOpensTheLeaderboardOverAPausedProfile) {
    UserScene* profile = openProfile();
    tap(profile->getTopTenButton());
    auto* board = findChild<LeaderboardScene>(profile);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getLocalZOrder(), 2001);
    EXPECT_TRUE(profile->isPaused());
    EXPECT_FALSE(profile->getTopTenButton()->isEnabled());
    EXPECT_EQ(java_.count("nativeGetTopScores"), 1);
    // The back key closes the board, not the profile.
    pressBack();
    EXPECT_EQ(findChild<LeaderboardScene>(profile), nullptr);
    EXPECT_FALSE(profile->isPaused());
    EXPECT_TRUE(profile->getTopTenButton()->isEnabled());
    // A pending scene change here would mean that the same key press had also reached the profile
    // and started the way back to the menu.
    EXPECT_FALSE(director().isSceneChangePending());
}

TEST_F(UserSceneTest, CloseItemAndBackKeyReturnToTheMenu) {
    UserScene* profile = openProfile();
    const std::vector<engine::MenuItemImage*> items = closeItems(profile);
    ASSERT_EQ(items.size(), 1u);
    tap(items[0]);
    // The menu may take several frames to appear, so the test steps until it is shown, with 60 as
    // the limit.
    EXPECT_NE(stepUntilShown<MenuScene>(60), nullptr);

    // The first way out has already left the profile, so the back key needs a newly opened one.
    openProfile();
    pressBack();
    EXPECT_NE(stepUntilShown<MenuScene>(60), nullptr);
}

}  // namespace
}  // namespace shell_test
