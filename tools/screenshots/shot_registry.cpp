/*
 * Keeps the list in a function-local static, built on the first call, so registrars in other files
 * can add to it whichever file is initialised first.
 */
#include "shot_registry.h"

std::vector<Shot>& ShotRegistry::shots() {
    static std::vector<Shot> list;
    return list;
}
