#pragma once
// Decoding pictures from bytes and saving them as PNG, as the services need it (the downloaded
// user picture). The SDL half of the engine installs the real codec; without one every call fails.
//
// A picture from outside is decoded and saved on a worker thread, so that decoding it never holds
// up a frame; the handler runs on the main thread, from the poll() that the frame loop calls:
//
//   engine::Images::saveAsPngInBackground(std::move(body), path, 180, [](bool saved) { ... });
//   ...
//   engine::Images::poll();  // once per frame

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ImageCodec {
  public:
    virtual ~ImageCodec() = default;
    // Decodes an encoded picture and saves it at path as a PNG without alpha, scaled down (never up)
    // to the smallest size that still covers a square of coverSide pixels; coverSide 0 keeps the
    // size. Returns false, writes nothing and sets problem when the bytes are refused or do not
    // decode, or the file cannot be written. May be called on any thread, one call at a time per
    // path; it logs nothing (the log is the main thread's), the caller logs the problem.
    virtual bool saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path, int coverSide,
                           std::string& problem) = 0;
};

class Images {
  public:
    using SaveHandler = std::function<void(bool saved)>;

    // Installing another codec (or none) first waits for the saves still running on the old one.
    static void setCodec(ImageCodec* codec);  // not owned
    [[nodiscard]] static ImageCodec* codec();
    // Saves at once; a failure is logged with its reason.
    static bool saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path, int coverSide);

    // Saves on a worker thread; the handler is called exactly once, from a later poll(), after a
    // failure has been logged with its reason.
    static void saveAsPngInBackground(std::vector<std::uint8_t> encoded, std::string path, int coverSide,
                                      SaveHandler handler);
    // Runs the handlers of the saves that have finished; never blocks.
    static void poll();
    // Saves whose handler has not run yet.
    [[nodiscard]] static std::size_t pendingCount();
    // Blocks until every save has finished (their handlers still wait for poll()).
    static void waitForBackgroundSaves();
};

}  // namespace engine
