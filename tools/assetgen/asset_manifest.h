#pragma once

#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// The list of every generated file with what it must be: a picture of an exact size, a sound whose
// length lies in a range, or a property list. One entry per line:
//   <name> <width> <height>            a PNG picture
//   <name> sound <min s> <max s>       an MPEG audio file
//   <name> plist                       an XML property list
// Blank lines and lines starting with '#' are ignored.
class AssetManifest {
  public:
    enum class Kind { Picture, Sound, PropertyList };

    struct Entry {
        std::string name;
        Kind kind = Kind::Picture;
        int width = 0;
        int height = 0;
        double minSeconds = 0;
        double maxSeconds = 0;
        int line = 0;
    };

    // Parses manifest text; on a malformed line, returns nothing and sets error to a message naming it.
    static std::optional<AssetManifest> parse(const std::string& text, std::string& error);
    static std::optional<AssetManifest> load(const std::string& path, std::string& error);

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* find(const std::string& name) const;

  private:
    std::vector<Entry> entries_;
};

}  // namespace assetgen
