#pragma once

#include <optional>
#include <string>
#include <vector>

namespace asset_tests {

// Decodes a whole MPEG audio file with libmpg123, as the game's sound player will.
class Mp3Decoder {
  public:
    struct Audio {
        long sampleRate = 0;
        int channels = 0;
        std::vector<float> samples;  // interleaved when channels > 1
        double seconds() const {
            return sampleRate == 0 ? 0 : static_cast<double>(samples.size()) / channels / sampleRate;
        }
    };

    // Empty when the file cannot be opened or holds no decodable frame; error then says why.
    static std::optional<Audio> decodeFile(const std::string& path, std::string& error);
    static std::optional<Audio> decodeBytes(const std::string& bytes, std::string& error);
};

}  // namespace asset_tests
