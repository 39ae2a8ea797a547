// Every button's other states are the same picture darker (pressed), greyed (disabled) or lit up
// (a doubling toggle switched on), so the user sees at once which state a button is in.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "pixel_view.h"

namespace {

using asset_tests::PixelView;

enum class Relation { Pressed, Disabled, SwitchedOn };

// Two file names under the assets folder, with the extension, and how the second must differ from
// the first.
struct Pair {
    std::string normal;
    std::string variant;
    Relation relation;
};

// The suffix alone does not tell the state: _s means pressed under Buttons/ but switched on under
// game/, and some buttons use _p for pressed. That is why the relation is given with each group of
// names.
std::vector<Pair> allPairs() {
    std::vector<Pair> pairs;
    auto add = [&](const std::string& normal, const std::string& variant, Relation relation) {
        pairs.push_back({normal + ".png", variant + ".png", relation});
    };
    for (const char* name : {"game_setting", "home", "record_stop", "btn_close", "btn_continue", "btn_share",
                             "btn_red", "fb", "gplus", "mode", "help", "settings"}) {
        add(std::string("Buttons/") + name, std::string("Buttons/") + name + "_s", Relation::Pressed);
    }
    for (const char* name : {"back", "next", "mode_k", "mode_q", "mode_d", "mode_l", "mode_t", "mode_c"}) {
        add(std::string("Buttons/") + name, std::string("Buttons/") + name + "_p", Relation::Pressed);
    }
    for (const char* game : {"training", "public", "expert"}) {
        for (const char* lang : {"en", "ar"}) {
            const std::string base = std::string("Buttons/") + game;
            // The state stands before the language here: training_en pairs with training_s_en and
            // training_d_en.
            add(base + "_" + lang, base + "_s_" + lang, Relation::Pressed);
            add(base + "_" + lang, base + "_d_" + lang, Relation::Disabled);
        }
    }
    for (const char* bid : {"king", "queen", "diamond", "lotosh", "trix", "complex"}) {
        add(std::string("Buttons/bid_") + bid, std::string("Buttons/bid_") + bid + "_d", Relation::Disabled);
    }
    add("game/k_h", "game/k_h_s", Relation::SwitchedOn);
    for (const char* suit : {"h", "c", "d", "s"}) {
        add(std::string("game/q_") + suit, std::string("game/q_") + suit + "_s", Relation::SwitchedOn);
    }
    return pairs;
}

// Share of pixels whose alpha differs by more than a rounding step.
double alphaDifference(const PixelView& a, const PixelView& b) {
    // Both pictures must have the same size, because the loop runs over the first and reads the
    // second at the same places.
    int differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differ += std::abs(a.at(x, y).a - b.at(x, y).a) > 2;
    }
    return static_cast<double>(differ) / (a.width() * a.height());
}

// Counts visible pixels that are strong in red and green but weak in blue: (255, 200, 60) counts,
// while white fails on its blue.
int countGold(const PixelView& view) {
    int gold = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            const auto p = view.at(x, y);
            gold += p.a > 20 && p.r > 200 && p.g > 150 && p.b < 110;
        }
    }
    return gold;
}

class ButtonVariant : public testing::TestWithParam<Pair> {};

TEST_P(ButtonVariant, ShowsItsStateOnTheSamePicture) {
    const Pair& pair = GetParam();
    const auto normal = PixelView::load(asset_tests::assetPath(pair.normal));
    const auto variant = PixelView::load(asset_tests::assetPath(pair.variant));
    ASSERT_TRUE(normal && variant);
    // Sizes are compared before any pixel, since alphaDifference relies on them being equal.
    ASSERT_EQ(normal->width(), variant->width());
    ASSERT_EQ(normal->height(), variant->height());
    switch (pair.relation) {
        case Relation::Pressed:
            EXPECT_LT(alphaDifference(*normal, *variant), 0.01) << "the shape changed";
            // The margin asks for a change that can be seen: a normal mean of 0.60 needs a pressed
            // one below 0.51.
            EXPECT_LT(variant->meanLuminance(), normal->meanLuminance() * 0.85) << "not darker";
            break;
        case Relation::Disabled:
            EXPECT_LT(alphaDifference(*normal, *variant), 0.01) << "the shape changed";
            EXPECT_LT(variant->meanSaturation(), 0.05) << "not greyed";
            // Without this, a picture that was grey from the start would pass the check above with
            // no visible change.
            EXPECT_GT(normal->meanSaturation(), 0.1) << "the normal picture has no colour to lose";
            break;
        case Relation::SwitchedOn:
            // The outline is not compared here, as lighting up may add pixels around the picture;
            // a clear gain in gold is what counts.
            EXPECT_GT(countGold(*variant), countGold(*normal) + 300) << "the on state is not lit up";
            break;
    }
}

std::string pairName(const testing::TestParamInfo<Pair>& info) {
    std::string name = info.param.variant.substr(0, info.param.variant.size() - 4);
    for (char& c : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonVariant, testing::ValuesIn(allPairs()), pairName);

TEST(ButtonSwitch, OnAndOffDifferInColourAndKnobSide) {
    const auto on = PixelView::load(asset_tests::assetPath("Buttons/switch_on.png"));
    const auto off = PixelView::load(asset_tests::assetPath("Buttons/switch_off.png"));
    ASSERT_TRUE(on && off);
    EXPECT_GT(on->meanSaturation(), off->meanSaturation() + 0.2);
    // The white knob lies right when on and left when off.
    auto whiteAt = [](const PixelView& view, int x) {
        // One pixel at half height is enough, as the knob is wider than a point; x picks the side.
        const auto p = view.at(x, view.height() / 2);
        return p.a > 200 && p.r > 220 && p.g > 220 && p.b > 220;
    };
    // Both ends are sampled, 24 pixels in from the edge, so a switch that is white all along would
    // fail.
    EXPECT_TRUE(whiteAt(*on, on->width() - 24));
    EXPECT_FALSE(whiteAt(*on, 24));
    EXPECT_TRUE(whiteAt(*off, 24));
    EXPECT_FALSE(whiteAt(*off, off->width() - 24));
}

}  // namespace
