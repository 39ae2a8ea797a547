/*
 * Decodes MPEG audio to float samples through mpg123's feed interface. The path variant reads the
 * whole file and passes its bytes on, so both routes share one decoding loop. That loop feeds the
 * input in one call and then drains the output block by block until the library asks for more.
 */
#include "mp3_decoder.h"

#include <mpg123.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace asset_tests {
namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

}  // namespace

std::optional<Mp3Decoder::Audio> Mp3Decoder::decodeFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return decodeBytes(bytes.str(), error);
}

std::optional<Mp3Decoder::Audio> Mp3Decoder::decodeBytes(const std::string& bytes, std::string& error) {
    int status = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &status));
    if (!handle) {
        error = "mpg123_new failed";
        return std::nullopt;
    }
    // Forcing float output is what allows the raw output bytes to be read as floats further down.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_QUIET, 0);
    if (mpg123_open_feed(handle.get()) != MPG123_OK) {
        error = "mpg123_open_feed failed";
        return std::nullopt;
    }
    Audio audio;
    std::vector<unsigned char> out(64 * 1024);
    std::size_t done = 0;
    // The whole input goes in here; the later calls pass null and zero to fetch what is still
    // buffered.
    status = mpg123_decode(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                           out.data(), out.size(), &done);
    bool sawFrame = false;
    while (true) {
        if (status == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(handle.get(), &audio.sampleRate, &audio.channels, &encoding);
            sawFrame = true;
        } else if (status == MPG123_ERR) {
            error = mpg123_strerror(handle.get());
            return std::nullopt;
        }
        const auto* floats = reinterpret_cast<const float*>(out.data());
        // done counts bytes, so a full block of 65536 gives 16384 floats. Appending before the
        // break keeps the last, partly filled block.
        audio.samples.insert(audio.samples.end(), floats, floats + done / sizeof(float));
        if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
        status = mpg123_decode(handle.get(), nullptr, 0, out.data(), out.size(), &done);
    }
    if (!sawFrame || audio.samples.empty()) {
        error = "no MPEG audio frame decoded";
        return std::nullopt;
    }
    return audio;
}

}  // namespace asset_tests
