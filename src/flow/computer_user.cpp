/*
 * Runs the computer's own strategy on seat 0 and cuts its answers down to what the controller
 * offered.
 */
#include "flow/computer_user.h"

#include "ai/level.h"
#include "flow/game_controller.h"
#include "model/hand.h"
#include "model/player.h"

BidType ComputerUser::chooseBid(GameController& game, int bids) {
    // thinkBid also strikes the contract off the seat's list, which setUserBid does itself: ask a copy.
    Player& user = *game.getPlayer(0);
    // Restored after thinkBid, so that setUserBid still finds the contract among the seat's bids
    // and accepts it.
    const int remaining = user.bids;
    const BidType bid = user.thinkBid();
    user.bids = remaining;
    return (bid & bids) != 0 ? bid : kNoBid;
}

int ComputerUser::chooseDoubling(GameController& game, int list) {
    int mask = 0;
    Level* level = game.getLevel();
    if (!level || !level->thinkDuplicate(0, mask)) return 0;
    return mask & list;
}

Card ComputerUser::chooseCard(GameController& game) {
    Level* level = game.getLevel();
    if (!level) return kBlankCard;
    Hand scratch;
    scratch.setHand(game.getPlayer(0)->hand.get());
    // Trix has no led suit to follow, so there the strategy gets the hand unfiltered.
    if (game.getCurrentBid() != kBidTrix) scratch.applyRule(level->ledSuit);
    return level->thinkCard(&scratch, 0);
}
