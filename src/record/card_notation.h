#pragma once
// Cards in the record's notation: two characters, rank then suit ("QS", "TD", "2H"); ranks
// 2..9, T, J, Q, K, A and suits H, C, D, S.

#include <optional>
#include <string>
#include <string_view>

#include "model/card.h"

// The two characters of a card; "--" for a blank.
[[nodiscard]] std::string cardNotation(Card card);
// The card the text names; nullopt for anything else (a blank "--" included).
[[nodiscard]] std::optional<Card> parseCardNotation(std::string_view text);
