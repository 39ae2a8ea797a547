/*
 * Tries a name against the search folders in their order; the first existing path wins.
 */
#include "engine/gfx/resource_path.h"

#include "engine/platform/file_utils.h"

namespace engine {

std::string findResource(std::string_view name) {
    if (name.empty()) return {};
    const std::string asGiven(name);
    if (asGiven.front() == '/') return FileUtils::isFileExist(asGiven) ? asGiven : std::string();
    for (const std::string& folder : FileUtils::searchPaths()) {
        // Joined without a separator, so a folder has to bring its own trailing slash.
        std::string candidate = folder + asGiven;
        if (FileUtils::isFileExist(candidate)) return candidate;
    }
    return {};
}

}  // namespace engine
