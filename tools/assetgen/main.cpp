// trix-assetgen: draws the game's pictures and synthesizes its sounds into the build's assets folder.
//
//   trix-assetgen --out <assets dir> --manifest <asset_manifest.txt> [--contact-sheet <png>]   (--help)

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assetgen/asset_generator.h"
#include "assetgen/asset_manifest.h"
#include "assetgen/asset_writer.h"
#include "assetgen/contact_sheet.h"
#include "cli/checked_output.h"
#include "cli/option_parser.h"

namespace {

constexpr const char* kProgram = "trix-assetgen";

// Filled by the option parser. Empty strings mean that an option was not given, which main tests
// for the two required paths and for the contact sheet.
struct Options {
    std::string out;
    std::string manifest;
    std::string contactSheet;
    int scale = 1;
};

}  // namespace

// Runs in a fixed order: options, manifest, generation, comparison, manifest copy, contact sheet.
// The manifest is loaded before anything is drawn, so a bad one ends the run without touching the
// output folder.
int main(int argc, char** argv) {
    Options options;
    cli::OptionParser parser(
        {.name = kProgram,
         .synopsis = "--out DIR --manifest FILE [OPTION]...",
         .summary =
             "Draws the game's pictures and synthesizes its sounds into DIR, and checks them against the "
             "manifest FILE."});
    parser.text("out", "DIR", "the assets folder to write (required)", options.out)
        .text("manifest", "FILE", "the list of every file to generate, with its size or length (required)",
              options.manifest)
        .text("contact-sheet", "PNG", "also lay every picture out on one PNG file", options.contactSheet)
        .number("scale", "N",
                "draw the pictures only, N times as large (the set for large windows); default 1", 1, 4,
                options.scale);
    cli::ParseResult parsed = parser.parse({argv + 1, argv + argc});
    // Tested only when parsing succeeded, so a help request or an earlier usage error keeps its
    // own response.
    if (parsed.outcome == cli::Outcome::Run && (options.out.empty() || options.manifest.empty()))
        parsed = parser.usageError("--out and --manifest are both required");
    if (parsed.outcome != cli::Outcome::Run) return parsed.respond();
    std::string error;
    const auto manifest = assetgen::AssetManifest::load(options.manifest, error);
    if (!manifest) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    // The scale is set through a static call, not passed to the generator, so it has to come
    // before any canvas is drawn.
    assetgen::Canvas::setPixelScale(options.scale);
    assetgen::AssetWriter writer(options.out, options.scale > 1);
    assetgen::AssetGenerator::writeAll(writer);
    writer.finish();
    // The comparison takes the writer, so it follows finish(), when all output has been handed
    // over.
    const std::string mismatch = assetgen::AssetGenerator::compare(*manifest, writer);
    if (!writer.ok() || !mismatch.empty()) {
        std::fprintf(stderr, "assetgen: the generated files do not match the manifest\n%s", mismatch.c_str());
        return 1;
    }
    // Stays clear when the scale is not 1 and the copy is skipped, so the check below passes.
    // Giving copy_file an error code also makes it report a failed copy here instead of throwing.
    std::error_code copyError;
    if (options.scale == 1)
        std::filesystem::copy_file(options.manifest, options.out + "/asset_manifest.txt",
                                   std::filesystem::copy_options::overwrite_existing, copyError);
    if (copyError) {
        std::fprintf(stderr, "assetgen: cannot copy the manifest: %s\n", copyError.message().c_str());
        return 1;
    }
    // The time covers generation, comparison and the manifest copy, but not the contact sheet.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %zu files written to %s in %.2f s\n", writer.written().size(), options.out.c_str(),
                seconds);

    if (!options.contactSheet.empty()) {
        // Takes the output folder as input, so it runs after the files are written and matched.
        if (!assetgen::ContactSheet::render(*manifest, options.out, options.contactSheet, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("assetgen: contact sheet written to %s\n", options.contactSheet.c_str());
    }
    // Closing standard output decides the exit code, so a run can still fail after its last
    // message.
    return cli::closeOutput(stdout, kProgram) ? 0 : 1;
}
