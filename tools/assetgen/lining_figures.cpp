/*
 * Makes a copy of a font in which the ten digits lead straight to the glyphs its `lnum` feature
 * draws. The path starts by reading the font's whole character map into an ordered map, then
 * shapes each digit alone to learn its lining glyph and stores that glyph in place of the usual
 * one. Both new subtables are built from this one map, split into runs by the same helper. The
 * result replaces the `cmap` table, while the other tables are handed over from the source font.
 */
#include "assetgen/lining_figures.h"

#include <hb-ot.h>
#include <hb.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace assetgen {
namespace {

// HarfBuzz objects are reference counted, so each deleter gives up one reference. A face holds its
// own reference to its blob, and the order in which these owners are destroyed does not matter.
struct BlobFree {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceFree {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct FontFree {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
using Blob = std::unique_ptr<hb_blob_t, BlobFree>;
using Face = std::unique_ptr<hb_face_t, FaceFree>;
using Font = std::unique_ptr<hb_font_t, FontFree>;

// Big-endian numbers, as every table of a font file stores them.
class TableWriter {
  public:
    // Keeps the low 16 bits, high byte first: 0x1234 becomes 12 34. Higher bits are dropped
    // silently, so callers check or mask the value first.
    void u16(std::uint32_t value) {
        bytes_.push_back(static_cast<char>((value >> 8) & 0xFF));
        bytes_.push_back(static_cast<char>(value & 0xFF));
    }
    void u32(std::uint32_t value) {
        u16(value >> 16);
        u16(value & 0xFFFF);
    }
    void append(const std::string& more) { bytes_ += more; }
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// A run of code points mapped to consecutive glyphs.
struct Range {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::uint32_t firstGlyph = 0;
};

// Joins neighbours only when code point and glyph both advance by one. With 48 to glyph 100, 49 to
// 101 and 50 to 200, the result is {48, 49, 100} and {50, 50, 200}. Format 4 and format 12 both
// rely on this, as they store one glyph offset or start for a whole run.
std::vector<Range> rangesOf(const std::map<std::uint32_t, std::uint32_t>& glyphs, std::uint32_t limit) {
    std::vector<Range> ranges;
    for (const auto& [codePoint, glyph] : glyphs) {
        // The map is ordered by code point, so everything after this one is above the limit too.
        if (codePoint > limit) break;
        if (!ranges.empty() && ranges.back().last + 1 == codePoint &&
            ranges.back().firstGlyph + (codePoint - ranges.back().first) == glyph) {
            ranges.back().last = codePoint;
        } else {
            ranges.push_back({codePoint, codePoint, glyph});
        }
    }
    return ranges;
}

// Format 4 (the Basic Multilingual Plane by segments with a glyph delta); empty when too large.
std::string format4(const std::map<std::uint32_t, std::uint32_t>& glyphs) {
    // Stops at 0xFFFE because the closing segment below takes 0xFFFF, and segments must not
    // overlap.
    std::vector<Range> segments = rangesOf(glyphs, 0xFFFE);
    segments.push_back({0xFFFF, 0xFFFF, 0});  // the closing segment the format requires
    const std::size_t count = segments.size();
    // 14 bytes of header, 2 of padding and four 16-bit arrays. The length field has 16 bits, so
    // 8189 segments (65528 bytes) still fit and 8190 do not.
    const std::size_t length = 16 + 8 * count;
    if (length > 0xFFFF) return {};
    // searchRange ends as twice the largest power of two not above count, and entrySelector as
    // that power's exponent. For 3 segments they are 4 and 1, and the range shift written below is
    // 6 - 4 = 2.
    std::uint32_t searchRange = 2;
    std::uint32_t entrySelector = 0;
    while (std::size_t{searchRange} * 2 <= 2 * count) {
        searchRange *= 2;
        ++entrySelector;
    }
    TableWriter table;
    table.u16(4);
    table.u16(static_cast<std::uint32_t>(length));
    table.u16(0);  // language
    table.u16(static_cast<std::uint32_t>(2 * count));
    table.u16(searchRange);
    table.u16(entrySelector);
    table.u16(static_cast<std::uint32_t>(2 * count) - searchRange);
    for (const Range& s : segments) table.u16(s.last);
    table.u16(0);  // reserved pad
    for (const Range& s : segments) table.u16(s.first);
    // A reader adds the delta modulo 65536, so a negative one wraps: code point 65 with glyph 36
    // gives 65507. The closing segment gets 1, which sends 0xFFFF to glyph 0.
    for (const Range& s : segments) table.u16((s.firstGlyph - s.first) & 0xFFFF);
    for (std::size_t i = 0; i < count; ++i) table.u16(0);  // no glyph index array
    return table.bytes();
}

// Format 12 (every plane by groups of consecutive glyphs).
std::string format12(const std::map<std::uint32_t, std::uint32_t>& glyphs) {
    const std::vector<Range> groups = rangesOf(glyphs, 0x10FFFF);
    TableWriter table;
    table.u16(12);
    table.u16(0);
    // The length covers the 16-byte header and three 32-bit numbers for each group.
    table.u32(static_cast<std::uint32_t>(16 + 12 * groups.size()));
    table.u32(0);  // language
    table.u32(static_cast<std::uint32_t>(groups.size()));
    for (const Range& g : groups) {
        table.u32(g.first);
        table.u32(g.last);
        table.u32(g.firstGlyph);
    }
    return table.bytes();
}

// A character map of Windows Unicode subtables (BMP and full) for the given glyphs.
std::string characterMap(const std::map<std::uint32_t, std::uint32_t>& glyphs) {
    const std::string bmp = format4(glyphs);
    const std::string full = format12(glyphs);
    // Without the BMP subtable the full one still covers every code point in the map, so the font
    // stays usable.
    const std::uint32_t records = bmp.empty() ? 1 : 2;
    TableWriter cmap;
    cmap.u16(0);
    cmap.u16(records);
    // Offsets count from the start of the table: with two records the first subtable begins at 4 +
    // 16 = 20. Records go in ascending encoding order, 1 before 10, and the subtables are appended
    // in the same order.
    std::uint32_t offset = 4 + 8 * records;
    if (!bmp.empty()) {
        cmap.u16(3);
        cmap.u16(1);
        cmap.u32(offset);
        offset += static_cast<std::uint32_t>(bmp.size());
    }
    cmap.u16(3);
    cmap.u16(10);
    cmap.u32(offset);
    cmap.append(bmp);
    cmap.append(full);
    return cmap.bytes();
}

// The glyph the font's `lnum` feature draws for one character, or 0.
std::uint32_t liningGlyph(hb_font_t* font, char digit) {
    hb_buffer_t* buffer = hb_buffer_create();
    // The length is given because a single char has no terminating zero.
    hb_buffer_add_utf8(buffer, &digit, 1, 0, 1);
    hb_buffer_guess_segment_properties(buffer);
    hb_feature_t lining{};
    hb_feature_from_string("lnum", -1, &lining);
    hb_shape(font, buffer, &lining, 1);
    unsigned int count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    // After shaping, the codepoint field holds a glyph index, no longer a character. A digit drawn
    // with several glyphs cannot be expressed in a character map and counts as not found.
    const std::uint32_t glyph = count == 1 ? info[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    return glyph;
}

}  // namespace

std::string LiningFigures::make(const std::string& fontFile, std::string& error) {
    // The blob refers to fontFile's bytes without copying them, so the string must stay unchanged
    // while the face is in use.
    const Blob blob(hb_blob_create(fontFile.data(), static_cast<unsigned int>(fontFile.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Face face(hb_face_create(blob.get(), 0));
    // HarfBuzz answers unusable bytes with an empty face instead of null, so the glyph count is
    // what reveals them.
    if (hb_face_get_glyph_count(face.get()) == 0) {
        error = "not a font";
        return {};
    }
    const Font font(hb_font_create(face.get()));

    std::map<std::uint32_t, std::uint32_t> glyphs;
    hb_set_t* codePoints = hb_set_create();
    hb_face_collect_unicodes(face.get(), codePoints);
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(codePoints, &c);) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(font.get(), c, &glyph)) glyphs[c] = glyph;
    }
    hb_set_destroy(codePoints);

    int changed = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const auto codePoint = static_cast<std::uint32_t>(static_cast<unsigned char>(digit));
        // Shaping uses the source font, so digits already replaced in the map do not affect later
        // ones.
        const std::uint32_t lining = liningGlyph(font.get(), digit);
        if (glyphs.count(codePoint) == 0 || lining == 0) {
            error = std::string("no glyph for the digit ") + digit;
            return {};
        }
        if (lining != glyphs[codePoint]) ++changed;
        glyphs[codePoint] = lining;
    }
    if (changed == 0) {
        error = "the font has no lining figures behind its digits";
        return {};
    }

    const std::string cmap = characterMap(glyphs);
    const Face builder(hb_face_builder_create());
    const hb_tag_t cmapTag = HB_TAG('c', 'm', 'a', 'p');
    // The first call only asks for the number of tables, the second fills the vector.
    unsigned int tagCount = hb_face_get_table_tags(face.get(), 0, nullptr, nullptr);
    std::vector<hb_tag_t> tags(tagCount);
    hb_face_get_table_tags(face.get(), 0, &tagCount, tags.data());
    for (const hb_tag_t tag : tags) {
        // Either branch yields a reference that this Blob gives up at the end of the pass; the
        // builder keeps its own.
        const Blob table(tag == cmapTag ? hb_blob_create(cmap.data(), static_cast<unsigned int>(cmap.size()),
                                                         HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr)
                                        : hb_face_reference_table(face.get(), tag));
        hb_face_builder_add_table(builder.get(), tag, table.get());
    }
    const Blob result(hb_face_reference_blob(builder.get()));
    unsigned int length = 0;
    const char* data = hb_blob_get_data(result.get(), &length);
    if (!data || length == 0) {
        error = "the new font could not be written";
        return {};
    }
    return std::string(data, length);
}

}  // namespace assetgen
