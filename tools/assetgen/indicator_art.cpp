/*
 * Draws a spinning wheel as a sprite sheet and describes the sheet in a property list. The writer
 * places each frame at its grid cell and the list computes the same cells again from the same
 * constants, so the two must change together. Frames fill the grid row by row.
 */
#include "assetgen/indicator_art.h"

#include <cmath>
#include <numbers>

#include "assetgen/canvas.h"
#include "assetgen/colour.h"

namespace assetgen {
namespace {

// The division is exact only while the frame count is a multiple of the columns; a remainder would
// get no row in the sheet.
constexpr int kRows = IndicatorArt::kFrames / IndicatorArt::kColumns;

std::string rect(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
           std::to_string(h) + "}}";
}

// Frame f: twelve spokes on a dark disc, the brightest one at position f, the ones behind it fading
// out.
void drawFrame(cairo_t* cr, int frame, double cx, double cy) {
    constexpr int kSpokes = 12;
    // A dark disc under the spokes: the white wheel shows over a light screen as well as a dark one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 31, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 0.04, 0.07, 0.1, 0.78);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // Age counts how many steps the bright spoke has moved on since it passed this one. Adding
        // the spoke count keeps the remainder from going negative: frame 2, spoke 11 gives 3, and
        // a strength of 0.75.
        const int age = (frame - spoke + kSpokes) % kSpokes;
        const double strength = 1.0 - age / static_cast<double>(kSpokes);
        // The quarter turn back puts spoke 0 at the top; as y grows downwards, later spokes follow
        // clockwise.
        const double angle = spoke * 2 * std::numbers::pi / kSpokes - std::numbers::pi / 2;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        cairo_move_to(cr, cx + dx * 13, cy + dy * 13);
        // With the round cap of the wider stroke a spoke reaches 27 + 3.75 = 30.75, just inside
        // the disc of 31, which itself fits the half frame of 32.
        cairo_line_to(cr, cx + dx * 27, cy + dy * 27);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25 * strength + 0.05);
        cairo_set_line_width(cr, 7.5);
        // The path is kept so that the narrower white stroke runs over the dark one, leaving a rim
        // of one pixel on each side.
        cairo_stroke_preserve(cr);
        const Colour tone = palette::kWhite.withAlpha(0.15 + 0.85 * strength);
        tone.use(cr);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
    }
}

}  // namespace

std::string IndicatorArt::propertyList() {
    const int sheetW = kColumns * kFrameSize;
    const int sheetH = kRows * kFrameSize;
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (int i = 0; i < kFrames; ++i) {
        // Names count from 1 but cells from 0: i = 5 is c_indicator_6.gif at column 1, row 1,
        // giving {{64,64},{64,64}}.
        const int x = (i % kColumns) * kFrameSize;
        const int y = (i / kColumns) * kFrameSize;
        xml += "    <key>c_indicator_" + std::to_string(i + 1) + ".gif</key>\n    <dict>\n";
        xml += "      <key>frame</key><string>" + rect(x, y, kFrameSize, kFrameSize) + "</string>\n";
        // Frames are stored whole, neither trimmed nor turned, so the offset is zero and the
        // source rectangle covers the full frame.
        xml += "      <key>offset</key><string>{0,0}</string>\n";
        xml += "      <key>rotated</key><false/>\n";
        xml +=
            "      <key>sourceColorRect</key><string>" + rect(0, 0, kFrameSize, kFrameSize) + "</string>\n";
        xml += "      <key>sourceSize</key><string>{" + std::to_string(kFrameSize) + "," +
               std::to_string(kFrameSize) + "}</string>\n";
        xml += "    </dict>\n";
    }
    xml += "  </dict>\n  <key>metadata</key>\n  <dict>\n";
    xml += "    <key>format</key><integer>2</integer>\n";
    // This name must match the picture saved by write, which puts both files in the same folder.
    xml += "    <key>realTextureFileName</key><string>c_indicator.png</string>\n";
    xml += "    <key>size</key><string>{" + std::to_string(sheetW) + "," + std::to_string(sheetH) +
           "}</string>\n";
    xml += "    <key>textureFileName</key><string>c_indicator.png</string>\n";
    xml += "  </dict>\n</dict>\n</plist>\n";
    return xml;
}

void IndicatorArt::write(AssetWriter& writer) {
    Canvas sheet(kColumns * kFrameSize, kRows * kFrameSize);
    for (int i = 0; i < kFrames; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const double cx = column * kFrameSize + kFrameSize / 2.0;
        const double cy = row * kFrameSize + kFrameSize / 2.0;
        drawFrame(sheet.cr(), i, cx, cy);
    }
    writer.png("extensions/c_indicator.png", sheet);
    writer.file("extensions/c_indicator.plist", propertyList());
}

}  // namespace assetgen
