/*
 * Checks the parser of the asset list, in which each line names a file and says what it must be: a
 * size for a picture, a range of seconds for a sound, a kind word for a property list. Good text
 * must give entries that can be found by name; a bad line must fail the whole parse with an error
 * that tells where it is.
 */
#include "assetgen/asset_manifest.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_names.h"

namespace {

using assetgen::AssetManifest;

TEST(AssetManifest, ReadsPicturesSoundsAndPropertyListsSkippingComments) {
    std::string error;
    const auto manifest = AssetManifest::parse(
        "# comment\n\ncards/normal/h2.png 100 140\nsounds/pop.mp3 sound 0.05 0.5\nextensions/x.plist plist\n",
        error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_EQ(manifest->entries().size(), 3u);
    const auto* card = manifest->find("cards/normal/h2.png");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->kind, AssetManifest::Kind::Picture);
    EXPECT_EQ(card->width, 100);
    EXPECT_EQ(card->height, 140);
    EXPECT_EQ(card->line, 3);
    const auto* sound = manifest->find("sounds/pop.mp3");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->kind, AssetManifest::Kind::Sound);
    EXPECT_DOUBLE_EQ(sound->minSeconds, 0.05);
    EXPECT_DOUBLE_EQ(sound->maxSeconds, 0.5);
    EXPECT_EQ(manifest->find("extensions/x.plist")->kind, AssetManifest::Kind::PropertyList);
    EXPECT_EQ(manifest->find("missing.png"), nullptr);
}

struct BadLine {
    const char* text;
    const char* why;
};

class AssetManifestRejects : public testing::TestWithParam<BadLine> {};

TEST_P(AssetManifestRejects, MalformedLineWithItsNumber) {
    std::string error;
    const std::string text = std::string("ok.png 1 1\n") + GetParam().text + "\n";
    EXPECT_FALSE(AssetManifest::parse(text, error)) << GetParam().why;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// Each case breaks one rule, so a failure points to the check that is missing. The test names are
// made from the reasons, which must therefore stay distinct.
INSTANTIATE_TEST_SUITE_P(Lines, AssetManifestRejects,
                         testing::Values(BadLine{"a.png 100", "a picture without a height"},
                                         BadLine{"a.png 0 10", "a picture of zero width"},
                                         BadLine{"a.png wide 10", "a width that is not a number"},
                                         BadLine{"a.mp3 0.1 0.2", "a sound without its kind word"},
                                         BadLine{"a.mp3 sound 0.5 0.2", "a sound whose range is reversed"},
                                         BadLine{"a.plist", "a property list without its kind word"},
                                         BadLine{"a.gif 10 10", "an unknown file type"},
                                         BadLine{"a.png 10 10 extra", "a trailing field"},
                                         BadLine{"ok.png 1 1", "a name listed twice"}),
                         [](const testing::TestParamInfo<BadLine>& p) { return testNameOf(p.param.why); });

// A file that cannot be opened has no line to report, so the error must carry the path instead.
TEST(AssetManifest, LoadOfMissingFileSaysWhichFile) {
    std::string error;
    EXPECT_FALSE(AssetManifest::load("/nonexistent/asset_manifest.txt", error));
    EXPECT_NE(error.find("/nonexistent/asset_manifest.txt"), std::string::npos);
}

}  // namespace
