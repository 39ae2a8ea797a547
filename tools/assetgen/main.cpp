// trix-assetgen: draws the game's pictures and synthesizes its sounds into the build's assets folder.
//
//   trix-assetgen --out <assets dir> --manifest <asset_manifest.txt> [--contact-sheet <png>]

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assetgen/asset_generator.h"
#include "assetgen/asset_manifest.h"
#include "assetgen/asset_writer.h"
#include "assetgen/contact_sheet.h"

namespace {

struct Options {
    std::string out;
    std::string manifest;
    std::string contactSheet;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--out") {
            options.out = value;
        } else if (flag == "--manifest") {
            options.manifest = value;
        } else if (flag == "--contact-sheet") {
            options.contactSheet = value;
        } else {
            return false;
        }
    }
    return (argc % 2) == 1 && !options.out.empty() && !options.manifest.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: trix-assetgen --out <assets dir> --manifest <file> [--contact-sheet <png>]\n");
        return 2;
    }
    std::string error;
    const auto manifest = assetgen::AssetManifest::load(options.manifest, error);
    if (!manifest) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    assetgen::AssetWriter writer(options.out);
    assetgen::AssetGenerator::writeAll(writer);
    writer.finish();
    const std::string mismatch = assetgen::AssetGenerator::compare(*manifest, writer);
    if (!writer.ok() || !mismatch.empty()) {
        std::fprintf(stderr, "assetgen: the generated files do not match the manifest\n%s", mismatch.c_str());
        return 1;
    }
    std::error_code copyError;
    std::filesystem::copy_file(options.manifest, options.out + "/asset_manifest.txt",
                               std::filesystem::copy_options::overwrite_existing, copyError);
    if (copyError) {
        std::fprintf(stderr, "assetgen: cannot copy the manifest: %s\n", copyError.message().c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %zu files written to %s in %.2f s\n", writer.written().size(), options.out.c_str(),
                seconds);

    if (!options.contactSheet.empty()) {
        if (!assetgen::ContactSheet::render(*manifest, options.out, options.contactSheet, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("assetgen: contact sheet written to %s\n", options.contactSheet.c_str());
    }
    return 0;
}
