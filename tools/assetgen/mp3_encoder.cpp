/*
 * Turns a block of mono float samples into a complete MP3 stream held in memory. The encoder is
 * configured, initialised, fed all samples in one call and then flushed, and the bytes of the last
 * two steps are joined in that order. A failure at any of these steps gives nullopt, never a
 * partial stream.
 */
#include "assetgen/mp3_encoder.h"

#include <lame/lame.h>

#include <memory>

namespace assetgen {
namespace {

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

}  // namespace

std::optional<std::string> Mp3Encoder::encode(const std::vector<float>& samples, int sampleRate) {
    std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
    if (!lame) return std::nullopt;
    lame_set_in_samplerate(lame.get(), sampleRate);
    // Matching the input rate prevents LAME from choosing another output rate and resampling.
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 3);
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    // Applies the settings above, so it must follow them and precede encoding.
    if (lame_init_params(lame.get()) < 0) return std::nullopt;

    // Worst-case size from the library's documentation: 1.25 x samples + 7200 bytes.
    std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200);
    // In mono the right channel is not used, so the same samples serve for both. For 48000 samples
    // the buffer has 60000 + 7200 bytes.
    const int written = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                                      static_cast<int>(samples.size()), buffer.data(),
                                                      static_cast<int>(buffer.size()));
    if (written < 0) return std::nullopt;
    std::string bytes(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    // Emits the frames LAME still holds back; without it the end of the sound would be lost. The
    // buffer is reused, which is why the earlier bytes were copied out first.
    const int flushed = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) return std::nullopt;
    bytes.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(flushed));
    return bytes;
}

}  // namespace assetgen
