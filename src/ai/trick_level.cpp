#include "ai/trick_level.h"

#include <cstdio>

#include "engine/base/log.h"
#include "model/main_table.h"

TrickLevel::~TrickLevel() = default;

void TrickLevel::setTable(Table* t) {
    storeTable<MainTable>(t, table, name_, "trick table");
}

Table* TrickLevel::getTable() {
    return table;
}

std::optional<TrickCards> TrickLevel::completeTrick(int leader) const {
    if (table == nullptr) return std::nullopt;
    char where[64];
    std::snprintf(where, sizeof where, "%s::evaluateScore", name_);
    if (!seatsReady(leader, where)) return std::nullopt;
    TrickCards trick(*table);
    if (!trick.complete()) {
        ENGINE_LOG_ERROR("%s: the trick holds %d cards", where, trick.size());
        return std::nullopt;
    }
    return trick;
}
