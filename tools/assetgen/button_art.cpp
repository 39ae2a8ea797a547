/*
 * Draws the button pictures with cairo and queues them with the writer. Builder functions each
 * return a finished Canvas, and glyph callbacks paint an icon into a builder's context at a given
 * centre and size. The group methods called by write() choose sizes, colours and file names, and
 * derive pressed and disabled variants from the finished normal picture. A cairo context keeps its
 * source, line width, caps and fill rule between calls, so a step that changes one affects
 * whatever is drawn later on the same canvas.
 */
#include "assetgen/button_art.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "assetgen/contract.h"
#include "assetgen/emblem.h"
#include "assetgen/picture_filter.h"
#include "assetgen/shapes.h"
#include "assetgen/text_painter.h"

namespace assetgen {
namespace {

using Glyph = std::function<void(cairo_t*, double cx, double cy, double size)>;

// A white disc with a soft shadow and a glyph in the middle: the round buttons.
Canvas roundButton(int size, const Glyph& glyph, Colour ring) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    // At size 72 the radius is 36 - 5.76 = 30.24. The remaining 5.76 must hold the shadow's edge
    // and the outer half of the ring, 1.62 wide.
    const double r = size / 2.0 - size * 0.08;
    Shapes::softShadow(cr, c - r, c - r, 2 * r, 2 * r, r, size * 0.06, 0.5);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, c - r, 0, c + r);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.86, 0.88, 0.9);
    Shapes::circle(cr, c, c, r);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // Drops only this function's reference; the context holds its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(fill);
    ring.use(cr);
    cairo_set_line_width(cr, size * 0.045);
    cairo_stroke(cr);
    // The glyph's size is a little over half the disc's width: at size 72 it gets 33.3 for a disc
    // 60.5 across.
    glyph(cr, c, c, r * 1.1);
    return canvas;
}

// Fills the current path under whatever fill rule is in force, then returns to the winding rule so
// that a rule chosen while building the path does not carry over to later fills.
void fillBlue(cairo_t* cr) {
    palette::kTextBlue.use(cr);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

const Glyph kGear = [](cairo_t* cr, double cx, double cy, double s) {
    Emblem::gear(cr, cx, cy, s * 0.5);
    fillBlue(cr);
};
const Glyph kHouse = [](cairo_t* cr, double cx, double cy, double s) {
    Emblem::house(cr, cx, cy - s * 0.03, s * 0.78);
    fillBlue(cr);
};
const Glyph kRecord = [](cairo_t* cr, double cx, double cy, double s) {
    Shapes::circle(cr, cx, cy, s * 0.3);
    palette::kActionRed.use(cr);
    cairo_fill(cr);
};
const Glyph kStop = [](cairo_t* cr, double cx, double cy, double s) {
    Shapes::roundedRect(cr, cx - s * 0.24, cy - s * 0.24, s * 0.48, s * 0.48, s * 0.06);
    palette::kActionRed.use(cr);
    cairo_fill(cr);
};
const Glyph kHelp = [](cairo_t* cr, double cx, double cy, double s) {
    TextStyle style;
    style.family = "Noto Serif";
    style.pixelSize = s * 0.8;
    style.colour = palette::kTextBlue;
    TextPainter::drawCentred(cr, "?", style, cx, cy);
};
// Three bars of different heights on a base line: the statistics.
const Glyph kChart = [](cairo_t* cr, double cx, double cy, double s) {
    const double bar = s * 0.16;
    const double gap = s * 0.07;
    const double base = cy + s * 0.3;
    const double heights[3] = {0.32, 0.58, 0.44};
    for (int i = 0; i < 3; ++i) {
        // Three bars and two gaps span 0.62 s, so the row starts 0.31 s left of the centre.
        // Heights are subtracted from the base because y grows downwards.
        const double x = cx - 1.5 * bar - gap + i * (bar + gap);
        Shapes::roundedRect(cr, x, base - s * heights[i], bar, s * heights[i], bar * 0.2);
    }
    // Extends one gap beyond the bars on each side, 0.76 s in all. It joins the current path, so
    // the one fill below paints it with them.
    cairo_rectangle(cr, cx - 1.5 * bar - gap * 2, base, 3 * bar + gap * 4, s * 0.05);
    fillBlue(cr);
};
const Glyph kPerson = [](cairo_t* cr, double cx, double cy, double s) {
    // The clip cuts the figure off at a circle, and cairo_clip also empties the path, so the
    // circle itself is not filled. Without the restore, the clip would limit later drawing on this
    // canvas too.
    cairo_save(cr);
    Shapes::circle(cr, cx, cy, s * 0.55);
    cairo_clip(cr);
    Emblem::person(cr, cx, cy + s * 0.05, s * 0.95);
    fillBlue(cr);
    cairo_restore(cr);
};

// A glossy pill: the red action buttons and their coloured siblings.
Canvas pill(int w, int h, Colour colour) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // The body sits above the middle to leave more room below it. At 300 by 90, m is 8.1 and the
    // body is 73.8 high, with 4.86 free above and 11.34 below. Anything placed on a pill must be
    // centred on the body, here at y = 41.76, and not on the canvas.
    const double m = h * 0.09;
    const double x = m;
    const double y = m * 0.6;
    const double bw = w - 2 * m;
    const double bh = h - 2 * m;
    Shapes::softShadow(cr, x, y, bw, bh, bh / 2, m, 0.5);
    // A light top and a faint gloss: white titles must still read on the pill's upper half.
    Shapes::gradientBox(cr, x, y, bw, bh, bh / 2, colour.lighter(0.06), colour.darker(0.78),
                        colour.darker(0.55), 2.0);
    Shapes::gloss(cr, x, y, bw, bh, bh / 2, 0.16);
    return canvas;
}

// A light pill with nothing on it: the quiet answer of a dialog.
Canvas plainPill(int w, int h) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double m = h * 0.1;
    const double bw = w - 2 * m;
    const double bh = h - 2 * m;
    Shapes::softShadow(cr, m, m * 0.6, bw, bh, bh / 2, m, 0.35);
    Shapes::gradientBox(cr, m, m * 0.6, bw, bh, bh / 2, palette::kWhite, palette::kPanel.darker(0.92),
                        palette::kPanelEdge.darker(0.85), 2.0);
    return canvas;
}

Canvas lightPill(int w, int h) {
    Canvas canvas = plainPill(w, h);
    cairo_t* cr = canvas.cr();
    // Repeats plainPill's margins to find the body, so both must change together. At 300 by 80, m
    // is 8 and bh 64, which puts the globe's centre at (43.2, 36.8) with radius 16.64.
    const double m = h * 0.1;
    const double bh = h - 2 * m;
    // A small globe on the left and a turning arrow on the right say that the button cycles.
    const double gy = m * 0.6 + bh / 2;
    const double gr = bh * 0.26;
    const double gx = m + bh * 0.55;
    cairo_set_line_width(cr, 1.6);
    palette::kTextBlue.withAlpha(0.8).use(cr);
    Shapes::circle(cr, gx, gy, gr);
    cairo_stroke(cr);
    // The squeezed circle becomes the globe's upright ellipse. The scale is undone before the
    // stroke because cairo applies the matrix to the pen when stroking: left in place, it would
    // thin the line sideways. The path already built keeps its shape.
    cairo_save(cr);
    cairo_translate(cr, gx, gy);
    cairo_scale(cr, 0.45, 1);
    Shapes::circle(cr, 0, 0, gr);
    cairo_restore(cr);
    cairo_move_to(cr, gx - gr, gy);
    cairo_line_to(cr, gx + gr, gy);
    cairo_stroke(cr);
    const double ax = w - m - bh * 0.5;
    cairo_move_to(cr, ax - gr * 0.5, gy - gr);
    cairo_line_to(cr, ax + gr * 0.4, gy);
    cairo_line_to(cr, ax - gr * 0.5, gy + gr);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return canvas;
}

Canvas closeButton() {
    constexpr int kSize = 64;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    const double c = kSize / 2.0;
    const double r = 26;
    Shapes::softShadow(cr, c - r, c - r, 2 * r, 2 * r, r, 4, 0.5);
    Shapes::circle(cr, c, c, r);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, c - r, 0, c + r);
    const Colour red = palette::kActionRed;
    cairo_pattern_add_color_stop_rgb(fill, 0, red.lighter(0.2).r, red.lighter(0.2).g, red.lighter(0.2).b);
    cairo_pattern_add_color_stop_rgb(fill, 1, red.darker(0.75).r, red.darker(0.75).g, red.darker(0.75).b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    palette::kWhite.use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Two separate sub-paths share one stroke. Each arm reaches 14.1 from the centre, 16.6 with
    // its round cap, well inside the ring's inner edge at 24.5.
    cairo_move_to(cr, c - 10, c - 10);
    cairo_line_to(cr, c + 10, c + 10);
    cairo_move_to(cr, c + 10, c - 10);
    cairo_line_to(cr, c - 10, c + 10);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return canvas;
}

Canvas toggleSwitch(bool on) {
    constexpr int kW = 120;
    constexpr int kH = 60;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    const double x = 6;
    const double y = 8;
    const double w = kW - 12;
    const double h = kH - 16;
    const Colour track = on ? Colour::rgb(46, 170, 90) : Colour::rgb(170, 172, 178);
    Shapes::softShadow(cr, x, y, w, h, h / 2, 4, 0.35);
    Shapes::gradientBox(cr, x, y, w, h, h / 2, track.darker(0.85), track.lighter(0.1), track.darker(0.6),
                        1.5);
    // A mark on the free side of the track: a bar for on, a ring for off.
    palette::kWhite.use(cr);
    cairo_set_line_width(cr, 3);
    if (on) {
        cairo_move_to(cr, x + h * 0.75, y + h * 0.3);
        cairo_line_to(cr, x + h * 0.75, y + h * 0.7);
    } else {
        Shapes::circle(cr, x + w - h * 0.75, y + h / 2, h * 0.17);
    }
    cairo_stroke(cr);
    // The track runs from x = 6 to 114 and is 44 high, so the knob's centre is at 92 for on and 28
    // for off. With radius 19 it stays clear of the mark, whose centre is at 39 or 81
    // respectively.
    const double knobX = on ? x + w - h / 2 : x + h / 2;
    Shapes::softShadow(cr, knobX - h / 2 + 3, y + 3, h - 6, h - 6, h / 2, 3, 0.4);
    Shapes::circle(cr, knobX, y + h / 2, h / 2 - 3);
    cairo_pattern_t* knob = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(knob, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(knob, 1, 0.86, 0.87, 0.9);
    cairo_set_source(cr, knob);
    cairo_fill(cr);
    cairo_pattern_destroy(knob);
    return canvas;
}

Canvas socialButton(Colour colour, const std::string& mark, const std::string& name) {
    // The positions below are fixed numbers that fit this pill size only. The white box covers 24
    // to 62 and is centred on 43, near the body's middle at 41.76; a span of 110 around 126 runs
    // from 71 to 181, between the box and the pill's right end at 191.9.
    Canvas canvas = pill(200, 90, colour);
    cairo_t* cr = canvas.cr();
    Shapes::roundedRect(cr, 24, 24, 38, 38, 8);
    palette::kWhite.use(cr);
    cairo_fill(cr);
    TextStyle markStyle;
    markStyle.family = "Noto Sans";
    markStyle.pixelSize = 28;
    markStyle.colour = colour;
    TextPainter::drawCentred(cr, mark, markStyle, 43, 43, 34);
    TextStyle nameStyle;
    nameStyle.family = "Noto Sans";
    nameStyle.pixelSize = 22;
    nameStyle.colour = palette::kWhite;
    TextPainter::drawCentred(cr, name, nameStyle, 126, 43, 110);
    return canvas;
}

Canvas arrow(bool pointsRight) {
    constexpr int kW = 80;
    constexpr int kH = 120;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    Shapes::softShadow(cr, 8, 8, kW - 16, kH - 18, 18, 6, 0.45);
    Shapes::gradientBox(cr, 8, 8, kW - 16, kH - 18, 18, palette::kWhite, palette::kPanel.darker(0.9),
                        palette::kPanelEdge, 2);
    const double cx = kW / 2.0;
    // The body starts at 8 and is 102 high, so its middle is 59, one unit above the canvas's
    // middle.
    const double cy = kH / 2.0 - 1;
    const double d = pointsRight ? 1 : -1;
    // The sign d mirrors the chevron about cx = 40: pointing right, its tip is at x = 52 and its
    // tails at 30; pointing left, they are at 28 and 50.
    cairo_move_to(cr, cx - d * 10, cy - 24);
    cairo_line_to(cr, cx + d * 12, cy);
    cairo_line_to(cr, cx - d * 10, cy + 24);
    palette::kTextBlue.use(cr);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return canvas;
}

// The mode and help items of the main menu: a pill whose label the menu draws 50 units off the
// item's centre, towards the side away from the icon (right of it for mode, left for help).
Canvas menuPill(bool iconOnLeft, const Glyph& icon) {
    constexpr int kW = 400;
    constexpr int kH = 110;
    Canvas canvas = pill(kW, kH, palette::kTextBlue);
    cairo_t* cr = canvas.cr();
    // The icon's centre is at x = 62 or its mirror image, 338. On the left, the disc and its ring
    // end at 97.5, so the free part of the body up to 390 has its middle near 244, close to the
    // label's centre at 250.
    const double cx = iconOnLeft ? 62 : kW - 62;
    const double cy = kH / 2.0 - 4;
    Shapes::circle(cr, cx, cy, 34);
    palette::kWhite.use(cr);
    cairo_fill_preserve(cr);
    palette::kGold.use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    icon(cr, cx, cy, 56);
    return canvas;
}

// Two curved arrows chasing each other: the item steps through the game modes.
const Glyph kCycle = [](cairo_t* cr, double cx, double cy, double s) {
    const double r = s * 0.3;
    palette::kTextBlue.use(cr);
    cairo_set_line_width(cr, s * 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 2; ++i) {
        // Each arc covers pi - 0.8, about 2.34 radians, and the second starts half a turn after
        // the first. That leaves a gap of 0.8 radians after each end for the arrow head.
        const double start = i * std::numbers::pi + 0.35;
        const double end = start + std::numbers::pi - 0.8;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, start, end);
        cairo_stroke(cr);
        const double tipX = cx + r * std::cos(end);
        const double tipY = cy + r * std::sin(end);
        // Angles grow clockwise on screen because y points down, so a quarter turn added to the
        // end angle gives the direction in which the arc is travelling.
        const double tangent = end + std::numbers::pi / 2;
        const double head = s * 0.13;
        // The head's tip lies ahead of the arc's end, and the two back corners are turned 2.4
        // radians either way from it. At s = 56 the tip is 7.3 ahead, within a gap about 13.4
        // long.
        cairo_move_to(cr, tipX + head * std::cos(tangent), tipY + head * std::sin(tangent));
        cairo_line_to(cr, tipX + head * std::cos(tangent - 2.4), tipY + head * std::sin(tangent - 2.4));
        cairo_line_to(cr, tipX + head * std::cos(tangent + 2.4), tipY + head * std::sin(tangent + 2.4));
        cairo_close_path(cr);
        cairo_fill(cr);
    }
};

// One of the three game buttons of the main menu, with the game's name in the picture.
Canvas gameButton(int kind, bool arabic) {
    constexpr int kW = 260;
    constexpr int kH = 300;
    // The three tables share one index, so a game keeps the same position in each. The index is
    // not checked: kind must be 0, 1 or 2.
    static const Colour kColours[] = {Colour::rgb(38, 150, 92), Colour::rgb(15, 115, 195),
                                      Colour::rgb(176, 32, 44)};
    static const char* const kEnglish[] = {"Training", "Public", "Expert"};
    static const char* const kArabic[] = {"تدريب", "عام", "خبير"};
    const Colour colour = kColours[kind];
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    const double x = 14;
    const double y = 10;
    const double w = kW - 28;
    const double h = kH - 30;
    Shapes::softShadow(cr, x, y, w, h, 28, 12, 0.55);
    Shapes::gradientBox(cr, x, y, w, h, 28, colour.lighter(0.25), colour.darker(0.7), palette::kGold, 4);
    Shapes::roundedRect(cr, x + 9, y + 9, w - 18, h - 18, 21);
    palette::kWhite.withAlpha(0.35).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A light disc holds the picture of the game.
    const double cx = kW / 2.0;
    const double cy = y + 108;
    Shapes::circle(cr, cx, cy, 72);
    // The inner circle is shifted 30 upwards to place the highlight above the middle. It still
    // lies wholly inside the outer one (30 + 10 is less than 72), so the gradient covers the whole
    // disc.
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx, cy - 30, 10, cx, cy, 72);
    cairo_pattern_add_color_stop_rgba(disc, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(disc, 1, 0.88, 0.92, 0.95, 0.95);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    if (kind == 0) {
        // The order of the calls is the stacking order: the middle card covers part of the left
        // one, and the right card lies on top.
        Emblem::miniCard(cr, cx - 26, cy + 6, 50, 72, -0.3, "2", 1);
        Emblem::miniCard(cr, cx, cy, 50, 72, 0, "7", 0);
        Emblem::miniCard(cr, cx + 26, cy + 6, 50, 72, 0.3, "J", 2);
    } else if (kind == 1) {
        // Four players round a table.
        Shapes::circle(cr, cx, cy, 30);
        palette::kFelt.use(cr);
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
            // Starts at a quarter turn, which is below the centre because y points down; the next
            // seats are left, top and right.
            const double angle = i * std::numbers::pi / 2 + std::numbers::pi / 2;
            Emblem::person(cr, cx + 48 * std::cos(angle), cy + 48 * std::sin(angle), 34);
            colour.use(cr);
            cairo_fill(cr);
        }
    } else {
        Shapes::crown(cr, cx, cy + 4, 100, 70);
        // Cairo reads the fill rule when filling, not while the path is built, so setting it here
        // overrides any rule left by the crown's helper.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        palette::kGold.use(cr);
        cairo_fill_preserve(cr);
        palette::kGoldDark.use(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int i = -1; i <= 1; ++i) {
            Shapes::circle(cr, cx + i * 28, cy + 27, 5);
            (i == 0 ? palette::kRedSuit : palette::kNavy).use(cr);
            cairo_fill(cr);
        }
        Shapes::star(cr, cx, cy - 52, 12, 5, 5, 0);
        palette::kGold.use(cr);
        cairo_fill(cr);
    }
    // The name sits on a dark band at the bottom.
    Shapes::roundedRect(cr, x + 16, y + h - 76, w - 32, 56, 16);
    colour.darker(0.55).withAlpha(0.85).use(cr);
    cairo_fill(cr);
    TextStyle style;
    style.colour = palette::kWhite;
    if (arabic) {
        style.family = "Noto Kufi Arabic";
        style.pixelSize = 34;
        TextPainter::drawCentred(cr, kArabic[kind], style, cx, y + h - 48, w - 50);
    } else {
        style.family = "Lobster Two";
        style.italic = true;
        style.pixelSize = 44;
        TextPainter::drawCentred(cr, kEnglish[kind], style, cx, y + h - 48, w - 50);
    }
    // Drawn last so that the sheen lies over the picture and the name as well as the body.
    Shapes::gloss(cr, x, y, w, h, 28, 0.22);
    return canvas;
}

// A contract tile with the contract's picture and its name in English and Arabic.
// With names, the tile carries the contract's name in both languages under its picture; without,
// that band is left for the game to write the name in the player's language.
Canvas contractTile(Contract contract, int w, int h, bool withNames) {
    const ContractInfo& info = ContractInfo::of(contract);
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    const double m = 8;
    const double bw = w - 2 * m;
    const double bh = h - 2 * m - 2;
    Shapes::softShadow(cr, m, m * 0.6, bw, bh, 16, m, 0.45);
    Shapes::gradientBox(cr, m, m * 0.6, bw, bh, 16, palette::kWhite, palette::kPanel.darker(0.93),
                        info.colour.darker(0.8), 3);
    // A coloured header behind the picture.
    cairo_save(cr);
    Shapes::roundedRect(cr, m, m * 0.6, bw, bh, 16);
    cairo_clip(cr);
    cairo_rectangle(cr, m, m * 0.6, bw, bh * 0.62);
    cairo_pattern_t* head = cairo_pattern_create_linear(0, m, 0, m + bh * 0.62);
    cairo_pattern_add_color_stop_rgba(head, 0, info.colour.r, info.colour.g, info.colour.b, 0.1);
    cairo_pattern_add_color_stop_rgba(head, 1, info.colour.r, info.colour.g, info.colour.b, 0.28);
    cairo_set_source(cr, head);
    cairo_fill(cr);
    cairo_pattern_destroy(head);
    cairo_restore(cr);
    Emblem::contract(cr, contract, w / 2.0, m + bh * 0.33, bw * 0.72);
    if (!withNames) return canvas;
    // Both lines must fit between the header and the body's lower edge. On a 140 by 180 tile bh is
    // 162: the header ends at 105.2, the names are centred on 126.3 and 150.6, and the body ends
    // at 166.8.
    TextStyle english;
    english.family = "Vollkorn";
    english.pixelSize = h * 0.12;
    english.colour = info.colour.darker(0.8);
    TextPainter::drawCentred(cr, info.english, english, w / 2.0, m + bh * 0.73, bw - 12);
    TextStyle arabic;
    arabic.family = "Noto Kufi Arabic";
    arabic.pixelSize = h * 0.085;
    arabic.colour = palette::kTextGrey;
    TextPainter::drawCentred(cr, info.arabic, arabic, w / 2.0, m + bh * 0.88, bw - 16);
    return canvas;
}

}  // namespace

void ButtonArt::tableButtons(AssetWriter& writer) {
    const Colour ring = palette::kTextBlue;
    // Held in a variable because it is written as it is and also feeds the filter. The writer
    // encodes its own copy, so these canvases may go before their PNGs are finished.
    const Canvas setting = roundButton(72, kGear, ring);
    writer.png("Buttons/game_setting.png", setting);
    writer.png("Buttons/game_setting_s.png", PictureFilter::pressed(setting));
    const Canvas home = roundButton(72, kHouse, ring);
    writer.png("Buttons/home.png", home);
    writer.png("Buttons/home_s.png", PictureFilter::pressed(home));
    writer.png("Buttons/record.png", roundButton(72, kRecord, palette::kActionRed));
    const Canvas stop = roundButton(72, kStop, palette::kActionRed);
    writer.png("Buttons/record_stop.png", stop);
    writer.png("Buttons/record_stop_s.png", PictureFilter::pressed(stop));
}

void ButtonArt::dialogButtons(AssetWriter& writer) {
    const Canvas close = closeButton();
    writer.png("Buttons/btn_close.png", close);
    writer.png("Buttons/btn_close_s.png", PictureFilter::pressed(close));
    const struct {
        const char* name;
        Colour colour;
    } pills[] = {// Deep enough for white titles at 4.5 : 1 and more, the gloss included.
                 {"btn_continue", Colour::rgb(26, 124, 60)},
                 {"btn_share", palette::kTextBlue},
                 {"btn_red", Colour::rgb(196, 40, 44)},
                 {"btn_blue", Colour::rgb(14, 96, 170)}};
    // Each row yields two files, such as btn_share.png and btn_share_s.png.
    for (const auto& entry : pills) {
        const Canvas normal = pill(300, 90, entry.colour);
        writer.png(std::string("Buttons/") + entry.name + ".png", normal);
        writer.png(std::string("Buttons/") + entry.name + "_s.png", PictureFilter::pressed(normal));
    }
    // The quiet answer of a dialog beside its bright one.
    const Canvas plain = plainPill(300, 90);
    writer.png("Buttons/btn_plain.png", plain);
    writer.png("Buttons/btn_plain_s.png", PictureFilter::pressed(plain));
    // The globe and arrow scale with the height, but their line widths stay the same in both
    // sizes.
    writer.png("Buttons/btn_lang_small.png", lightPill(220, 70));
    writer.png("Buttons/btn_lang_big.png", lightPill(300, 80));
    writer.png("Buttons/switch_on.png", toggleSwitch(true));
    writer.png("Buttons/switch_off.png", toggleSwitch(false));
    const Canvas facebook = socialButton(Colour::rgb(59, 89, 152), "f", "Facebook");
    writer.png("Buttons/fb.png", facebook);
    writer.png("Buttons/fb_s.png", PictureFilter::pressed(facebook));
    const Canvas google = socialButton(Colour::rgb(219, 68, 55), "G", "Google");
    writer.png("Buttons/gplus.png", google);
    writer.png("Buttons/gplus_s.png", PictureFilter::pressed(google));
}

void ButtonArt::menuButtons(AssetWriter& writer) {
    // Must keep the order of gameButton's tables, since kind picks both the picture and the file
    // name. Three games, two languages and three states give 18 files, such as training_s_ar.png.
    static const char* const kGames[] = {"training", "public", "expert"};
    for (int kind = 0; kind < 3; ++kind) {
        for (const bool arabic : {false, true}) {
            const std::string lang = arabic ? "ar" : "en";
            const std::string base = std::string("Buttons/") + kGames[kind];
            const Canvas normal = gameButton(kind, arabic);
            writer.png(base + "_" + lang + ".png", normal);
            writer.png(base + "_s_" + lang + ".png", PictureFilter::pressed(normal));
            writer.png(base + "_d_" + lang + ".png", PictureFilter::disabled(normal));
        }
    }
    // The pressed arrows end in _p, whereas the other pressed pictures of this method use _s.
    const Canvas back = arrow(false);
    writer.png("Buttons/back.png", back);
    writer.png("Buttons/back_p.png", PictureFilter::pressed(back));
    const Canvas next = arrow(true);
    writer.png("Buttons/next.png", next);
    writer.png("Buttons/next_p.png", PictureFilter::pressed(next));
    const Canvas mode = menuPill(true, kCycle);
    writer.png("Buttons/mode.png", mode);
    writer.png("Buttons/mode_s.png", PictureFilter::pressed(mode));
    const Colour ring = palette::kGold;
    const Canvas help = menuPill(false, kHelp);
    writer.png("Buttons/help.png", help);
    writer.png("Buttons/help_s.png", PictureFilter::pressed(help));
    writer.png("Buttons/user.png", roundButton(110, kPerson, ring));
    const Canvas settings = roundButton(110, kGear, ring);
    writer.png("Buttons/settings.png", settings);
    writer.png("Buttons/settings_s.png", PictureFilter::pressed(settings));
    const Canvas stats = roundButton(110, kChart, ring);
    writer.png("Buttons/stats.png", stats);
    writer.png("Buttons/stats_s.png", PictureFilter::pressed(stats));
}

void ButtonArt::contractButtons(AssetWriter& writer) {
    // The word and the letter in the names must differ between contracts: equal ones would send
    // two pictures to the same path, possibly while both are being encoded.
    for (Contract contract : kAllContracts) {
        const ContractInfo& info = ContractInfo::of(contract);
        const Canvas bid = contractTile(contract, 140, 180, true);
        writer.png(std::string("Buttons/bid_") + info.fileWord + ".png", bid);
        writer.png(std::string("Buttons/bid_") + info.fileWord + "_d.png", PictureFilter::disabled(bid));
        // Lower-cases by offset, which holds for 'A' to 'Z' only: 'C' - 'A' + 'a' is 'c'. The sum
        // is an int, hence the cast.
        const char letter = static_cast<char>(info.letter - 'A' + 'a');
        const Canvas training = contractTile(contract, 170, 220, false);
        writer.png(std::string("Buttons/mode_") + letter + ".png", training);
        writer.png(std::string("Buttons/mode_") + letter + "_p.png", PictureFilter::pressed(training));
    }
}

// The groups share no state, so their order decides only the order of the names in the writer's
// list. On return some PNGs may still be pending, so the caller must finish the writer before
// relying on its result.
void ButtonArt::write(AssetWriter& writer) {
    tableButtons(writer);
    dialogButtons(writer);
    menuButtons(writer);
    contractButtons(writer);
}

}  // namespace assetgen
