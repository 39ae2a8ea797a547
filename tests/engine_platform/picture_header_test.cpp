/*
 * Feeds hand-built beginnings of pictures to PictureHeader::read and checks the format and size it
 * reports, or the reason it gives for refusing. The shared byte strings and sof() are joined into
 * table rows, and one loop per table runs the same checks on each row. No row holds real picture
 * data, so the answer has to come from the header bytes.
 */
#include "engine/platform/picture_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PictureHeader;

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The explicit length matters: without it the string would end at the first NUL byte. The 16 bytes
// are the 8-byte signature, a chunk length and the chunk type, so a row only has to append width
// and height as big-endian 32-bit numbers.
const std::string kPngStart("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
const std::string kJpegStart("\xFF\xD8", 2);
// An APP0 segment of 16 bytes, as cameras write before the frame header.
const std::string kApp0("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);

// Builds a JPEG frame header whose kind is set by marker. Height comes before width, high byte
// first: 640 is 0x0280 and becomes 02 80. The length 0x11 is 17: 2 for itself, 1 for the
// precision, 4 for the size and 10 filler bytes.
std::string sof(char marker, int width, int height) {
    return std::string("\xFF", 1) + marker + std::string("\x00\x11\x08", 3) + static_cast<char>(height >> 8) +
           static_cast<char>(height & 0xFF) + static_cast<char>(width >> 8) +
           static_cast<char>(width & 0xFF) + std::string(10, '\x01');
}

TEST(PictureHeaderTest, ReadsTheFormatAndTheClaimedSizeFromTheFirstBytesOnly) {
    const struct {
        const char* what;
        std::string encoded;
        PictureHeader::Format format;
        std::uint32_t width, height;
    } good[] = {
        {"PNG", kPngStart + std::string("\x00\x00\x01\x00\x00\x00\x00\x80", 8) + "rest",
         PictureHeader::Format::Png, 256, 128},
        {"PNG claiming 60000", kPngStart + std::string("\x00\x00\xEA\x60\x00\x00\xEA\x60", 8),
         PictureHeader::Format::Png, 60000, 60000},
        {"baseline JPEG", kJpegStart + kApp0 + sof('\xC0', 640, 480), PictureHeader::Format::Jpeg, 640, 480},
        {"progressive JPEG", kJpegStart + sof('\xC2', 100, 2000), PictureHeader::Format::Jpeg, 100, 2000},
        {"JPEG with fill bytes before a marker",
         kJpegStart + "\xFF\xFF\xFF" + kApp0.substr(1) + sof('\xC1', 9, 7), PictureHeader::Format::Jpeg, 9,
         7},
        {"JPEG whose tables come first",
         kJpegStart + std::string("\xFF\xC4\x00\x04\x00\x00", 6) + sof('\xC0', 33, 44),
         PictureHeader::Format::Jpeg, 33, 44},
    };
    // The row with fill bytes drops the FF of kApp0 and puts three in its place. FF C4 opens a
    // table segment: its marker lies among the frame markers but has to be skipped.
    for (const auto& c : good) {
        SCOPED_TRACE(c.what);
        std::string problem;
        const auto header = PictureHeader::read(bytes(c.encoded), problem);
        ASSERT_TRUE(header.has_value()) << problem;
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
    std::string problem;
    // The limit is inclusive, and one side above it is enough to fail.
    EXPECT_TRUE(PictureHeader::read(bytes(kJpegStart + sof('\xC0', 2048, 2048)), problem)->fitsWithin(2048));
    EXPECT_FALSE(PictureHeader::read(bytes(kJpegStart + sof('\xC0', 2049, 2048)), problem)->fitsWithin(2048));
}

TEST(PictureHeaderTest, AnythingElseIsRefusedWithItsReason) {
    const struct {
        const char* what;
        std::string encoded;
        const char* problem;
    } bad[] = {
        {"nothing", "", "neither PNG nor JPEG"},
        {"BMP", "BM\x36\x00\x00\x00", "neither PNG nor JPEG"},
        {"GIF", "GIF89a\x10\x00\x10\x00", "neither PNG nor JPEG"},
        {"XCF", std::string("gimp xcf file\0\x00\x00\xEA\x60", 18), "neither PNG nor JPEG"},
        {"SVG", "<svg width='60000'/>", "neither PNG nor JPEG"},
        {"PNG magic alone", kPngStart.substr(0, 8), "a PNG without its header"},
        {"PNG with another chunk first",
         std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dtEXt", 16) + std::string(8, 'x'),
         "a PNG without its header"},
        {"PNG of width 0", kPngStart + std::string("\x00\x00\x00\x00\x00\x00\x00\x10", 8), "no size"},
        {"JPEG cut inside a segment", kJpegStart + kApp0.substr(0, 9), "a JPEG without a frame header"},
        {"JPEG whose data starts before a frame",
         kJpegStart + std::string("\xFF\xDA\x00\x02", 4) + sof('\xC0', 5, 5),
         "a JPEG without a frame header"},
        {"JPEG segment of length 0", kJpegStart + std::string("\xFF\xE1\x00\x00", 4) + sof('\xC0', 5, 5),
         "a JPEG without a frame header"},
        {"JPEG frame of height 0", kJpegStart + sof('\xC0', 5, 0), "no size"},
    };
    // Valid frames follow the FF DA marker and the segment of length 0, so those rows fail if the
    // reader searches on past the point where it has to stop. A segment length counts its own two
    // bytes, which makes 0 impossible.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_FALSE(PictureHeader::read(bytes(c.encoded), problem).has_value());
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

}  // namespace
