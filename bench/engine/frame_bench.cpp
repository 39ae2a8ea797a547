// One frame of a scene like the table screen (a background, 52 rotated cards, 20 labels, 10 image
// buttons) in the offscreen software renderer, against the same pictures drawn by a bare SDL loop,
// and the cost of a frame in which nothing changed.
//
//   SDL_VIDEODRIVER=offscreen engine_bench

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/file_utils.h"

namespace {

using namespace engine;

// Times three loops over one table-like picture: the engine drawing it while a card moves, the
// engine stepping it while nothing moves, and plain SDL calls drawing the same textures. The
// fixture, reached first by each benchmark, writes the PNG files to a temporary folder, points the
// engine's file search there and opens the offscreen window. The engine scene and the SDL loop
// take card positions and angles from the same two functions, so their layouts agree. The
// benchmarks share the Director singleton, so each one ends by shutting it down and opening
// another window for the next.
const char* kFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr int kCards = 52, kLabels = 20, kButtons = 10;

void writePicture(const std::filesystem::path& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    // The parent folders must exist first, because saving a PNG does not create them.
    std::filesystem::create_directories(path.parent_path());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    // A 3-pixel border stays in the first colour: a 100 x 140 card gets a 94 x 134 centre, its red
    // halved from 250 to 125.
    SDL_Rect inner{3, 3, w - 6, h - 6};
    SDL_FillRect(s.get(), &inner, SDL_MapRGBA(s->format, static_cast<Uint8>(r / 2), g, b, 255));
    IMG_SavePNG(s.get(), path.c_str());
}

// Each row of 13 fans from -10.2 to 10.2 degrees in steps of 1.7, with its seventh card upright.
float cardAngle(int i) {
    return static_cast<float>((i % 13) - 6) * 1.7f;
}
// Card centres in 13 columns and 4 rows, with y counted upwards: card 51 has column 12 and row 3,
// so it lies at (1080, 600).
Vec2 cardPlace(int i) {
    return {120.0f + static_cast<float>(i % 13) * 80.0f, 120.0f + static_cast<float>(i / 13) * 160.0f};
}

struct TableScene {
    Scene* scene = nullptr;
    // In index order, so a frame loop can move card 0 without searching the scene.
    std::vector<Sprite*> cards;
};

// The second argument of addChild grows from the background through the cards and labels to the
// menu, the same order in which the bare SDL loop draws them.
TableScene buildTable() {
    TableScene table;
    table.scene = Scene::create();
    Sprite* bg = Sprite::create("game/bg.png");
    bg->setPosition(640, 400);
    table.scene->addChild(bg, 0);
    for (int i = 0; i < kCards; ++i) {
        Sprite* card = Sprite::create("cards/card.png");
        card->setPosition(cardPlace(i));
        card->setRotation(cardAngle(i));
        table.scene->addChild(card, 1000 + i);
        table.cards.push_back(card);
    }
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::createWithTTF("Score: " + std::to_string(i * 7), kFont, 20);
        // Two rows of ten: label 19 reads "Score: 133" and lies at (1090, 740).
        label->setPosition(100.0f + static_cast<float>(i % 10) * 110.0f,
                           700.0f + static_cast<float>(i / 10) * 40.0f);
        table.scene->addChild(label, 2000);
    }
    std::vector<MenuItem*> items;
    for (int i = 0; i < kButtons; ++i) {
        auto* item = MenuItemImage::create("Buttons/b.png", "Buttons/b_s.png");
        item->setPosition(1240, 60.0f + static_cast<float>(i) * 76.0f);
        items.push_back(item);
    }
    table.scene->addChild(Menu::createWithArray(items), 2200);
    return table;
}

class Fixture {
  public:
    // The final 0 of setenv keeps a driver already chosen in the environment. It has to come
    // before createWindow, since SDL reads the variable when its video starts.
    Fixture() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setLogLevel(LogLevel::Warn);
        const auto folder = std::filesystem::temp_directory_path() / "trix_engine_bench";
        writePicture(folder / "game/bg.png", 1280, 800, 20, 100, 50);
        writePicture(folder / "cards/card.png", 100, 140, 250, 245, 230);
        writePicture(folder / "Buttons/b.png", 72, 72, 220, 60, 50);
        writePicture(folder / "Buttons/b_s.png", 72, 72, 140, 40, 30);
        // Lets the scene name its pictures by relative paths such as "cards/card.png".
        FileUtils::setSearchPaths({folder.string()});
        Director::instance().createWindow(WindowOptions{.offscreen = true});
    }
    ~Fixture() { Director::instance().shutdown(); }
};

// The static is built on the first call only, so later calls open no window; that is why each
// benchmark reopens one itself.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_EngineTableFrame(benchmark::State& state) {
    fixture();
    Director& director = Director::instance();
    TableScene table = buildTable();
    director.runWithScene(table.scene);
    // One untimed frame keeps the scene's first drawing out of the measurement.
    director.stepFrame();
    int frame = 0;
    for (auto _ : state) {
        // One card moves every frame, as during a deal, so the whole frame is drawn.
        table.cards[0]->setPositionX(cardPlace(0).x + static_cast<float>(1 + frame % 2));
        // The parity moves card 0 between x = 121 and x = 122. Neither is its starting 120, so the
        // first timed frame is a change too.
        ++frame;
        director.stepFrame();
        // A frame that was skipped would make the average look too fast. SkipWithError does not
        // leave the loop by itself, hence the break.
        if (!director.lastFrameDrawn()) {
            state.SkipWithError("frame not drawn");
            break;
        }
    }
    // Covers the last frame alone, and is read before shutdown while the renderer is still there.
    state.counters["draw_calls"] = static_cast<double>(director.getRenderer()->drawCallsLastFrame());
    director.shutdown();
    Director::instance().createWindow(WindowOptions{.offscreen = true});
}

void BM_EngineUnchangedFrame(benchmark::State& state) {
    fixture();
    Director& director = Director::instance();
    director.runWithScene(buildTable().scene);
    // The new scene gets its first drawing here; inside the loop it would trip the check for an
    // unchanged frame.
    director.stepFrame();
    for (auto _ : state) {
        director.stepFrame();
        if (director.lastFrameDrawn()) {
            state.SkipWithError("an unchanged frame was drawn");
            break;
        }
    }
    director.shutdown();
    Director::instance().createWindow(WindowOptions{.offscreen = true});
}

// The same pictures with SDL alone: textures made once, then per frame clear, copy the background,
// the 52 cards rotated about their centres, the labels and the buttons, and present.
void BM_BareSdlTableFrame(benchmark::State& state) {
    fixture();
    Director& director = Director::instance();
    // The engine's own SDL renderer, so both loops draw to the same kind of target with the same
    // settings.
    SDL_Renderer* sdl = director.getRenderer()->sdlRenderer();
    auto& cache = TextureCache::instance();
    SDL_Texture* bg = cache.addImage("game/bg.png")->sdlTexture();
    SDL_Texture* card = cache.addImage("cards/card.png")->sdlTexture();
    SDL_Texture* button = cache.addImage("Buttons/b.png")->sdlTexture();
    // The same texts, rendered once with SDL_ttf and uploaded.
    TTF_Font* font = FontCache::instance().font(kFont, 20);
    std::vector<SDL_Texture*> labelTextures;
    std::vector<SDL_Rect> labelRects;
    for (int i = 0; i < kLabels; ++i) {
        const std::string text = "Score: " + std::to_string(i * 7);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        labelTextures.push_back(SDL_CreateTextureFromSurface(sdl, surface));
        // Turns a centre with y upwards into SDL's top-left corner with y downwards: label 0 at
        // (100, 700) is centred on y = 100, and half its size is then taken off.
        labelRects.push_back(SDL_Rect{100 + (i % 10) * 110 - surface->w / 2,
                                      800 - (700 + (i / 10) * 40) - surface->h / 2, surface->w, surface->h});
        // The texture holds its own copy of the pixels, so the surface can go once its width and
        // height are read.
        SDL_FreeSurface(surface);
    }
    int frame = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, bg, nullptr, nullptr);
        for (int i = 0; i < kCards; ++i) {
            const Vec2 p = cardPlace(i);
            // 50 and 70 are half the card's size. Card 0 at (120, 120) starts at (71, 610) on even
            // frames and (72, 610) on odd ones, the same shift as in the engine's loop.
            const SDL_FRect dst{p.x - 50 + static_cast<float>(i == 0 ? 1 + frame % 2 : 0), 800 - p.y - 70,
                                100, 140};
            SDL_RenderCopyExF(sdl, card, nullptr, &dst, cardAngle(i), nullptr, SDL_FLIP_NONE);
        }
        for (std::size_t i = 0; i < labelTextures.size(); ++i) {
            SDL_RenderCopy(sdl, labelTextures[i], nullptr, &labelRects[i]);
        }
        for (int i = 0; i < kButtons; ++i) {
            const SDL_Rect dst{1240 - 36, 800 - (60 + i * 76) - 36, 72, 72};
            SDL_RenderCopy(sdl, button, nullptr, &dst);
        }
        // Presenting also flushes the draw commands SDL has queued, so their cost falls inside the
        // iteration.
        SDL_RenderPresent(sdl);
        ++frame;
    }
    // Only the label textures were made here; the other three come from the cache. They go before
    // shutdown, while their renderer still exists.
    for (SDL_Texture* texture : labelTextures) SDL_DestroyTexture(texture);
    director.shutdown();
    Director::instance().createWindow(WindowOptions{.offscreen = true});
}

BENCHMARK(BM_EngineTableFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdlTableFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineUnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
