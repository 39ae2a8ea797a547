/*
 * Loads the manifest's pictures, works out a place for each and paints them with their names over
 * a checkered ground. The work runs in three passes (load and size, place, paint) because the
 * sheet's height is known only once everything has been placed. Loaded pictures and tiles are kept
 * in the same order, so one index serves both. The file-writing step reuses the same composition
 * and passes its error text on.
 */
#include "assetgen/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr int kGap = 14;
constexpr int kLabelHeight = 14;
constexpr int kLargest = 330;  // pictures wider or taller than this are scaled down to it

struct Placed {
    const AssetManifest::Entry* entry;
    Canvas picture;
    int width;
    int height;
};

void checkerboard(cairo_t* cr, int width, int height) {
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.58);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.65);
    constexpr int kSquare = 12;
    for (int y = 0; y < height; y += kSquare) {
        for (int x = ((y / kSquare) % 2) * kSquare; x < width; x += 2 * kSquare) {
            cairo_rectangle(cr, x, y, kSquare, kSquare);
        }
    }
    cairo_fill(cr);
}

}  // namespace

std::optional<ContactSheet::Sheet> ContactSheet::compose(const AssetManifest& manifest,
                                                         const std::string& assetsDir, std::string& error,
                                                         int sheetWidth) {
    std::vector<Placed> pictures;
    for (const AssetManifest::Entry& entry : manifest.entries()) {
        if (entry.kind != AssetManifest::Kind::Picture) continue;
        auto picture = Canvas::loadPng(assetsDir + "/" + entry.name);
        if (!picture) {
            error = "cannot read " + entry.name + " from " + assetsDir;
            return std::nullopt;
        }
        // The factor is capped at 1, so small pictures are not enlarged: 660 x 220 gets 0.5 and
        // becomes 330 x 110, while 64 x 64 stays as it is.
        const double scale =
            std::min(1.0, static_cast<double>(kLargest) / std::max(picture->width(), picture->height()));
        // A very thin picture could round to zero here, so both sides are held at one pixel or
        // more.
        const int width = std::max(1, static_cast<int>(std::lround(picture->width() * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(picture->height() * scale)));
        pictures.push_back({&entry, std::move(*picture), width, height});
    }

    // Shelf packing in manifest order: fill a row left to right, then start the next one.
    std::vector<Tile> tiles;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const Placed& placed : pictures) {
        // A narrow picture still takes a slot 110 wide to give its name room; the tile itself
        // records the picture's own width.
        const int tileWidth = std::max(placed.width, 110);
        if (x + tileWidth + kGap > sheetWidth) {
            x = kGap;
            y += rowHeight + kLabelHeight + kGap;
            rowHeight = 0;
        }
        tiles.push_back({placed.entry->name, x, y, placed.width, placed.height});
        x += tileWidth + kGap;
        rowHeight = std::max(rowHeight, placed.height);
    }
    // The loop adds a row's height only when the next row starts, so the last row is added here.
    // With no pictures this gives 14 + 0 + 14 + 14 = 42.
    const int sheetHeight = y + rowHeight + kLabelHeight + kGap;

    Sheet sheet{Canvas(sheetWidth, sheetHeight), std::move(tiles)};
    cairo_t* cr = sheet.canvas.cr();
    checkerboard(cr, sheetWidth, sheetHeight);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Placed& placed = pictures[i];
        const Tile& tile = sheet.tiles[i];
        cairo_save(cr);
        cairo_translate(cr, tile.x, tile.y);
        // Scaling by the rounded tile size, not by the earlier factor, makes the picture fill its
        // tile exactly.
        cairo_scale(cr, static_cast<double>(tile.width) / placed.picture.width(),
                    static_cast<double>(tile.height) / placed.picture.height());
        cairo_set_source_surface(cr, placed.picture.surface(), 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the surface becomes
        // the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.05, 0.05, 0.08);
        cairo_move_to(cr, tile.x, tile.y + tile.height + 11);
        cairo_show_text(cr, tile.name.c_str());
    }
    cairo_surface_flush(sheet.canvas.surface());
    return sheet;
}

bool ContactSheet::render(const AssetManifest& manifest, const std::string& assetsDir,
                          const std::string& outPath, std::string& error) {
    auto sheet = compose(manifest, assetsDir, error);
    if (!sheet) return false;
    if (!sheet->canvas.savePng(outPath)) {
        error = "cannot write " + outPath;
        return false;
    }
    return true;
}

}  // namespace assetgen
