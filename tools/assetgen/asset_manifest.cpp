/*
 * Turns manifest text into a list of entries, one line at a time, and looks entries up by name.
 * The ending of the name decides which fields must follow. Parsing stops at the first bad line and
 * gives back no partial list; loading a file only reads it whole and passes the text on.
 */
#include "assetgen/asset_manifest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {
namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lineError(int line, const std::string& what) {
    return "manifest line " + std::to_string(line) + ": " + what;
}

}  // namespace

std::optional<AssetManifest> AssetManifest::parse(const std::string& text, std::string& error) {
    AssetManifest manifest;
    std::set<std::string> seen;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::istringstream fields(raw);
        Entry entry;
        entry.line = lineNumber;
        // A blank line yields no name, and a name that was read is never empty, so front() is
        // valid. An indented '#' also marks a comment, since leading spaces are skipped.
        if (!(fields >> entry.name) || entry.name.front() == '#') continue;
        std::string second;
        // Stays empty when the line holds only a name; each branch below then rejects it.
        fields >> second;
        if (endsWith(entry.name, ".png")) {
            entry.kind = Kind::Picture;
            std::istringstream size(second);
            // The width was already read as text, so it is parsed from there and the height from
            // the line: "a.png 120 168" gives 120 and 168.
            if (!(size >> entry.width) || !(fields >> entry.height) || entry.width <= 0 ||
                entry.height <= 0) {
                error = lineError(lineNumber, "a picture needs a positive width and height");
                return std::nullopt;
            }
        } else if (endsWith(entry.name, ".mp3")) {
            entry.kind = Kind::Sound;
            // Equal bounds are accepted, which asks for one exact length.
            if (second != "sound" || !(fields >> entry.minSeconds >> entry.maxSeconds) ||
                entry.minSeconds <= 0 || entry.maxSeconds < entry.minSeconds) {
                error = lineError(lineNumber, "a sound needs 'sound <min seconds> <max seconds>'");
                return std::nullopt;
            }
        } else if (endsWith(entry.name, ".plist")) {
            entry.kind = Kind::PropertyList;
            if (second != "plist") {
                error = lineError(lineNumber, "a property list needs 'plist'");
                return std::nullopt;
            }
        } else {
            error = lineError(lineNumber, "unknown file type of " + entry.name);
            return std::nullopt;
        }
        std::string extra;
        // Also catches fractions: in "a.png 10 20.5" the height reads as 20 and ".5" is left over.
        if (fields >> extra) {
            error = lineError(lineNumber, "unexpected '" + extra + "'");
            return std::nullopt;
        }
        if (!seen.insert(entry.name).second) {
            error = lineError(lineNumber, entry.name + " is listed twice");
            return std::nullopt;
        }
        manifest.entries_.push_back(std::move(entry));
    }
    return manifest;
}

std::optional<AssetManifest> AssetManifest::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

// The pointer refers into this manifest's own list, so it must not outlive the manifest; null
// means the name is not listed.
const AssetManifest::Entry* AssetManifest::find(const std::string& name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace assetgen
