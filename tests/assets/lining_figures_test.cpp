// The game's English faces draw lining figures: every digit stands on the baseline and reaches the
// height of the capitals, so a 0 cannot be taken for an o nor a 1 for an I. Measured on the glyphs
// SDL_ttf renders from the fonts in the build's assets, as every label draws them.

#include "assetgen/lining_figures.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "asset_paths.h"

namespace {

// The rows of a rendered text that carry ink, counted from the top of the font's line.
struct InkRows {
    int top = -1;
    int bottom = -1;
};

InkRows inkRows(TTF_Font* font, const std::string& text) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
    InkRows rows;
    if (!rendered) return rows;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!pixels) return rows;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        bool inked = false;
        for (int x = 0; x < pixels->w && !inked; ++x) inked = (row[x] >> 24) > 128;
        if (!inked) continue;
        if (rows.top < 0) rows.top = y;
        rows.bottom = y;
    }
    return rows;
}

class LiningFiguresTest : public ::testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_P(LiningFiguresTest, EveryDigitStandsOnTheBaselineAtTheHeightOfTheCapitals) {
    const std::string path = asset_tests::assetPath(std::string("fonts/") + GetParam());
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(path.c_str(), 120), TTF_CloseFont);
    ASSERT_TRUE(font) << path << ": " << TTF_GetError();

    const InkRows capital = inkRows(font.get(), "H");
    ASSERT_GE(capital.top, 0);
    const int baseline = capital.bottom;
    const int capHeight = baseline - capital.top;
    ASSERT_GT(capHeight, 40);
    for (char digit = '0'; digit <= '9'; ++digit) {
        const InkRows rows = inkRows(font.get(), std::string(1, digit));
        ASSERT_GE(rows.top, 0) << digit << " drew nothing";
        EXPECT_GE(baseline - rows.top, capHeight * 85 / 100) << digit << " is shorter than the capitals";
        EXPECT_LE(rows.bottom - baseline, capHeight * 6 / 100) << digit << " reaches below the baseline";
    }
    const InkRows zero = inkRows(font.get(), "0");
    const InkRows o = inkRows(font.get(), "o");
    EXPECT_GT(zero.bottom - zero.top, (o.bottom - o.top) * 12 / 10) << "0 and o are the same height";
}

INSTANTIATE_TEST_SUITE_P(GameFonts, LiningFiguresTest,
                         ::testing::Values("Lobster-Regular.ttf", "Vollkorn-SemiboldItalic.ttf",
                                           "Vollkorn-MediumItalic.ttf", "Vollkorn-BoldItalic.ttf"));

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LiningFiguresMaker, RefusesWhatIsNoFontAndAFontWithoutLiningFigures) {
    std::string error;
    EXPECT_TRUE(assetgen::LiningFigures::make("not a font at all", error).empty());
    EXPECT_FALSE(error.empty());
    // Lobster's digits are lining already: it has no feature to take them from.
    error.clear();
    const std::string lobster = fileBytes(asset_tests::assetPath("fonts/Lobster-Regular.ttf"));
    ASSERT_FALSE(lobster.empty());
    EXPECT_TRUE(assetgen::LiningFigures::make(lobster, error).empty());
    EXPECT_NE(error.find("lining"), std::string::npos) << error;
}

}  // namespace
