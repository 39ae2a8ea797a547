/*
 * Finds the format and claimed size of an encoded picture without decoding it. read() picks the
 * parser by the leading bytes; readPng() looks at fixed offsets, while readJpeg() walks from
 * segment to segment until one carries the size. The parsers test that the bytes are there before
 * reading them, since the big-endian helpers check no bounds. A failure comes back as nullopt with
 * problem set.
 */
#include "engine/platform/picture_header.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngMagic = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::uint32_t bigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 8) | std::uint32_t{bytes[at + 1]};
}

// The first chunk of a PNG is IHDR: length 13, then width and height.
std::optional<PictureHeader> readPng(std::span<const std::uint8_t> bytes, std::string& problem) {
    // The 24 bytes are 8 of signature, 4 of chunk length, 4 of chunk type and 4 each of width and
    // height.
    if (bytes.size() < 24 || bigEndian32(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' ||
        bytes[14] != 'D' || bytes[15] != 'R') {
        problem = "a PNG without its header";
        return std::nullopt;
    }
    PictureHeader header;
    header.format = PictureHeader::Format::Png;
    header.width = bigEndian32(bytes, 16);
    header.height = bigEndian32(bytes, 20);
    return header;
}

// Start-of-frame markers C0..CF carry the size, except C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic coding conditioning). The decoder takes the first one, and so does this.
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> readJpeg(std::span<const std::uint8_t> bytes, std::string& problem) {
    std::size_t at = 2;  // after SOI
    while (true) {
        // Markers may be padded with any number of 0xFF bytes.
        if (at >= bytes.size() || bytes[at] != 0xFF) break;
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;
        if (at >= bytes.size()) break;
        const std::uint8_t marker = bytes[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) break;       // no size before data
        if (at + 2 > bytes.size()) break;
        const std::uint32_t length = bigEndian16(bytes, at);
        // The length counts its own two bytes, so less than 2 is malformed. A segment that runs
        // past the end is refused before its contents are read.
        if (length < 2 || at + length > bytes.size()) break;
        if (isStartOfFrame(marker)) {
            // Length, precision, height and width take 2 + 1 + 2 + 2 = 7 bytes. Height comes
            // first: 00 11 08 00 B4 00 F0 gives length 17, height 180 and width 240.
            if (length < 7) break;
            PictureHeader header;
            header.format = PictureHeader::Format::Jpeg;
            header.height = bigEndian16(bytes, at + 3);
            header.width = bigEndian16(bytes, at + 5);
            return header;
        }
        // Counted from the length field, this lands where the next marker must begin.
        at += length;
    }
    problem = "a JPEG without a frame header";
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::span<const std::uint8_t> encoded,
                                                 std::string& problem) {
    std::optional<PictureHeader> header;
    if (encoded.size() >= kPngMagic.size() &&
        std::equal(kPngMagic.begin(), kPngMagic.end(), encoded.begin())) {
        header = readPng(encoded, problem);
    } else if (encoded.size() >= 3 && encoded[0] == 0xFF && encoded[1] == 0xD8 && encoded[2] == 0xFF) {
        // The third byte already belongs to the next marker, which is why readJpeg() starts at
        // offset 2.
        header = readJpeg(encoded, problem);
    } else {
        problem = "neither PNG nor JPEG";
        return std::nullopt;
    }
    if (header && (header->width == 0 || header->height == 0)) {
        problem = "a picture of no size";
        return std::nullopt;
    }
    return header;
}

}  // namespace engine
