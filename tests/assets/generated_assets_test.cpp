// Checks the build's assets folder against the manifest: every file is there, decodes, and has the
// size (pictures) or length (sounds) the layouts and screens are built for.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "asset_paths.h"
#include "assetgen/canvas.h"
#include "mp3_decoder.h"

namespace {

using asset_tests::assetPath;
using asset_tests::manifest;
using assetgen::AssetManifest;

TEST(GeneratedAssets, ManifestListsEveryGroupOfTheGame) {
    // A manifest that lost its lines would make every other check here pass vacuously.
    int pictures = 0;
    int sounds = 0;
    for (const auto& entry : manifest().entries()) {
        pictures += entry.kind == AssetManifest::Kind::Picture;
        sounds += entry.kind == AssetManifest::Kind::Sound;
    }
    EXPECT_GE(pictures, 52 * 2 + 1);
    EXPECT_EQ(sounds, 6);
    EXPECT_NE(manifest().find("extensions/c_indicator.plist"), nullptr);
}

TEST(GeneratedAssets, EveryPictureDecodesAtItsListedSize) {
    for (const auto& entry : manifest().entries()) {
        if (entry.kind != AssetManifest::Kind::Picture) continue;
        const auto picture = assetgen::Canvas::loadPng(assetPath(entry.name));
        ASSERT_TRUE(picture) << entry.name << " is missing or is not a PNG";
        EXPECT_EQ(picture->width(), entry.width) << entry.name;
        EXPECT_EQ(picture->height(), entry.height) << entry.name;
    }
}

// The set for large windows: each picture drawn again at exactly twice the size, or the game would
// lay a large window out on pictures of another shape.
TEST(GeneratedAssets, EveryPictureHasATwinOfTwiceItsSizeForLargeWindows) {
    for (const auto& entry : manifest().entries()) {
        if (entry.kind != AssetManifest::Kind::Picture) continue;
        const auto twin = assetgen::Canvas::loadPng(assetPath("hidpi/" + entry.name));
        ASSERT_TRUE(twin) << "hidpi/" << entry.name << " is missing or is not a PNG";
        EXPECT_EQ(twin->width(), 2 * entry.width) << entry.name;
        EXPECT_EQ(twin->height(), 2 * entry.height) << entry.name;
    }
}

TEST(GeneratedAssets, EverySoundDecodesAsAudibleMpegAudioOfItsLength) {
    for (const auto& entry : manifest().entries()) {
        if (entry.kind != AssetManifest::Kind::Sound) continue;
        std::string error;
        const auto audio = asset_tests::Mp3Decoder::decodeFile(assetPath(entry.name), error);
        ASSERT_TRUE(audio) << entry.name << ": " << error;
        EXPECT_EQ(audio->sampleRate, 44100) << entry.name;
        EXPECT_EQ(audio->channels, 1) << entry.name;
        EXPECT_GE(audio->seconds(), entry.minSeconds) << entry.name;
        EXPECT_LE(audio->seconds(), entry.maxSeconds) << entry.name;
        double peak = 0;
        double energy = 0;
        for (float s : audio->samples) {
            peak = std::max(peak, static_cast<double>(std::abs(s)));
            energy += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(energy / static_cast<double>(audio->samples.size()));
        EXPECT_GT(peak, 0.3) << entry.name << " is nearly silent";
        EXPECT_LT(peak, 0.999) << entry.name << " clips";
        EXPECT_GT(rms, 0.01) << entry.name << " has almost no sound in it";
    }
}

TEST(GeneratedAssets, FolderHoldsNoGeneratedFileMissingFromTheManifest) {
    // A misspelt name would leave the listed file missing and write a stray one; list the strays.
    std::set<std::string> listed;
    for (const auto& entry : manifest().entries()) listed.insert(entry.name);
    const std::filesystem::path root = asset_tests::assetsDir();
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        if (!item.is_regular_file()) continue;
        const std::string extension = item.path().extension().string();
        if (extension != ".png" && extension != ".mp3" && extension != ".plist") continue;
        std::string name = std::filesystem::relative(item.path(), root).generic_string();
        // A twin for large windows is there for a listed picture; nothing else lives under hidpi/.
        const bool twin = name.starts_with("hidpi/");
        if (twin) name = name.substr(6);
        EXPECT_TRUE(listed.count(name) == 1) << (twin ? "hidpi/" : "") << name << " is not in the manifest";
        if (twin) {
            EXPECT_EQ(extension, ".png") << "hidpi/" << name;
        }
    }
}

TEST(GeneratedAssets, ManifestCopyInTheAssetsFolderMatchesTheRecipe) {
    std::string error;
    const auto copy = AssetManifest::load(assetPath("asset_manifest.txt"), error);
    ASSERT_TRUE(copy) << error;
    ASSERT_EQ(copy->entries().size(), manifest().entries().size());
    for (std::size_t i = 0; i < copy->entries().size(); ++i) {
        EXPECT_EQ(copy->entries()[i].name, manifest().entries()[i].name);
    }
}

}  // namespace
