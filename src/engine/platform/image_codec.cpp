/*
 * Turns picture bytes into PNG files through one installed codec, either at once on the calling
 * thread or on a worker thread of its own for a background save. Such a save lives in a
 * BackgroundSave: start() fills it and launches the worker, the worker stores the result and
 * raises finished last, and poll() joins the worker, logs a failure and runs the handler. A save
 * that cannot start is queued already marked finished, so its failure reaches the handler by the
 * same route.
 */
#include "engine/platform/image_codec.h"

#include <atomic>
#include <list>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

ImageCodec* g_codec = nullptr;

struct BackgroundSave {
    std::thread worker;
    std::atomic<bool> finished{false};
    bool saved = false;
    std::string path;
    std::string problem;
    Images::SaveHandler handler;
};

void logFailure(const std::string& path, const std::string& problem) {
    ENGINE_LOG_ERROR("Images: cannot save %s: %s", path.c_str(), problem.c_str());
}

// Saves started and not yet handed to their handler; only the main thread touches the list.
class BackgroundSaves {
  public:
    // Destroying a std::thread that is still joinable ends the program, so the workers are joined
    // before the list goes. Handlers still waiting at that point do not run.
    ~BackgroundSaves() { waitForAll(); }

    void start(ImageCodec* codec, std::vector<std::uint8_t> encoded, std::string path, int coverSide,
               Images::SaveHandler handler) {
        auto save = std::make_unique<BackgroundSave>();
        save->handler = std::move(handler);
        save->path = std::move(path);
        // The worker keeps this plain pointer. It stays good when the unique_ptr moves into the
        // list, because the object itself does not move.
        BackgroundSave* raw = save.get();
        if (!codec) {
            save->problem = "no image codec installed";
            save->finished = true;
        } else {
            try {
                save->worker = std::thread([raw, codec, coverSide, bytes = std::move(encoded)] {
                    raw->saved = codec->saveAsPng(bytes, raw->path, coverSide, raw->problem);
                    // This release pairs with the acquire in poll(): a main thread that sees
                    // finished also sees saved and problem.
                    raw->finished.store(true, std::memory_order_release);
                });
            } catch (const std::system_error& error) {
                save->problem = std::string("no thread to decode it: ") + error.what();
                save->finished = true;
            }
        }
        saves_.push_back(std::move(save));
    }

    void poll() {
        std::list<std::unique_ptr<BackgroundSave>> done;
        for (auto it = saves_.begin(); it != saves_.end();) {
            // Taken before the splice, which moves the node into done and would carry the loop
            // over to that list.
            auto next = std::next(it);
            if ((*it)->finished.load(std::memory_order_acquire)) {
                if ((*it)->worker.joinable()) (*it)->worker.join();
                done.splice(done.end(), saves_, it);
            }
            it = next;
        }
        // Handlers run last: one may start another save, which then waits for the next poll().
        for (auto& save : done) {
            if (!save->saved) logFailure(save->path, save->problem);
            if (save->handler) save->handler(save->saved);
        }
    }

    // The entries stay in the list; poll() later finds them finished and no longer joinable.
    void waitForAll() {
        for (auto& save : saves_) {
            if (save->worker.joinable()) save->worker.join();
        }
    }

    [[nodiscard]] std::size_t size() const { return saves_.size(); }

  private:
    std::list<std::unique_ptr<BackgroundSave>> saves_;
};

BackgroundSaves& backgroundSaves() {
    static BackgroundSaves saves;
    return saves;
}

}  // namespace

void Images::setCodec(ImageCodec* codec) {
    // Running workers hold the old codec pointer, so they must end before the caller may destroy
    // that codec.
    waitForBackgroundSaves();
    g_codec = codec;
}

ImageCodec* Images::codec() {
    return g_codec;
}

bool Images::saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path, int coverSide) {
    if (!g_codec) {
        ENGINE_LOG_ERROR("Images: no image codec installed, cannot save %s", path.c_str());
        return false;
    }
    std::string problem;
    if (g_codec->saveAsPng(encoded, path, coverSide, problem)) return true;
    logFailure(path, problem);
    return false;
}

void Images::saveAsPngInBackground(std::vector<std::uint8_t> encoded, std::string path, int coverSide,
                                   SaveHandler handler) {
    backgroundSaves().start(g_codec, std::move(encoded), std::move(path), coverSide, std::move(handler));
}

void Images::poll() {
    backgroundSaves().poll();
}

std::size_t Images::pendingCount() {
    return backgroundSaves().size();
}

void Images::waitForBackgroundSaves() {
    backgroundSaves().waitForAll();
}

}  // namespace engine
