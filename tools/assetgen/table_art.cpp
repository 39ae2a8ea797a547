/*
 * Paints the table, menu and loading pictures, each on a canvas of its own, and writes them under
 * fixed names. A helper function builds one picture from the back to the front: felt or shadow
 * first, then boxes, then lines and highlights, since later paint covers earlier paint. The
 * helpers share no state beyond the screen size, and TableArt::write calls them in turn. Positions
 * are pixels of the picture being painted, so changing a canvas size means checking the fixed
 * coordinates in its helper.
 */
#include "assetgen/table_art.h"

#include "assetgen/felt.h"
#include "assetgen/shapes.h"
#include "assetgen/suit_shape.h"

namespace assetgen {
namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 800;

Canvas tableBackground() {
    Canvas canvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.cr();
    Felt::paint(cr, kScreenW, kScreenH, palette::kFelt.lighter(0.08), palette::kFeltDark, 11);
    // A stitched line marks the playing area in the middle of the cloth.
    cairo_save(cr);
    // The circle becomes an ellipse centred at (640, 410), 430 wide and about 249 high from centre
    // to edge.
    cairo_translate(cr, kScreenW / 2.0, kScreenH / 2.0 + 10);
    cairo_scale(cr, 1.0, 0.58);
    Shapes::circle(cr, 0, 0, 430);
    // The path survives the restore, but the squeeze doesn't, so the stroke below is equally thick
    // all round and its dashes are even.
    cairo_restore(cr);
    const double dashes[] = {10, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.13);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Zero dashes switch back to solid lines.
    cairo_set_dash(cr, nullptr, 0, 0);
    return canvas;
}

Canvas hiddenTable() {
    Canvas canvas(760, 440);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, 380, 220);
    // Squeezes the circle to the canvas's proportions: radius 376 becomes about 218 upwards,
    // leaving a small clear border on every side.
    cairo_scale(cr, 1.0, 440.0 / 760.0);
    Shapes::circle(cr, 0, 0, 376);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_fill(cr);
    return canvas;
}

Canvas splashBackground() {
    Canvas canvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.cr();
    Felt::paint(cr, kScreenW, kScreenH, Colour::rgb(30, 122, 70), Colour::rgb(6, 40, 22), 23);
    // Both circles share a centre, so the light fades evenly outwards. Past radius 420 the last
    // stop's zero alpha carries on, and painting the whole canvas leaves the corners unchanged.
    cairo_pattern_t* glow = cairo_pattern_create_radial(640, 420, 20, 640, 420, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.22);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    return canvas;
}

// Gold corner flourishes frame the menu backgrounds.
void goldFrame(cairo_t* cr, int w, int h) {
    // One colour serves both lines: a thick one 18 pixels in and a thin one 10 pixels further in,
    // with a smaller radius to suit.
    palette::kGold.withAlpha(0.55).use(cr);
    cairo_set_line_width(cr, 3);
    Shapes::roundedRect(cr, 18, 18, w - 36, h - 36, 26);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    Shapes::roundedRect(cr, 28, 28, w - 56, h - 56, 20);
    cairo_stroke(cr);
}

Canvas menuBackground() {
    Canvas canvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.cr();
    Felt::paint(cr, kScreenW, kScreenH, Colour::rgb(24, 104, 60), Colour::rgb(5, 36, 20), 37);
    // The watermark goes over the felt and under the frame, so the gold lines stay unbroken.
    Felt::suitWatermark(cr, kScreenW, kScreenH, 0.05, 41);
    goldFrame(cr, kScreenW, kScreenH);
    return canvas;
}

Canvas profileBackground() {
    Canvas canvas(kScreenW, kScreenH);
    cairo_t* cr = canvas.cr();
    Felt::paint(cr, kScreenW, kScreenH, Colour::rgb(30, 84, 140), Colour::rgb(8, 26, 58), 53);
    Felt::suitWatermark(cr, kScreenW, kScreenH, 0.045, 59);
    goldFrame(cr, kScreenW, kScreenH);
    return canvas;
}

// The last-round box: a header for its title over a felt inset where the four small cards lie.
Canvas lastRoundBox() {
    constexpr int kW = 220;
    constexpr int kH = 170;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    // With spread 4 the shadow reaches about 3.3 pixels below the box, which ends at 165, so it
    // fits into the 170-pixel canvas.
    Shapes::softShadow(cr, 4, 3, kW - 8, kH - 8, 14, 4, 0.45);
    Shapes::gradientBox(cr, 4, 3, kW - 8, kH - 8, 14, palette::kPanel.lighter(0.4),
                        palette::kPanel.darker(0.93), palette::kPanelEdge.darker(0.85), 1.5);
    // The inset runs from y 52 to 158 and leaves the strip above it for the title.
    Shapes::roundedRect(cr, 11, 52, kW - 22, kH - 64, 9);
    Colour::rgb(20, 100, 54).use(cr);
    // Keeps the path so that the same outline can be stroked as a dark rim.
    cairo_fill_preserve(cr);
    palette::kFeltDark.use(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Faint places for the four cards, where the box shows each seat's card (the table screen's
    // lastTrickPlace: seat 0 low on the felt, seat 2 high, seats 1 and 3 at mid height).
    const double places[4][2] = {
        {kW / 2.0, kH - 40.0}, {kW / 4.0, kH - 65.0}, {kW / 2.0, kH - 90.0}, {3 * kW / 4.0, kH - 65.0}};
    // The places are centres of 36 x 50 cards. Seat 2 covers y 55 to 105 and seat 0 covers 105 to
    // 155, so they touch without overlapping, which would show as a brighter patch.
    for (const auto& place : places) {
        Shapes::roundedRect(cr, place[0] - 18, place[1] - 25, 36, 50, 3.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
        cairo_fill(cr);
    }
    return canvas;
}

// The scoreboard: names on the light upper half, scores in white on the blue lower half.
Canvas scoreboard(int columns) {
    constexpr int kW = 320;
    constexpr int kH = 110;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    Shapes::softShadow(cr, 4, 3, kW - 8, kH - 8, 14, 4, 0.45);
    Shapes::gradientBox(cr, 4, 3, kW - 8, kH - 8, 14, palette::kPanel.lighter(0.4),
                        palette::kPanel.darker(0.95), palette::kPanelEdge.darker(0.85), 1.5);
    cairo_save(cr);
    Shapes::roundedRect(cr, 4, 3, kW - 8, kH - 8, 14);
    // The band is a plain rectangle; the clip gives it the box's rounded bottom corners. It must
    // be lifted again before the column lines are drawn.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, kH / 2.0, kW, kH / 2.0);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, kH / 2.0, 0, kH);
    cairo_pattern_add_color_stop_rgb(band, 0, 0.1, 0.5, 0.82);
    cairo_pattern_add_color_stop_rgb(band, 1, 0.03, 0.32, 0.6);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
    palette::kPanelEdge.darker(0.8).use(cr);
    cairo_set_line_width(cr, 1);
    // Draws one line fewer than there are columns: four columns give x = 80.5, 160.5 and 240.5.
    // The half pixel centres the 1-pixel line on a pixel column, keeping it sharp.
    for (int k = 1; k < columns; ++k) {
        const double x = static_cast<double>(k) * kW / columns + 0.5;
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x, kH - 10);
    }
    cairo_stroke(cr);
    return canvas;
}

Canvas numberPlate() {
    Canvas canvas(40, 40);
    cairo_t* cr = canvas.cr();
    // A 32 x 32 box with radius 16 is a circle, so the shadow matches the plate drawn over it.
    Shapes::softShadow(cr, 4, 4, 32, 32, 16, 3, 0.45);
    Shapes::circle(cr, 20, 20, 16);
    palette::kWhite.use(cr);
    cairo_fill_preserve(cr);
    palette::kRedSuit.use(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return canvas;
}

Canvas progressFrame() {
    Canvas canvas(620, 40);
    cairo_t* cr = canvas.cr();
    // Radius 18 is half the height, which makes the ends half circles. The alpha of 0.85 lets the
    // background show through a little.
    Shapes::gradientBox(cr, 2, 2, 616, 36, 18, Colour::rgb(10, 30, 18, 0.85), Colour::rgb(30, 60, 40, 0.85),
                        palette::kGold, 2);
    return canvas;
}

// At 600 x 28 the bar is 20 pixels narrower and 12 lower than the frame picture, so the frame
// shows around it when the two are centred on each other.
Canvas progressBar() {
    Canvas canvas(600, 28);
    cairo_t* cr = canvas.cr();
    Shapes::gradientBox(cr, 1, 1, 598, 26, 13, palette::kGold.lighter(0.35), palette::kGoldDark,
                        palette::kGoldDark, 1);
    // The gloss takes the same box and radius as the fill, so its clip follows the bar's round
    // ends.
    Shapes::gloss(cr, 1, 1, 598, 26, 13, 0.5);
    return canvas;
}

}  // namespace

void TableArt::write(AssetWriter& writer) {
    writer.png("game/bg.png", tableBackground());
    writer.png("game/bg_table.png", hiddenTable());
    writer.png("game/last_round.png", lastRoundBox());
    // The two scoreboards differ only in their number of columns, four and two.
    writer.png("game/scoreboard1.png", scoreboard(4));
    writer.png("game/scoreboard2.png", scoreboard(2));
    writer.png("game/num_back.png", numberPlate());
    writer.png("bg_back.png", splashBackground());
    writer.png("bg_main.png", menuBackground());
    writer.png("user/bg.png", profileBackground());
    writer.png("progress_bg.png", progressFrame());
    writer.png("progress_status.png", progressBar());
}

}  // namespace assetgen
