// The user's picture as the sign-in answer names it, fetched from a server on 127.0.0.1 and saved by
// the real SDL codec: hostile pictures are refused before they are decoded, and what is taken is
// saved no larger than the avatar is drawn.

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/gfx/sdl_image_codec.h"
#include "engine/platform/http_client.h"
#include "engine/platform/image_codec.h"
#include "services_test.h"
#include "support/loopback_http_server.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Writes the most significant byte first: 20000 is 0x4E20 and becomes 00 00 4E 20.
void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Lays out a PNG chunk as length, type, data and checksum. The length counts the data alone, while
// the checksum covers type and data together, hence the joined string. The type must have four
// characters.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    appendBigEndian(out, static_cast<std::uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                            static_cast<uInt>(typed.size()))));
}

// A black one-bit grey PNG of any size: even 20000 x 20000 is a few kilobytes. With pixelRows false
// the picture data is left out (a header that claims a size and nothing behind it).
std::string blackPng(std::uint32_t width, std::uint32_t height, bool pixelRows = true) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // The explicit length keeps the zero bytes; without it the string would end at the first one.
    header += std::string("\x01\x00\x00\x00\x00", 5);  // bit depth 1, grey, deflate, no filter, no interlace
    appendChunk(png, "IHDR", header);
    if (pixelRows) {
        // Each row is a filter byte plus its bits rounded up to whole bytes: 300 pixels take 1 +
        // 38 = 39 bytes. At 20000 x 20000 that is about 50 MB of zeros in memory before packing.
        const std::string rows(static_cast<std::size_t>(height) * (1 + (width + 7) / 8), '\0');
        // Goes in as the room available and comes back as the bytes written, so the buffer is cut
        // to it afterwards.
        uLongf size = ::compressBound(static_cast<uLong>(rows.size()));
        std::string packed(size, '\0');
        ::compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                    reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), 9);
        packed.resize(size);
        appendChunk(png, "IDAT", packed);
    }
    appendChunk(png, "IEND", "");
    return png;
}

// A JPEG start with one frame header claiming the size, and nothing decodable after it.
std::string jpegHeader(std::uint16_t width, std::uint16_t height) {
    std::string jpeg = "\xFF\xD8";
    jpeg += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    jpeg += std::string("\xFF\xC0\x00\x0B\x08", 5);
    // A JPEG frame header gives the height before the width, 16 bits each; 60000 still fits.
    jpeg.push_back(static_cast<char>(height >> 8));
    jpeg.push_back(static_cast<char>(height & 0xFF));
    jpeg.push_back(static_cast<char>(width >> 8));
    jpeg.push_back(static_cast<char>(width & 0xFF));
    jpeg += std::string("\x01\x01\x11\x00", 4);
    jpeg += "\xFF\xD9";
    return jpeg;
}

// A real picture of the size, with detail in it, encoded by SDL_image.
std::string encodedPicture(int width, int height, bool jpeg, const TempFolder& folder) {
    // Filled as one run of pixels, which works because rows of 32-bit pixels have no padding. The
    // unsigned multiplication wraps and scatters the colours, and the top byte keeps each pixel
    // opaque.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < width * height; ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    const std::string path = folder.file(jpeg ? "source.jpg" : "source.png");
    if (jpeg) {
        IMG_SaveJPG(surface.get(), path.c_str(), 90);
    } else {
        IMG_SavePNG(surface.get(), path.c_str());
    }
    // The bytes are returned as a copy, so the next call may overwrite the source file.
    return TempFolder::read(path);
}

// A sound picture that SDL itself can write and read, so its refusal must come from the format and
// not from damage.
std::string bmpPicture(const TempFolder& folder) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, 0x00FF00);
    const std::string path = folder.file("source.bmp");
    SDL_SaveBMP(surface.get(), path.c_str());
    return TempFolder::read(path);
}

// GIMP's format: a magic line, then width and height; SDL_image's guessing loader reads it.
std::string xcfHeader(std::uint32_t width, std::uint32_t height) {
    // The length of 14 includes the zero byte that ends the magic line.
    std::string xcf("gimp xcf file\0", 14);
    appendBigEndian(xcf, width);
    appendBigEndian(xcf, height);
    appendBigEndian(xcf, 0);  // RGB
    xcf += std::string(64, '\0');
    return xcf;
}

// Runs the path from sign-in answer to saved file with a real HTTP client, server and codec.
class PictureDownloadTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test waits for a server
        // that is not there.
        ASSERT_TRUE(server.running());
        engine::Images::setCodec(&realCodec);
        engine::HttpClient::setTimeoutMilliseconds(15000);
    }
    void TearDown() override {
        // The timeout is static and would carry over into later tests.
        engine::HttpClient::setTimeoutMilliseconds(30000);
        ServicesTest::TearDown();
    }

    // Polls as the frame loop does until the download and the save are handled. The guard only
    // keeps a broken client from hanging the run.
    static bool pollUntilIdle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // Both counts matter: a finished download starts the save, so the client can be idle while
        // the codec still has work. The downloads are polled first, so a save they start is
        // already counted at the next check.
        while (engine::HttpClient::pendingCount() > 0 || engine::Images::pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine::HttpClient::poll();
            engine::Images::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    engine::SdlImageCodec realCodec;
    LoopbackHttpServer server;
    // Kept apart from the writable folder, so source pictures do not show up when that folder is
    // checked for leftovers.
    TempFolder sources;
};

// The limit holds for each side: 2049 x 16 is refused despite its few pixels, while the next test
// accepts 2048. The cut PNG claims an allowed 64 x 64 and keeps its whole 33-byte start, so it
// gets past the size check and fails in decoding.
TEST_F(PictureDownloadTest, HostilePicturesAreRefusedBeforeDecodingAndChangeNothing) {
    const struct {
        const char* what;
        std::string body;
        const char* reason;  // in the log
    } hostile[] = {
        {"PNG header claiming 60000 x 60000", blackPng(60000, 60000, false), "claims 60000 x 60000"},
        {"20000 x 20000 PNG", blackPng(20000, 20000), "claims 20000 x 20000"},
        {"PNG 2049 wide", blackPng(2049, 16), "claims 2049 x 16"},
        {"JPEG header claiming 60000 x 60000", jpegHeader(60000, 60000), "claims 60000 x 60000"},
        {"XCF claiming 60000 x 60000", xcfHeader(60000, 60000), "neither PNG nor JPEG"},
        {"SVG",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="60000" height="60000"><rect width="9" height="9"/></svg>)",
         "neither PNG nor JPEG"},
        {"BMP", bmpPicture(sources), "neither PNG nor JPEG"},
        {"GIF", std::string("GIF89a\x10\x00\x10\x00\x00\x00\x00;", 14), "neither PNG nor JPEG"},
        {"PNG cut after its header", blackPng(64, 64).substr(0, 40), "does not decode"},
        {"PNG of no size", blackPng(0, 10, false), "no size"},
        {"a web page", "<html>not found</html>", "neither PNG nor JPEG"},
    };
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.what);
        // Clears the photo in memory and in the settings, so a value from an earlier case cannot
        // affect the checks.
        Game::init();
        engine::UserDefault::setString("userphoto", "");
        server.addRoute("/picture", 200, c.body);
        // A new capture for each case, so the reason found below belongs to this picture.
        LogCapture log;
        Firebase::onLogin("fb-1", "Huda", server.url("/picture").c_str());
        ASSERT_TRUE(pollUntilIdle());
        EXPECT_TRUE(log.contains(c.reason)) << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_TRUE(log.contains("downloadImage error"));
        EXPECT_FALSE(std::filesystem::exists(Firebase::pictureFilePath("fb-1").value()));
        EXPECT_EQ(Game::userPhoto, "");
        EXPECT_EQ(engine::UserDefault::getString("userphoto"), "");
        // The folder must be completely empty, which also rules out partly written or temporary
        // files.
        for (const auto& entry : std::filesystem::directory_iterator(writable.path())) {
            ADD_FAILURE() << "left behind: " << entry.path();
        }
    }
}

// A larger picture is scaled until its shorter side equals kPictureSide: 2048 x 1024 becomes twice
// the side by the side. The 270 expected for 600 x 900 is 900 * 180 / 600, so it holds for a side
// of 180 and must change with it. A picture already smaller is not enlarged.
TEST_F(PictureDownloadTest, PngAndJpegUpToTheLimitAreSavedNoLargerThanTheAvatarIsDrawn) {
    const int side = Firebase::kPictureSide;
    const struct {
        const char* what;
        std::string body;
        int savedWidth, savedHeight;
    } accepted[] = {
        {"2048 x 2048 PNG", encodedPicture(2048, 2048, false, sources), side, side},
        {"2048 x 1024 JPEG", encodedPicture(2048, 1024, true, sources), 2 * side, side},
        {"600 x 900 JPEG", encodedPicture(600, 900, true, sources), side, 270},
        {"small PNG, kept as it is", encodedPicture(50, 40, false, sources), 50, 40},
        {"one-bit PNG", blackPng(300, 300), side, side},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.what);
        server.addRoute("/picture", 200, c.body);
        Firebase::onLogin("fb-2", "Lina", server.url("/picture").c_str());
        ASSERT_TRUE(pollUntilIdle());
        const std::string path = Firebase::pictureFilePath("fb-2").value();
        ASSERT_EQ(Game::userPhoto, path);
        EXPECT_EQ(engine::UserDefault::getString("userphoto"), path);
        // The path is the same for every case, so the settings alone cannot show a new save.
        // Neighbouring cases expect different sizes, and a file left from the one before would
        // fail here.
        SurfacePtr saved(IMG_Load(path.c_str()), SDL_FreeSurface);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->w, c.savedWidth);
        EXPECT_EQ(saved->h, c.savedHeight);
        // The saved file has no alpha channel, even where the source was an RGBA PNG.
        EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(saved->format->format));
    }
}

}  // namespace
