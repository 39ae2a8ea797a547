/*
 * Draws a pair of bars per contract played, the user's average beside the others', rising or
 * falling from a zero line. initWithFigures() collects the contracts with deals and their
 * averages, then builds the scale from those values, and only then draws the grid and bars, since
 * their heights depend on the scale. Positions are in reading order and box() mirrors them through
 * the plate. Each bar drawn is also recorded in bars_, the user's before the others' for each
 * contract.
 */
#include "shell/score_bar_chart.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/draw_node.h"
#include "engine/gfx/sprite.h"
#include "services/language_manager.h"
#include "shell/chart_scale.h"
#include "shell/stats_text.h"

namespace {

constexpr engine::Color3B kBlue{10, 92, 168};  // 4.5 : 1 and more on the light plates
constexpr engine::Color3B kInk{59, 59, 59};
constexpr engine::Color4B kGrid{205, 210, 220, 255};
constexpr engine::Color4B kZero{90, 90, 100, 255};

// Room around the plot: the scale's numbers on the reading side, the contracts below.
constexpr float kScaleRoom = 70;
// The least height between two lines of the scale, so that their numbers stand apart.
constexpr float kStepRoom = 36;
constexpr float kEndRoom = 20;
constexpr float kTop = 100;
constexpr float kBottom = 104;

// A filled box between two reading-order x and two y, mirrored with the plate.
void box(engine::DrawNode* draw, const StatsPlate& plate, float x0, float x1, float y0, float y1,
         const engine::Color4B& colour) {
    // Mirroring can swap the two x, and a negative value puts the bar's end below the zero line,
    // so both pairs are sorted.
    const float a = plate.x(x0);
    const float b = plate.x(x1);
    draw->drawSolidRect({std::min(a, b), std::min(y0, y1)}, {std::max(a, b), std::max(y0, y1)}, colour);
}

}  // namespace

ScoreBarChart* ScoreBarChart::create(const engine::Size& size, const StatsFigures& figures) {
    auto* chart = new ScoreBarChart();
    if (!chart->initWithFigures(size, figures)) {
        chart->release();
        return nullptr;
    }
    chart->autorelease();
    return chart;
}

bool ScoreBarChart::initWithFigures(const engine::Size& size, const StatsFigures& figures) {
    if (!initWithFill(size, kPaper)) return false;
    const float w = size.width;
    const float h = size.height;
    using Align = engine::TextHAlignment;
    addText(getString4Key("chart_average"), 0, 32, kBlue, {20, h - 32}, Align::Left);

    // The legend under the title.
    auto* draw = engine::DrawNode::create();
    addChild(draw, 1);
    const float legendY = h - 72;
    box(draw, *this, 22, 42, legendY - 9, legendY + 9, kUserColour);
    const engine::Label* you =
        addText(getString4Key("you"), 1, 22, kInk, {52, legendY}, Align::Left, (w - 120) / 2);
    // The second entry starts after the first one's shown width, so the label's scale counts: a
    // width of 50 gives 52 + 50 + 30 = 132. Without a label 60 is assumed.
    const float afterYou = 52 + (you ? you->getContentSize().width * you->getScale() : 60) + 30;
    box(draw, *this, afterYou, afterYou + 20, legendY - 9, legendY + 9, kOthersColour);
    addText(getString4Key("computer_players"), 1, 22, kInk, {afterYou + 30, legendY}, Align::Left);

    std::vector<const ContractFigures*> played;
    std::vector<double> values;
    for (const ContractFigures& contract : figures.contracts) {
        // A skipped contract enters neither list, so it takes no width and does not affect the
        // scale.
        if (contract.deals == 0) continue;
        played.push_back(&contract);
        values.push_back(contract.averageScore());
        values.push_back(contract.othersAverage());
    }
    const float plotLeft = kScaleRoom;
    const float plotRight = w - kEndRoom;
    const float plotBottom = kBottom;
    const float plotTop = h - kTop;
    // On a 500 high plate the plot runs from 104 to 400, and 296 / 36 is cut to 8 steps.
    const ChartScale scale =
        ChartScale::around(values, true, static_cast<int>((plotTop - plotBottom) / kStepRoom));
    const auto yOf = [&](double v) {
        return plotBottom + static_cast<float>(scale.fraction(v)) * (plotTop - plotBottom);
    };

    for (const double tick : scale.ticks()) {
        const float y = yOf(tick);
        box(draw, *this, plotLeft, plotRight, y - 0.5f, y + 0.5f, kGrid);
        addText(StatsText::number(std::lround(tick)), 0, 20, kInk, {plotLeft - 8, y}, Align::Right,
                kScaleRoom - 14);
    }
    zeroY_ = yOf(0);
    box(draw, *this, plotLeft, plotRight, zeroY_ - 1, zeroY_ + 1, kZero);

    // Without a deal the chart keeps its grid and zero line; returning here also avoids dividing
    // by zero below.
    if (played.empty()) return true;
    const float group = (plotRight - plotLeft) / static_cast<float>(played.size());
    // On a 640 wide plate five contracts get 110 each and bars of 35.2; with three, 183.3 * 0.32
    // would be 58.7 and the cap holds them at 44.
    const float bar = std::min(44.0f, group * 0.32f);
    for (std::size_t i = 0; i < played.size(); ++i) {
        const ContractFigures& contract = *played[i];
        const float middle = plotLeft + group * (static_cast<float>(i) + 0.5f);
        for (const bool user : {true, false}) {
            const double value = user ? contract.averageScore() : contract.othersAverage();
            // The pair stands 2 to either side of the middle: with a middle of 125 and bars of
            // 35.2, the user's runs from 87.8 to 123 and the other from 127 to 162.2.
            const float x0 = user ? middle - bar - 2 : middle + 2;
            const float top = yOf(value);
            box(draw, *this, x0, x0 + bar, zeroY_, top, user ? kUserColour : kOthersColour);
            const float a = x(x0);
            const float b = x(x0 + bar);
            bars_.push_back(
                Bar{contract.contract, user, value,
                    engine::Rect(std::min(a, b), std::min(zeroY_, top), bar, std::fabs(top - zeroY_))});
            // The value by the bar's end, outside it.
            const float labelY = value >= 0 ? top + 12 : top - 12;
            addText(StatsText::number(std::lround(value)), 0, 20, kInk, {x0 + bar / 2, labelY}, Align::Center,
                    group / 2);
        }
        if (auto* icon = engine::Sprite::create(StatsText::contractIcon(contract.contract))) {
            icon->setScale(0.8f);
            // Placed directly, so the mirroring that box() does has to be done here.
            icon->setPosition(x(middle), 58);
            addChild(icon, 2);
        }
        addText(StatsText::contractName(contract.contract), 1, 18, kInk, {middle, 20}, Align::Center,
                group - 6);
    }
    return true;
}
