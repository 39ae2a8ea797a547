/*
 * Renders each small picture on a canvas of its own and hands it to the asset writer under a fixed
 * relative path. The helpers at the top return finished canvases and know nothing of file names;
 * the IconArt methods choose the sizes, states and decks, and build the paths. Within a helper the
 * layers go from back to front: shadow or glow, body, outline, then text or emblem. Most shapes
 * are filled with the path preserved, so that the outline follows exactly the same edge. No
 * drawing state passes from one picture to the next.
 */
#include "assetgen/icon_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "assetgen/card_painter.h"
#include "assetgen/contract.h"
#include "assetgen/emblem.h"
#include "assetgen/picture_filter.h"
#include "assetgen/shapes.h"
#include "assetgen/suit_shape.h"
#include "assetgen/text_painter.h"

namespace assetgen {
namespace {

// A round badge in the contract's colour with a gold ring and the contract's letter.
Canvas contractBadge(Contract contract, int size) {
    const ContractInfo& info = ContractInfo::of(contract);
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    // The two-pixel margin leaves room for the ring, which is stroked half inside and half outside
    // its circle. At size 44 the circle has radius 19.5 and the line is 3.08 wide, so the ring
    // ends at about 21, just inside the half size of 22.
    const double r = size / 2.0 - 2;
    Shapes::circle(cr, c, c + 0.8, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    Shapes::circle(cr, c, c, r - 0.5);
    // The small inner circle is shifted up and to the left, which puts the highlight there and
    // makes the flat disc look domed.
    cairo_pattern_t* fill = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.4, 1, c, c, r);
    const Colour light = info.colour.lighter(0.3);
    const Colour dark = info.colour.darker(0.75);
    cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // Cairo keeps its own reference to the source pattern, so the local one can be released here.
    cairo_pattern_destroy(fill);
    palette::kGold.use(cr);
    cairo_set_line_width(cr, size * 0.07);
    cairo_stroke(cr);
    TextStyle style;
    style.family = "Noto Serif";
    style.pixelSize = size * 0.56;
    style.colour = palette::kWhite;
    TextPainter::drawCentred(cr, std::string(1, info.letter), style, c, c);
    return canvas;
}

Canvas suitMark(Suit suit, int size, Deck deck) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    // One pixel is held back so that the 1.2-wide outline is not cut off: at size 30 it reaches
    // 14.6 of the 15 available.
    Shapes::circle(cr, c, c, c - 1);
    palette::kWhite.use(cr);
    cairo_fill_preserve(cr);
    palette::kCardEdge.use(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    SuitShape::fill(cr, suit, c, c, size * 0.62, false, deck);
    return canvas;
}

// The doubling toggle: the card itself, with a x2 badge that lights up when the card is doubled.
Canvas doublingToggle(Suit suit, int value, bool on, Deck deck) {
    constexpr int kW = 130;
    constexpr int kH = 180;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    constexpr double kScale = 1.08;
    const double cardW = CardPainter::kWidth * kScale;
    const double cardH = CardPainter::kHeight * kScale;
    const double x = (kW - cardW) / 2;
    // Eight units of headroom are exactly what the largest glow layer needs: with i = 8 its top
    // lies at 0.
    const double y = 8;
    if (on) {
        // The layers are nested and each adds 12% gold over the last, so the glow builds up
        // towards the card. The outermost band has only the one layer, while next to the card all
        // eight overlap to about 64%, since 1 - 0.88^8 is 0.64.
        for (int i = 8; i >= 1; --i) {
            Shapes::roundedRect(cr, x - i, y - i, cardW + 2 * i, cardH + 2 * i, 8 + i);
            palette::kGold.withAlpha(0.12).use(cr);
            cairo_fill(cr);
        }
    } else {
        Shapes::softShadow(cr, x, y, cardW, cardH, 8, 5, 0.45);
    }
    // The face is drawn from the origin in its own units, so position and scale are set on the
    // context. Restoring them puts the border and the badge back in canvas units.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kScale, kScale);
    CardPainter::drawFace(cr, suit, value, deck);
    cairo_restore(cr);
    if (on) {
        // The border is inset by one unit and drawn over the face, so most of its width lies on
        // the card and only half a unit spills outside.
        Shapes::roundedRect(cr, x + 1, y + 1, cardW - 2, cardH - 2, 7.5);
        palette::kGold.use(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The badge sits on the card's top-right corner, the one corner without an index.
    const double bx = kW - 22;
    const double by = 24;
    Shapes::circle(cr, bx, by, 21);
    (on ? palette::kActionRed : Colour::rgb(236, 236, 232)).use(cr);
    cairo_fill_preserve(cr);
    (on ? palette::kGold : Colour::rgb(150, 150, 150)).use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle style;
    style.family = "Noto Sans";
    style.pixelSize = 20;
    style.colour = on ? palette::kWhite : Colour::rgb(120, 120, 120);
    TextPainter::drawCentred(cr, "×2", style, bx, by, 34);
    return canvas;
}

// A seat's avatar plate: a dark rounded square with room for the name above and the score below.
Canvas avatar(bool user) {
    constexpr int kSize = 120;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    Shapes::softShadow(cr, 6, 6, kSize - 12, kSize - 12, 18, 5, 0.5);
    const Colour top = user ? Colour::rgb(28, 70, 128, 0.92) : Colour::rgb(40, 44, 58, 0.9);
    const Colour bottom = user ? Colour::rgb(12, 34, 70, 0.92) : Colour::rgb(18, 20, 30, 0.9);
    Shapes::gradientBox(cr, 6, 6, kSize - 12, kSize - 12, 18, top, bottom, palette::kGold.withAlpha(0.8), 2);
    // The clip set below would otherwise limit later drawing too; restoring the state removes it.
    cairo_save(cr);
    Shapes::circle(cr, 60, 60, 27);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill_preserve(cr);
    // Clipping uses up the circle's path, so the emblem starts with an empty one and cannot spill
    // out of the disc.
    cairo_clip(cr);
    if (user) {
        Emblem::person(cr, 60, 64, 58);
    } else {
        Emblem::robot(cr, 60, 66, 50);
    }
    // The colour is chosen after the emblem call because it is this fill that paints the path the
    // emblem leaves behind.
    cairo_set_source_rgba(cr, 0.85, 0.9, 0.97, 0.9);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
    return canvas;
}

// The glowing frame that marks the seat whose turn it is.
Canvas turnFrame(double width) {
    constexpr int kSize = 120;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // Each layer moves out by i / 2 on every side, so its size grows by i and it stays centred.
    // The line widens as well: for a width of 4 the first layer is stroked 13 wide and the last
    // 5.5, and the overlapping translucent strokes fade outwards.
    for (int i = 6; i >= 1; --i) {
        Shapes::roundedRect(cr, 6 - i / 2.0, 6 - i / 2.0, kSize - 12 + i, kSize - 12 + i, 18 + i / 2.0);
        palette::kGold.lighter(0.3).withAlpha(0.13).use(cr);
        cairo_set_line_width(cr, width + i * 1.5);
        cairo_stroke(cr);
    }
    // This is the same rectangle and corner radius as the avatar plate, so the frame fits over it
    // when the two pictures are aligned. Change both together.
    Shapes::roundedRect(cr, 6, 6, kSize - 12, kSize - 12, 18);
    palette::kGold.lighter(0.2).use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    return canvas;
}

Canvas bubble() {
    constexpr int kW = 96;
    constexpr int kH = 60;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    // The outline is a lambda because filling discards the path, and the shape is needed twice:
    // once moved down as a shadow and once for the white body.
    auto outline = [cr] {
        Shapes::roundedRect(cr, 3, 2, kW - 6, 40, 14);
        cairo_move_to(cr, 26, 40);
        cairo_line_to(cr, 20, 57);
        cairo_line_to(cr, 42, 40);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_translate(cr, 0, 1.2);
    outline();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    outline();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    palette::kWhite.use(cr);
    cairo_fill(cr);
    // Only the rounded body is outlined here, not the tail, so the blue line also runs across the
    // place where the tail joins.
    Shapes::roundedRect(cr, 3, 2, kW - 6, 40, 14);
    palette::kTextBlue.withAlpha(0.7).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return canvas;
}

Canvas crownPicture(int w, int h, Colour metal) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // The size is reduced by four to leave a margin of two on each side for the outline, and the
    // gradient below spans the same height.
    Shapes::crown(cr, w / 2.0, h / 2.0, w - 4, h - 4);
    // With the winding rule, parts of the crown that overlap and run in the same direction stay
    // filled instead of cancelling out.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 2, 0, h - 2);
    const Colour light = metal.lighter(0.4);
    const Colour dark = metal.darker(0.7);
    cairo_pattern_add_color_stop_rgb(fill, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    metal.darker(0.55).use(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Shapes::circle(cr, w / 2.0, h * 0.8, h * 0.08);
    palette::kRedSuit.use(cr);
    cairo_fill(cr);
    return canvas;
}

Canvas medallion(int kind) {
    constexpr int kSize = 200;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // A corner radius of half the side turns this box into a circle matching the disc.
    Shapes::softShadow(cr, 10, 10, 180, 180, 90, 8, 0.5);
    Shapes::circle(cr, 100, 100, 90);
    cairo_pattern_t* fill = cairo_pattern_create_radial(80, 60, 10, 100, 100, 90);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.9, 0.92, 0.95);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    palette::kGold.use(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The emblem sits in the middle band; the caption above it and the counter below are drawn by
    // the profile screen.
    if (kind == 0) {
        Shapes::crown(cr, 100, 98, 66, 44);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        palette::kGold.use(cr);
        cairo_fill_preserve(cr);
        palette::kGoldDark.use(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (kind == 1) {
        Shapes::circle(cr, 100, 100, 24);
        const Colour silver = Colour::rgb(176, 182, 192);
        silver.use(cr);
        cairo_fill_preserve(cr);
        silver.darker(0.6).use(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        TextStyle style;
        style.family = "Noto Serif";
        style.pixelSize = 28;
        style.colour = palette::kWhite;
        // The digit is part of the picture, so this medallion stands for second place in every
        // language.
        TextPainter::drawCentred(cr, "2", style, 100, 100);
    } else {
        // Every kind other than 0 and 1 ends up here. The stars are centred at x = 70, 100 and
        // 130; the middle one is larger and raised by 8, to y = 94 against 102 for its neighbours.
        for (int i = -1; i <= 1; ++i) {
            Shapes::star(cr, 100 + i * 30, 102 - (i == 0 ? 8 : 0), i == 0 ? 20 : 15, i == 0 ? 8 : 6, 5, 0);
            palette::kGold.use(cr);
            cairo_fill_preserve(cr);
            palette::kGoldDark.use(cr);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    return canvas;
}

// The caller must keep inner below outer and outer within half the size. The band between the two
// radii is the metal; the optional figure fills the hole.
Canvas ring(int size, double outer, double inner, bool withPlaceholder) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    Shapes::softShadow(cr, c - outer, c - outer, 2 * outer, 2 * outer, outer, 8, 0.45);
    // The placeholder goes down before the metal so that the band covers the disc's rim.
    if (withPlaceholder) {
        Shapes::circle(cr, c, c, inner);
        Colour::rgb(40, 70, 120).use(cr);
        cairo_fill(cr);
        cairo_save(cr);
        // The fill above consumed the circle, so it is traced again to clip the figure, which is
        // larger than the opening.
        Shapes::circle(cr, c, c, inner);
        cairo_clip(cr);
        Emblem::person(cr, c, c + inner * 0.15, inner * 1.5);
        cairo_set_source_rgba(cr, 0.8, 0.86, 0.95, 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Shapes::circle(cr, c, c, outer);
    // A new subpath keeps cairo from joining the two circles with a line. The inner one is traced
    // backwards so that it cancels the outer under the winding rule and leaves a hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c, c, inner, 0, -2 * std::numbers::pi);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, c - outer, 0, c + outer);
    const Colour light = palette::kGold.lighter(0.45);
    const Colour dark = palette::kGoldDark;
    cairo_pattern_add_color_stop_rgb(metal, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(metal, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    for (int i = 0; i < 4; ++i) {
        // The studs sit on the diagonals, starting at -45 degrees, midway across the band. With
        // radii 104 and 90 they lie at 97 and have radius 4.2.
        const double angle = i * std::numbers::pi / 2 - std::numbers::pi / 4;
        const double mid = (outer + inner) / 2;
        Shapes::circle(cr, c + mid * std::cos(angle), c + mid * std::sin(angle), (outer - inner) * 0.3);
        palette::kRedSuit.use(cr);
        cairo_fill(cr);
    }
    return canvas;
}

Canvas pointsPlate() {
    constexpr int kW = 420;
    constexpr int kH = 80;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    Shapes::softShadow(cr, 6, 6, kW - 12, kH - 14, 30, 5, 0.5);
    Shapes::gradientBox(cr, 6, 6, kW - 12, kH - 14, 30, Colour::rgb(30, 130, 210), Colour::rgb(10, 72, 140),
                        palette::kGold, 3);
    Shapes::gloss(cr, 6, 6, kW - 12, kH - 14, 30, 0.3);
    for (const double x : {30.0, kW - 30.0}) {
        // The plate spans y from 6 to 72, so its middle is 39, one above the middle of the canvas.
        Shapes::star(cr, x, kH / 2.0 - 1, 11, 4.5, 5, 0);
        palette::kGold.use(cr);
        cairo_fill(cr);
    }
    return canvas;
}

Canvas logo(bool arabic) {
    constexpr int kW = 600;
    constexpr int kH = 300;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.cr();
    // Four aces fanned from a pivot below them, as held in a hand, behind the name.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Transforms apply to the card in reverse order: it is first moved so that the pivot lies
        // under its centre line, 60 below its bottom edge, then turned, then placed. The angles
        // are -0.36, -0.12, 0.12 and 0.36 radians, and later cards overlap earlier ones.
        cairo_translate(cr, kW / 2.0, 262);
        cairo_rotate(cr, (i - 1.5) * 0.24);
        cairo_translate(cr, -50, -200);
        Shapes::softShadow(cr, 0, 0, 100, 140, 7, 6, 0.4);
        CardPainter::drawFace(cr, kAllSuits[static_cast<std::size_t>(i)], 14);
        cairo_restore(cr);
    }
    TextStyle style;
    style.colour = palette::kWhite;
    if (arabic) {
        style.family = "Noto Kufi Arabic";
        style.pixelSize = 120;
    } else {
        style.family = "Lobster Two";
        style.italic = true;
        style.pixelSize = 150;
    }
    const char* name = arabic ? "تركس" : "Trix";
    cairo_save(cr);
    cairo_translate(cr, 4, 6);
    // The shadow copies the finished style, so it keeps the family, slant and size of the chosen
    // script and changes only the colour. It must be drawn before the outlined name to stay behind
    // it.
    TextStyle shadow = style;
    shadow.colour = Colour::rgb(0, 0, 0, 0.45);
    TextPainter::drawCentred(cr, name, shadow, kW / 2.0, 205, kW - 40);
    cairo_restore(cr);
    TextPainter::drawOutlined(cr, name, style, kW / 2.0, 205, palette::kGoldDark, 10, kW - 40);
    return canvas;
}

}  // namespace

void IconArt::tableIcons(AssetWriter& writer) {
    // Badges do not depend on the deck, so they are written once, in two sizes. The suit marks
    // below are repeated for each deck.
    for (Contract contract : kAllContracts) {
        const std::string letter(1, ContractInfo::of(contract).letter);
        writer.png("game/" + letter + ".png", contractBadge(contract, 44));
        writer.png("popup/" + letter + ".png", contractBadge(contract, 40));
    }
    for (Deck deck : {Deck::Standard, Deck::FourColour}) {
        const std::string folder = deck == Deck::Standard ? "game/" : "game/four_colour/";
        for (Suit suit : kAllSuits) {
            writer.png(folder + "last_card_" + SuitShape::letter(suit) + ".png", suitMark(suit, 30, deck));
        }
    }
}

void IconArt::doubling(AssetWriter& writer) {
    // Every picture that shows a card, once for each deck; the four-colour ones in a folder of
    // their own beside the standard ones.
    for (Deck deck : {Deck::Standard, Deck::FourColour}) {
        const std::string game = deck == Deck::Standard ? "game/" : "game/four_colour/";
        const std::string bid = deck == Deck::Standard ? "bid/" : "bid/four_colour/";
        // In this method the suffix _s marks the doubled state. Values 13 and 12 are the King and
        // Queen.
        writer.png(game + "k_h.png", doublingToggle(Suit::Hearts, 13, false, deck));
        writer.png(game + "k_h_s.png", doublingToggle(Suit::Hearts, 13, true, deck));
        for (Suit suit : kAllSuits) {
            const std::string base = game + "q_" + SuitShape::letter(suit);
            writer.png(base + ".png", doublingToggle(suit, 12, false, deck));
            writer.png(base + "_s.png", doublingToggle(suit, 12, true, deck));
        }
        // The marks on a seat: the doubled King or Queen, or in Trix the 2 a seat holds.
        writer.png(bid + "dup_hk.png", CardPainter::small(Suit::Hearts, 13, 30, 40, deck));
        for (Suit suit : kAllSuits) {
            const char letter = SuitShape::letter(suit);
            writer.png(bid + "dup_" + letter + "q.png", CardPainter::small(suit, 12, 30, 40, deck));
            writer.png(bid + "dup_" + letter + "2.png", CardPainter::small(suit, 2, 30, 40, deck));
        }
    }
}

void IconArt::seatBlock(AssetWriter& writer) {
    writer.png("user/avatar.png", avatar(true));
    // Here _s does not mean switched on: it is the robot's plate, and below it the thinner turn
    // frame.
    writer.png("user/avatar_s.png", avatar(false));
    writer.png("user/frm_current.png", turnFrame(4));
    writer.png("user/frm_current_s.png", turnFrame(3));
    Canvas mask(100, 100);
    // The disc touches all four sides and everything outside it stays transparent, so the
    // picture's alpha gives a round cut-out.
    Shapes::circle(mask.cr(), 50, 50, 50);
    palette::kWhite.use(mask.cr());
    cairo_fill(mask.cr());
    writer.png("user/msk_avatar.png", mask);
    writer.png("user/pass.png", bubble());
}

void IconArt::profile(AssetWriter& writer) {
    writer.png("popup/crown1.png", crownPicture(36, 30, palette::kGold));
    writer.png("popup/crown2.png", crownPicture(36, 30, Colour::rgb(178, 184, 194)));
    writer.png("popup/crown3.png", crownPicture(36, 30, Colour::rgb(196, 124, 64)));
    writer.png("user/user.png", ring(220, 104, 90, true));
    writer.png("user/frm_user.png", ring(180, 88, 80, false));
    writer.png("user/points.png", pointsPlate());
    writer.png("user/crown.png", medallion(0));
    writer.png("user/2nd.png", medallion(1));
    writer.png("user/stars.png", medallion(2));
}

void IconArt::logos(AssetWriter& writer) {
    writer.png("logo_en.png", logo(false));
    writer.png("logo_ar.png", logo(true));
}

void IconArt::write(AssetWriter& writer) {
    tableIcons(writer);
    doubling(writer);
    seatBlock(writer);
    profile(writer);
    logos(writer);
}

}  // namespace assetgen
