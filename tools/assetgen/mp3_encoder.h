#pragma once

#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// Encodes mono samples in -1..1 as constant-bit-rate MPEG-1 Layer III with libmp3lame, without
// tags, so that the file is plain audio frames.
class Mp3Encoder {
  public:
    static std::optional<std::string> encode(const std::vector<float>& samples, int sampleRate);
};

}  // namespace assetgen
