#include "assetgen/panel_art.h"

#include <initializer_list>
#include <string>

#include "assetgen/shapes.h"

namespace assetgen {
namespace {

constexpr double kMargin = 18;
constexpr double kRadius = 30;

Canvas plainPanel(int w, int h) {
    Canvas canvas(w, h);
    Shapes::panel(canvas.cr(), w, h, kMargin, kRadius);
    return canvas;
}

// A thin rule under the dialog's title, `fromTop` pixels below the picture's top.
void titleRule(cairo_t* cr, int w, double fromTop) {
    cairo_pattern_t* rule = cairo_pattern_create_linear(kMargin + 40, 0, w - kMargin - 40, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0, 0.06, 0.45, 0.76, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0.5, 0.06, 0.45, 0.76, 0.6);
    cairo_pattern_add_color_stop_rgba(rule, 1, 0.06, 0.45, 0.76, 0);
    cairo_rectangle(cr, kMargin + 40, fromTop, w - 2 * kMargin - 80, 2);
    cairo_set_source(cr, rule);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
}

// The result dialog: a blue ribbon carries the white points line.
Canvas resultPanel() {
    constexpr int kW = 700;
    constexpr int kH = 500;
    Canvas canvas = plainPanel(kW, kH);
    cairo_t* cr = canvas.cr();
    constexpr double kRibbonTop = 118;
    constexpr double kRibbonHeight = 66;
    cairo_move_to(cr, 30, kRibbonTop);
    cairo_line_to(cr, kW - 30, kRibbonTop);
    cairo_line_to(cr, kW - 50, kRibbonTop + kRibbonHeight / 2);
    cairo_line_to(cr, kW - 30, kRibbonTop + kRibbonHeight);
    cairo_line_to(cr, 30, kRibbonTop + kRibbonHeight);
    cairo_line_to(cr, 50, kRibbonTop + kRibbonHeight / 2);
    cairo_close_path(cr);
    cairo_pattern_t* ribbon = cairo_pattern_create_linear(0, kRibbonTop, 0, kRibbonTop + kRibbonHeight);
    // Deep enough for the white line on it to read at 4.5 : 1 and more.
    cairo_pattern_add_color_stop_rgb(ribbon, 0, 0.08, 0.40, 0.70);
    cairo_pattern_add_color_stop_rgb(ribbon, 1, 0.03, 0.28, 0.52);
    cairo_set_source(cr, ribbon);
    cairo_fill(cr);
    cairo_pattern_destroy(ribbon);
    for (const double x : {110.0, kW - 110.0}) {
        Shapes::star(cr, x, kRibbonTop + kRibbonHeight / 2, 17, 7, 5, 0);
        palette::kGold.use(cr);
        cairo_fill_preserve(cr);
        palette::kGoldDark.use(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    return canvas;
}

// The end-of-game pictures, 72 units square: a gold cup with a star for a win, the same cup in grey
// knocked over on its side for a loss.
Canvas resultCup(bool win) {
    constexpr int kSize = 72;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    const Colour body = win ? palette::kGold : Colour::rgb(150, 154, 160);
    const Colour edge = win ? palette::kGoldDark : Colour::rgb(92, 96, 104);
    cairo_translate(cr, kSize / 2.0, kSize / 2.0);
    if (!win) {
        cairo_translate(cr, 0, 10);
        cairo_rotate(cr, 1.75);  // on its side, the mouth to the right and a little down
    }
    cairo_set_line_width(cr, 2.5);
    // The handles, then the bowl over them, the stem and the foot.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, side * 17, -14, 9, 0, 2 * 3.14159265);
        edge.use(cr);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -21, -26);
    cairo_line_to(cr, 21, -26);
    cairo_curve_to(cr, 21, -2, 12, 6, 0, 7);
    cairo_curve_to(cr, -12, 6, -21, -2, -21, -26);
    cairo_close_path(cr);
    body.use(cr);
    cairo_fill_preserve(cr);
    edge.use(cr);
    cairo_stroke(cr);
    cairo_rectangle(cr, -4, 7, 8, 12);
    body.use(cr);
    cairo_fill_preserve(cr);
    edge.use(cr);
    cairo_stroke(cr);
    Shapes::roundedRect(cr, -15, 19, 30, 9, 3);
    body.use(cr);
    cairo_fill_preserve(cr);
    edge.use(cr);
    cairo_stroke(cr);
    if (win) {
        Shapes::star(cr, 0, -12, 9, 4, 5, 0);
        palette::kWhite.use(cr);
        cairo_fill(cr);
    }
    return canvas;
}

// A table with a header band, a totals band and column rules at the given x positions.
Canvas ruledTable(int w, int h, std::initializer_list<double> columns, double headerHeight,
                  double footerHeight, double rowHeight, double firstRowTop) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    Shapes::roundedRect(cr, 1, 1, w - 2, h - 2, 16);
    palette::kWhite.withAlpha(0.92).use(cr);
    cairo_fill_preserve(cr);
    palette::kPanelEdge.darker(0.9).use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    Shapes::roundedRect(cr, 1, 1, w - 2, h - 2, 16);
    cairo_clip(cr);
    if (rowHeight > 0) {
        int index = 0;
        for (double y = firstRowTop; y < h - footerHeight; y += rowHeight, ++index) {
            if (index % 2 == 1) {
                cairo_rectangle(cr, 0, y, w, rowHeight);
                palette::kTextBlue.withAlpha(0.06).use(cr);
                cairo_fill(cr);
            }
        }
    }
    cairo_rectangle(cr, 0, 0, w, headerHeight);
    palette::kTextBlue.withAlpha(0.14).use(cr);
    cairo_fill(cr);
    if (footerHeight > 0) {
        cairo_rectangle(cr, 0, h - footerHeight, w, footerHeight);
        palette::kGold.withAlpha(0.22).use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    palette::kTextBlue.withAlpha(0.5).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 1, headerHeight);
    cairo_line_to(cr, w - 1, headerHeight);
    if (footerHeight > 0) {
        cairo_move_to(cr, 1, h - footerHeight);
        cairo_line_to(cr, w - 1, h - footerHeight);
    }
    cairo_stroke(cr);
    palette::kPanelEdge.darker(0.8).use(cr);
    cairo_set_line_width(cr, 1);
    for (const double x : columns) {
        cairo_move_to(cr, x + 0.5, 6);
        cairo_line_to(cr, x + 0.5, h - 6);
    }
    cairo_stroke(cr);
    return canvas;
}

// The in-game settings slide: a tall panel whose left edge carries a grip, the strip that shows
// while the slide is closed.
Canvas slidePanel() {
    constexpr int kW = 360;
    constexpr int kH = 800;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    Shapes::softShadow(cr, 4, -20, kW + 20, kH + 40, 26, 10, 0.5);
    Shapes::gradientBox(cr, 2, -30, kW + 30, kH + 60, 26, palette::kPanel.lighter(0.4),
                        palette::kPanel.darker(0.95), palette::kPanelEdge, 2);
    Shapes::roundedRect(cr, 2, kH / 2.0 - 70, 20, 140, 8);
    palette::kTextBlue.use(cr);
    cairo_fill(cr);
    palette::kWhite.withAlpha(0.8).use(cr);
    cairo_set_line_width(cr, 2);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 8 + i * 4 + 4, kH / 2.0 - 22);
        cairo_line_to(cr, 8 + i * 4 + 4, kH / 2.0 + 22);
    }
    cairo_stroke(cr);
    titleRule(cr, kW, kH / 4.0 + 40);
    return canvas;
}

}  // namespace

void PanelArt::write(AssetWriter& writer) {
    Canvas bid = plainPanel(900, 420);
    titleRule(bid.cr(), 900, 135);
    writer.png("popup/bg_bid.png", bid);
    // The small panel's rule lies far enough down that the titles' descenders (and the taller
    // Arabic ones) stay clear of it.
    Canvas small = plainPanel(800, 460);
    titleRule(small.cr(), 800, 148);
    writer.png("popup/bg_s.png", small);
    // The doubling dialog's panel: the small one's width, with room for a prompt over the cards and
    // a row of buttons under them.
    Canvas medium = plainPanel(800, 640);
    titleRule(medium.cr(), 800, 180);
    writer.png("popup/bg_m.png", medium);
    Canvas blank = plainPanel(1000, 720);
    titleRule(blank.cr(), 1000, 150);
    writer.png("popup/bg_blank.png", blank);
    writer.png("popup/bg_result.png", resultPanel());
    writer.png("popup/result_win.png", resultCup(true));
    writer.png("popup/result_lose.png", resultCup(false));
    Canvas settings = plainPanel(900, 700);
    titleRule(settings.cr(), 900, 150);
    writer.png("popup/bg_settings.png", settings);
    Canvas large = plainPanel(1000, 700);
    titleRule(large.cr(), 1000, 150);
    writer.png("popup/bg_l.png", large);
    // Score sheet columns: the contract, then four seats (solo) or two sides (partners).
    writer.png("popup/table1.png", ruledTable(940, 520, {320, 464, 608, 752}, 90, 70, 40, 90));
    writer.png("popup/table2.png", ruledTable(940, 520, {320, 608}, 90, 70, 40, 90));
    // Leaderboard: rank and crown, name, points; ten rows 46.5 apart.
    writer.png("popup/table_top.png", ruledTable(900, 520, {200, 600}, 52, 0, 46.5, 61.75));
    // The same tables mirrored for Arabic, read from the right.
    writer.png("popup/table1_rtl.png", ruledTable(940, 520, {188, 332, 476, 620}, 90, 70, 40, 90));
    writer.png("popup/table2_rtl.png", ruledTable(940, 520, {332, 620}, 90, 70, 40, 90));
    writer.png("popup/table_top_rtl.png", ruledTable(900, 520, {300, 700}, 52, 0, 46.5, 61.75));
    writer.png("game/bg_slide.png", slidePanel());
}

}  // namespace assetgen
