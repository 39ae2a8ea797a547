// Shots of the four-colour deck: moments of other shots staged again with the deck chosen in the
// accessibility settings. Every shot starts from fresh settings, so the others keep the standard deck.

#include <string>

#include "services/accessibility_settings.h"
#include "shot_registry.h"

namespace {

// Stages the shot `name` (registered in any file of the tool) with the four-colour deck on.
bool withFourColourDeck(ShotStage& stage, const std::string& name) {
    AccessibilitySettings::setFourColourDeck(true);
    for (const Shot& shot : ShotRegistry::shots()) {
        if (shot.name == name) return shot.stage(stage);
    }
    return false;
}

const ShotRegistry::Registrar trick("table_four_colour_trick", {0, 1}, [](ShotStage& stage) {
    return withFourColourDeck(stage, "table_trick_in_progress");
});
const ShotRegistry::Registrar trix("table_four_colour_trix", {0}, [](ShotStage& stage) {
    return withFourColourDeck(stage, "table_trix_solo");
});
const ShotRegistry::Registrar doubling("doubling_queens_four_colour", {0}, [](ShotStage& stage) {
    return withFourColourDeck(stage, "doubling_queens");
});

}  // namespace
