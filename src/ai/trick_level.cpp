#include "ai/trick_level.h"

#include <array>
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
    // The name is put together only when something is wrong: this runs once per trick.
    const auto where = [this] {
        std::array<char, 64> text{};
        std::snprintf(text.data(), text.size(), "%s::evaluateScore", name_);
        return text;
    };
    if (!seatsSet(leader)) {
        seatsReady(leader, where().data());  // says what is wrong
        return std::nullopt;
    }
    TrickCards trick(*table);
    if (!trick.complete()) {
        ENGINE_LOG_ERROR("%s: the trick holds %d cards", where().data(), trick.size());
        return std::nullopt;
    }
    return trick;
}
