// trix-app-icon: writes the game's desktop icon as <dir>/<name>.png (256 × 256) and <dir>/<name>.svg.
//
//   trix-app-icon <dir> <name>

#include <cstdio>
#include <filesystem>
#include <string>

#include "assetgen/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: trix-app-icon <dir> <name>\n", stderr);
        // Exit code 2 means wrong usage, 1 a failure to write.
        return 2;
    }
    const std::string dir = argv[1];
    const std::string name = argv[2];
    std::error_code error;
    // With an error_code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "trix-app-icon: cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    // The PNG comes first: if it fails the SVG is not tried, and if the SVG fails the PNG stays.
    if (!assetgen::AppIcon::writePng(dir + "/" + name + ".png", 256) ||
        !assetgen::AppIcon::writeSvg(dir + "/" + name + ".svg", 256)) {
        std::fprintf(stderr, "trix-app-icon: cannot write the icon into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
