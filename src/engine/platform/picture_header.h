#pragma once
// What the first bytes of an encoded picture say about it, read before any decoder sees it: the
// format, known only by its magic bytes (PNG or JPEG, nothing else), and the size the header claims.
// A picture from outside (the user's picture from the sign-in service) is refused on this alone when
// it is of another format or larger than the game ever shows, so no decoder allocates for it.
//
//   std::string problem;
//   auto header = engine::PictureHeader::read(bytes, problem);
//   if (!header || !header->fitsWithin(engine::PictureHeader::kMaxSide)) refuse(problem);

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct PictureHeader {
    enum class Format { Png, Jpeg };

    // The largest side of a picture the game accepts from outside.
    static constexpr std::uint32_t kMaxSide = 2048;

    // The format and the claimed size; nullopt, with problem set, for any other format, a header cut
    // short or a size of zero.
    [[nodiscard]] static std::optional<PictureHeader> read(std::span<const std::uint8_t> encoded,
                                                           std::string& problem);

    [[nodiscard]] bool fitsWithin(std::uint32_t side) const { return width <= side && height <= side; }

    Format format = Format::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

}  // namespace engine
