/*
 * Runs the art writers one after another on a shared AssetWriter, then compares the names that
 * writer has recorded with the manifest's, in both directions. The comparison looks at names
 * alone, not sizes or lengths, and needs the same writer after it has been filled.
 */
#include "assetgen/asset_generator.h"

#include <set>

#include "assetgen/button_art.h"
#include "assetgen/card_art.h"
#include "assetgen/icon_art.h"
#include "assetgen/indicator_art.h"
#include "assetgen/panel_art.h"
#include "assetgen/sound_art.h"
#include "assetgen/table_art.h"

namespace assetgen {

void AssetGenerator::writeAll(AssetWriter& writer) {
    CardArt::write(writer);
    TableArt::write(writer);
    PanelArt::write(writer);
    ButtonArt::write(writer);
    IconArt::write(writer);
    IndicatorArt::write(writer);
    if (!writer.picturesOnly()) SoundArt::write(writer);
}

std::string AssetGenerator::compare(const AssetManifest& manifest, const AssetWriter& writer) {
    const std::set<std::string> written(writer.written().begin(), writer.written().end());
    std::set<std::string> listed;
    std::string report;
    for (const AssetManifest::Entry& entry : manifest.entries()) {
        // A pictures-only run skips the sound step, so without this line each listed sound would
        // be reported as not generated.
        if (writer.picturesOnly() && !entry.name.ends_with(".png")) continue;
        listed.insert(entry.name);
        if (written.count(entry.name) == 0) report += "not generated: " + entry.name + "\n";
    }
    for (const std::string& name : written) {
        if (listed.count(name) == 0) report += "not in the manifest: " + name + "\n";
    }
    return report;
}

}  // namespace assetgen
