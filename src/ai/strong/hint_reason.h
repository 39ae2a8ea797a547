#pragma once
// The one-line reason of a hint, where the strong player's choice has a plain one: the key of the
// text in the language files, or null when the choice rests only on the playouts.
//
//   if (const char* key = hintReasonKey(knowledge, choice)) label->setString(getString4Key(key));

#include "ai/strong/deal_knowledge.h"
#include "ai/strong/strong_player.h"

const char* hintReasonKey(const DealKnowledge& knowledge, const StrongChoice& choice);
