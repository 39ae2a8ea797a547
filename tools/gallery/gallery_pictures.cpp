/*
 * Paints simple pictures on SDL surfaces and writes them as PNG files, under the relative names by
 * which the gallery scene loads them. Each picture goes the same way: a blank surface is made,
 * rectangles and discs are painted on it from back to front, and save writes it out, after which
 * its pointer frees it. The animation sheet also gets a plist, whose rectangles and names must
 * stay in step with the cells painted and with the names the scene asks for.
 */
#include "gallery_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

namespace gallery {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr surface(int w, int h) {
    // The deleter given here frees the surface at the end of the caller's scope. RGBA32 stores the
    // bytes in the order red, green, blue, alpha on any machine.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
}

void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
    SDL_Rect rect{x, y, w, h};
    // SDL_FillRect overwrites pixels, alpha included, and does not blend: a later fill hides an
    // earlier one, and a = 0 leaves a transparent area.
    SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, a));
}

void disc(SDL_Surface* s, int cx, int cy, int radius, Uint8 r, Uint8 g, Uint8 b) {
    for (int y = -radius; y <= radius; ++y) {
        // Each row is as wide as the circle at that height. For radius 18, row 0 gives half = 18
        // and 37 pixels, row 10 gives half = 14 and 29 pixels, and row 18 a single pixel.
        const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - y * y)));
        fill(s, cx - half, cy + y, 2 * half + 1, 1, r, g, b);
    }
}

void save(SDL_Surface* s, const std::filesystem::path& path) {
    // IMG_SavePNG does not make folders, so the parent comes first; one that already exists is no
    // error.
    std::filesystem::create_directories(path.parent_path());
    IMG_SavePNG(s, path.c_str());
}

// A cream card with a coloured border and a suit-coloured pip in the middle.
void card(const std::filesystem::path& path, bool red) {
    auto s = surface(100, 140);
    fill(s.get(), 0, 0, 100, 140, 60, 60, 60);
    // An inset of 2 on each side (100 - 4 = 96) leaves the dark fill beneath as a border.
    fill(s.get(), 2, 2, 96, 136, 250, 246, 232);
    const Uint8 r = red ? 200 : 30, g = 30, b = red ? 40 : 30;
    fill(s.get(), 8, 8, 14, 20, r, g, b);
    disc(s.get(), 50, 70, 18, r, g, b);
    save(s.get(), path);
}

void button(const std::filesystem::path& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    auto s = surface(w, h);
    fill(s.get(), 0, 0, w, h, 0, 0, 0, 0);
    // The outer 4 pixels stay transparent, then comes a 2-pixel edge at half the brightness: 220,
    // 60, 50 gives 110, 30, 25.
    fill(s.get(), 4, 4, w - 8, h - 8, r / 2, g / 2, b / 2);
    fill(s.get(), 6, 6, w - 12, h - 12, r, g, b);
    save(s.get(), path);
}

}  // namespace

void writePictures(const std::filesystem::path& folder) {
    card(folder / "cards/h14.png", true);
    card(folder / "cards/s12.png", false);
    {
        auto back = surface(100, 140);
        fill(back.get(), 0, 0, 100, 140, 250, 246, 232);
        fill(back.get(), 6, 6, 88, 128, 30, 60, 140);
        for (int y = 10; y < 130; y += 12) fill(back.get(), 10, y, 80, 4, 70, 100, 190);
        save(back.get(), folder / "cards/card_back.png");
    }
    // The pictures of one button share a size, so a change of state does not make it jump.
    button(folder / "Buttons/home.png", 72, 72, 220, 60, 50);
    button(folder / "Buttons/home_s.png", 72, 72, 140, 40, 30);
    button(folder / "Buttons/home_d.png", 72, 72, 120, 120, 120);
    button(folder / "Buttons/switch_on.png", 120, 60, 40, 180, 70);
    button(folder / "Buttons/switch_off.png", 120, 60, 170, 170, 170);
    button(folder / "Buttons/btn_red.png", 300, 90, 210, 40, 40);
    button(folder / "Buttons/btn_red_s.png", 300, 90, 150, 25, 25);
    {
        auto bar = surface(600, 28);
        // Green rises from 120 to 219 along the bar, within the range of Uint8, so the picture
        // shows which part of it is drawn.
        for (int x = 0; x < 600; ++x) fill(bar.get(), x, 0, 1, 28, 40, static_cast<Uint8>(120 + x / 6), 60);
        save(bar.get(), folder / "progress_status.png");
        auto frame = surface(620, 40);
        fill(frame.get(), 0, 0, 620, 40, 20, 20, 20);
        fill(frame.get(), 3, 3, 614, 34, 60, 60, 60);
        save(frame.get(), folder / "progress_bg.png");
    }
    {
        // A photo to clip into a disc: stripes so that the cut is easy to see.
        auto photo = surface(120, 120);
        for (int y = 0; y < 120; y += 20) {
            fill(photo.get(), 0, y, 120, 10, 240, 200, 60);
            fill(photo.get(), 0, y + 10, 120, 10, 60, 120, 220);
        }
        save(photo.get(), folder / "user/photo.png");
    }
    {
        // A sheet of 12 frames of 64 x 64: a spoke turning a step per frame.
        auto sheet = surface(768, 64);
        fill(sheet.get(), 0, 0, 768, 64, 0, 0, 0, 0);
        std::string frames;
        for (int i = 0; i < 12; ++i) {
            // Twelve dots round the centre; the one at step i is bright, the others dim.
            for (int k = 0; k < 12; ++k) {
                // The dots are 30 degrees apart, starting at the right. As y grows downwards here,
                // k = 3 is at the bottom and the bright dot runs clockwise. The farthest pixel is
                // 22 + 6 = 28 from the centre, inside the cell's half width of 32.
                const double a = k * 2 * 3.14159265 / 12;
                const int x = i * 64 + 32 + static_cast<int>(22 * std::cos(a));
                const int y = 32 + static_cast<int>(22 * std::sin(a));
                const Uint8 level = k == i ? 255 : 110;
                disc(sheet.get(), x, y, k == i ? 6 : 4, level, level, level);
            }
            // For i = 2 this gives spin_3.gif with the rectangle {{128,0},{64,64}}.
            frames += "<key>spin_" + std::to_string(i + 1) + ".gif</key><dict><key>frame</key><string>{{" +
                      std::to_string(i * 64) + ",0},{64,64}}</string><key>rotated</key><false/></dict>";
        }
        save(sheet.get(), folder / "extensions/spin.png");
        // The stream does not create folders; saving the sheet just before has made this one.
        // Being a temporary, it is closed at the end of the statement.
        std::ofstream(folder / "extensions/spin.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist "
               "version=\"1.0\"><dict><key>frames</key><dict>"
            << frames << "</dict><key>metadata</key><dict><key>textureFileName</key><string>spin.png</string>"
            << "</dict></dict></plist>";
    }
}

}  // namespace gallery
