// trix-lining-font: writes a copy of a font whose digits are its lining figures.
//
//   trix-lining-font <font in> <font out>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "assetgen/lining_figures.h"

// Returns 2 for wrong usage, 1 for a failed read, conversion or write, and 0 once the new font is
// in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: trix-lining-font <font in> <font out>\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened sets the fail bit without the end-of-file bit. An empty file
    // gets past this test and is turned down by make as not a font.
    if (!in && !in.eof()) {
        std::fprintf(stderr, "trix-lining-font: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string error;
    const std::string lining = assetgen::LiningFigures::make(font, error);
    if (lining.empty()) {
        std::fprintf(stderr, "trix-lining-font: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // The font is written beside its destination and renamed afterwards, so the output path does
    // not show a half-written file.
    const std::string temporary = std::string(argv[2]) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(lining.data(), static_cast<std::streamsize>(lining.size()));
        if (!out) {
            std::fprintf(stderr, "trix-lining-font: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    // The block above has closed the stream by now, so its buffer is flushed before the rename.
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "trix-lining-font: cannot write %s\n", argv[2]);
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
