/*
 * Replays a record from its start on a fresh controller and reports the first place where the two
 * part, or nothing.
 */
#include "record/record_check.h"

#include "engine/base/ref.h"
#include "flow/game_controller.h"
#include "flow/game_services.h"

std::optional<ReplayDivergence> checkRecord(const GameRecord& record) {
    // Declared before game, so it is destroyed after the reference to the controller that was
    // given its address.
    FixedGameServices services(record.setup.training);
    engine::RefPtr<GameController> game(GameController::create());
    if (!game) return ReplayDivergence{record.setup.line, "no game controller can be made"};
    game->setServices(&services);
    game->setPlayMode(record.setup.partner, record.setup.complex);
    ReplayOutcome outcome = RecordPlayer::play(*game, record);
    if (outcome.divergence) return outcome.divergence;
    // Without a mismatch, events can still be left over when the replay ended early; the first of
    // them is reported.
    if (outcome.consumed != record.events.size()) {
        const RecordEvent& next = record.events[outcome.consumed];
        return ReplayDivergence{next.line, "the game does not reach this line"};
    }
    return std::nullopt;
}
