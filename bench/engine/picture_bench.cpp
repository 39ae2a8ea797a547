// The user's picture from the sign-in service: what decoding and scaling it costs, and how much of
// that the frame loop still pays now that it runs on a worker thread.
//
//   picture_bench

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/sdl_image_codec.h"
#include "engine/platform/image_codec.h"

namespace {

using engine::Images;
using engine::SdlImageCodec;
using Clock = std::chrono::steady_clock;

// A picture with detail in every pixel, as a photograph has, encoded as PNG or JPEG.
std::vector<std::uint8_t> encodedPicture(int side, bool jpeg) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < side * side; ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    const auto path =
        std::filesystem::temp_directory_path() / (jpeg ? "picture_bench.jpg" : "picture_bench.png");
    if (jpeg) {
        IMG_SaveJPG(surface.get(), path.c_str(), 90);
    } else {
        IMG_SavePNG(surface.get(), path.c_str());
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

// A 20000 x 20000 PNG header with nothing behind it: refused on its header alone.
std::vector<std::uint8_t> hugePngHeader() {
    const std::string png(
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x4e\x20\x00\x00\x4e\x20\x01\x00\x00\x00\x00", 29);
    return {png.begin(), png.end()};
}

// What a synchronous save would hold up a frame for: header, decode, scale to the avatar's size.
void BM_DecodeAndScale(benchmark::State& state) {
    static SdlImageCodec codec;
    const auto encoded = encodedPicture(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        std::string problem;
        auto picture = SdlImageCodec::decode(encoded, 180, problem);
        if (!picture) state.SkipWithError(problem.c_str());
        benchmark::DoNotOptimize(picture.get());
    }
    state.SetLabel(state.range(1) ? "JPEG" : "PNG");
}
BENCHMARK(BM_DecodeAndScale)->Args({2048, 0})->Args({2048, 1})->Args({512, 1})->Unit(benchmark::kMillisecond);

void BM_RefusedByHeader(benchmark::State& state) {
    const auto encoded = hugePngHeader();
    for (auto _ : state) {
        std::string problem;
        auto picture = SdlImageCodec::decode(encoded, 180, problem);
        benchmark::DoNotOptimize(picture.get());
    }
}
BENCHMARK(BM_RefusedByHeader)->Unit(benchmark::kMicrosecond);

// A whole background save of a 2048 x 2048 picture, polled once per 1/60 s frame as the frame loop
// does. The iteration time is only what the main thread spends in the calls; the counter is the
// longest single call, the most any one frame is held up.
void BM_MainThreadShareOfABackgroundSave(benchmark::State& state) {
    static SdlImageCodec codec;
    Images::setCodec(&codec);
    const auto encoded = encodedPicture(2048, state.range(0) != 0);
    const std::string path = (std::filesystem::temp_directory_path() / "picture_bench_out.png").string();
    double longestCall = 0;
    for (auto _ : state) {
        bool done = false;
        auto start = Clock::now();
        Images::saveAsPngInBackground(encoded, path, 180, [&done](bool) { done = true; });
        std::chrono::duration<double> mainThread = Clock::now() - start;
        longestCall = std::max(longestCall, mainThread.count());
        while (!done) {
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
            start = Clock::now();
            Images::poll();
            const std::chrono::duration<double> call = Clock::now() - start;
            longestCall = std::max(longestCall, call.count());
            mainThread += call;
        }
        state.SetIterationTime(mainThread.count());
    }
    state.counters["longest_call_ms"] = longestCall * 1000;
    state.SetLabel(state.range(0) ? "JPEG" : "PNG");
    Images::setCodec(nullptr);
    std::filesystem::remove(path);
}
BENCHMARK(BM_MainThreadShareOfABackgroundSave)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
