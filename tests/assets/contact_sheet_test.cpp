/*
 * Checks the contact sheet that is composed from a manifest and an assets folder: a canvas plus a
 * list of named tiles saying where each picture went. The first tests compose the full manifest
 * and check tile geometry, then sample a pixel through a tile's rectangle. The later ones parse
 * small manifests of their own, to exercise the error text and the route through a PNG on disk.
 */
#include "assetgen/contact_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "asset_paths.h"
#include "pixel_view.h"

namespace {

using assetgen::AssetManifest;
using assetgen::ContactSheet;

TEST(ContactSheet, LaysEveryPictureOutOnceWithoutOverlap) {
    std::string error;
    auto sheet = ContactSheet::compose(asset_tests::manifest(), asset_tests::assetsDir(), error);
    ASSERT_TRUE(sheet) << error;
    int pictures = 0;
    // Each comparison adds 1 for a picture and 0 for anything else, so sounds and property lists
    // expect no tile.
    for (const auto& entry : asset_tests::manifest().entries())
        pictures += entry.kind == AssetManifest::Kind::Picture;
    ASSERT_EQ(static_cast<int>(sheet->tiles.size()), pictures);
    const auto& tiles = sheet->tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& a = tiles[i];
        EXPECT_LE(a.x + a.width, sheet->canvas.width()) << a.name;
        EXPECT_LE(a.y + a.height, sheet->canvas.height()) << a.name;
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            const auto& b = tiles[j];
            // Edges may touch: a tile at x 0 of width 100 and one at x 100 are apart, since 100 <=
            // 100.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

TEST(ContactSheet, TileShowsThePictureItNames) {
    // The tile of a card face must hold the card's cream paper where the card is, not the backdrop.
    std::string error;
    auto sheet = ContactSheet::compose(asset_tests::manifest(), asset_tests::assetsDir(), error);
    ASSERT_TRUE(sheet) << error;
    const auto tile = std::find_if(sheet->tiles.begin(), sheet->tiles.end(),
                                   [](const auto& t) { return t.name == "cards/normal/h2.png"; });
    ASSERT_NE(tile, sheet->tiles.end());
    EXPECT_EQ(tile->width, 100);
    // Only the canvas is moved out; the tile list stays in the sheet, so the iterator is still
    // good below.
    asset_tests::PixelView view(std::move(sheet->canvas));
    const auto paper = view.at(tile->x + tile->width / 2, tile->y + tile->height / 2);
    EXPECT_GT(paper.r, 235);
    EXPECT_GT(paper.g, 230);
    EXPECT_GT(paper.b, 215);
}

TEST(ContactSheet, MissingPictureIsReportedByName) {
    std::string error;
    // The first entry is a real picture, so the error has to single out the second.
    const auto manifest = AssetManifest::parse("cards/normal/h2.png 100 140\nnot/there.png 10 10\n", error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_FALSE(ContactSheet::compose(*manifest, asset_tests::assetsDir(), error));
    EXPECT_NE(error.find("not/there.png"), std::string::npos) << error;
}

TEST(ContactSheet, RenderWritesADecodablePng) {
    std::string error;
    const auto manifest =
        AssetManifest::parse("cards/normal/h2.png 100 140\ncards/card_back.png 100 140\n", error);
    ASSERT_TRUE(manifest) << error;
    const std::string out = testing::TempDir() + "/contact_sheet_test.png";
    ASSERT_TRUE(ContactSheet::render(*manifest, asset_tests::assetsDir(), out, error)) << error;
    const auto written = assetgen::Canvas::loadPng(out);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width(), ContactSheet::kDefaultWidth);
    std::filesystem::remove(out);
}

}  // namespace
