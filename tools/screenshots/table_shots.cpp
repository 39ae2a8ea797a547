// Shots of the table screen: the dealt table solo and partners, classic and complex, and real
// games played by taps up to each dialog and to the moments of play worth looking at.

#include <ctime>
#include <functional>

#include "engine/gfx/menu.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "flow/game_controller.h"
#include "flow/game_result.h"
#include "model/card.h"
#include "shot_registry.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/result_popup.h"
#include "table/settings_layer.h"
#include "table_driver.h"

namespace {

const std::vector<int> kBoth = {0, 1};
constexpr int kTraining = 0;
constexpr int kRanked = 10;

struct Setup {
    int mode = kTraining;
    bool partner = false;
    bool complex = false;
};

// Plays games from successive shuffles until one reaches the state; a state such as "the user
// may double the king" depends on the cards dealt.
bool playToState(ShotStage& stage, TableDriver& driver, const Setup& setup,
                 const std::function<bool(TableDriver&)>& reached, int shuffles = 12) {
    for (int attempt = 0; attempt < shuffles; ++attempt) {
        if (!driver.start(setup.mode, setup.partner, setup.complex,
                          std::time_t{1700000000} + std::time_t{attempt} * 7919))
            return false;
        if (driver.playUntil([&] { return reached(driver); })) return true;
        stage.step(1);
    }
    return false;
}

// The table once dealt, at the user's first decision (the first contract, or the first card).
bool dealtTable(ShotStage& stage, bool partner, bool complex) {
    TableDriver driver(stage);
    if (!driver.start(kTraining, partner, complex)) return false;
    return driver.playUntil([&driver] { return driver.awaitsUser(); });
}

const ShotRegistry::Registrar soloClassic("table_solo_classic", kBoth,
                                          [](ShotStage& stage) { return dealtTable(stage, false, false); });
const ShotRegistry::Registrar partnersClassic("table_partners_classic", kBoth, [](ShotStage& stage) {
    return dealtTable(stage, true, false);
});
const ShotRegistry::Registrar soloComplex("table_solo_complex", kBoth,
                                          [](ShotStage& stage) { return dealtTable(stage, false, true); });
const ShotRegistry::Registrar partnersComplex("table_partners_complex", kBoth,
                                              [](ShotStage& stage) { return dealtTable(stage, true, true); });

// --- the contract choice --------------------------------------------------------------------------

bool contractDialogWith(ShotStage& stage, int contractsLeft) {
    TableDriver driver(stage);
    return playToState(stage, driver, {}, [contractsLeft](TableDriver& d) {
        auto* bid = d.dialog<BidScene>();
        return bid && bid->getButtonCount() == contractsLeft;
    });
}

const ShotRegistry::Registrar contractFive("contract_choice_five_left", kBoth,
                                           [](ShotStage& stage) { return contractDialogWith(stage, 5); });
const ShotRegistry::Registrar contractTwo("contract_choice_two_left", kBoth,
                                          [](ShotStage& stage) { return contractDialogWith(stage, 2); });

// The complex variant's kingdom: Trix or Complex, two buttons.
const ShotRegistry::Registrar contractComplex("contract_choice_complex", kBoth, [](ShotStage& stage) {
    TableDriver driver(stage);
    return playToState(stage, driver, {kTraining, false, true}, [](TableDriver& d) {
        auto* bid = d.dialog<BidScene>();
        return bid && bid->getContractButton(kBidTrix) && bid->getContractButton(kBidComplex);
    });
});

// --- doubling -------------------------------------------------------------------------------------

bool doublingIn(ShotStage& stage, BidType contract) {
    TableDriver driver(stage);
    driver.doubleWhenOffered = false;
    return playToState(stage, driver, {}, [contract](TableDriver& d) {
        return d.dialog<DuplicateScene>() && d.table()->getController()->getCurrentBid() == contract;
    });
}

const ShotRegistry::Registrar doublingKing("doubling_king", kBoth,
                                           [](ShotStage& stage) { return doublingIn(stage, kBidKing); });
const ShotRegistry::Registrar doublingQueens("doubling_queens", kBoth,
                                             [](ShotStage& stage) { return doublingIn(stage, kBidQueens); });

// The King of Hearts offered and switched on: the card lit, its caption saying it is doubled.
const ShotRegistry::Registrar doublingOn("doubling_toggle_on", kBoth, [](ShotStage& stage) {
    TableDriver driver(stage);
    driver.doubleWhenOffered = false;
    const bool offered = playToState(stage, driver, {}, [](TableDriver& d) {
        auto* dialog = d.dialog<DuplicateScene>();
        return dialog && dialog->getCardButton(kKingOfHeartsBit) != nullptr;
    });
    auto* dialog = driver.dialog<DuplicateScene>();
    if (!offered || !dialog) return false;
    const engine::Vec2 at = TableDriver::worldCentreOf(dialog->getCardButton(kKingOfHeartsBit));
    stage.tap(at.x, at.y);
    stage.settle();
    return dialog->getChosenMask() == kKingOfHeartsBit;
});

// Whether a seat shows the mark of a doubled card.
bool seatShowsDoubling(const GameScene& screen) {
    for (int seat = 0; seat < 4; ++seat) {
        const PlayerObject* view = screen.getSeat(seat);
        for (int bit = 0; view && bit < 4; ++bit) {
            if (const engine::Sprite* mark = view->getDoubleIcon(bit); mark && mark->isVisible()) return true;
        }
    }
    return false;
}

// Play after a doubling: the marks beside the seats, the user to play.
bool doublingMarks(ShotStage& stage, bool partner) {
    TableDriver driver(stage);
    driver.doubleWhenOffered = true;
    return playToState(stage, driver, {kTraining, partner, false}, [](TableDriver& d) {
        return !d.dialog<engine::Node>() && !d.scoreSheet() && d.userToPlay() &&
               seatShowsDoubling(*d.table());
    });
}

const ShotRegistry::Registrar marksSolo("table_doubling_marks_solo", kBoth,
                                        [](ShotStage& stage) { return doublingMarks(stage, false); });
const ShotRegistry::Registrar marksPartners("table_doubling_marks_partners", kBoth,
                                            [](ShotStage& stage) { return doublingMarks(stage, true); });

// --- the score sheet after a whole kingdom --------------------------------------------------------

bool sheetAfterKingdom(ShotStage& stage, bool partner, bool complex) {
    TableDriver driver(stage);
    const int deals = complex ? 2 : 5;
    return playToState(stage, driver, {kTraining, partner, complex}, [deals](TableDriver& d) {
        return d.scoreSheet() && d.table()->getController()->getGameResult()->getRoundCount() == deals;
    });
}

const ShotRegistry::Registrar sheetSolo("score_sheet_kingdom_solo", kBoth, [](ShotStage& stage) {
    return sheetAfterKingdom(stage, false, false);
});
const ShotRegistry::Registrar sheetPartners("score_sheet_kingdom_partners", kBoth, [](ShotStage& stage) {
    return sheetAfterKingdom(stage, true, false);
});
const ShotRegistry::Registrar sheetComplex("score_sheet_kingdom_complex", kBoth, [](ShotStage& stage) {
    return sheetAfterKingdom(stage, false, true);
});

// --- the end of the game --------------------------------------------------------------------------

// A whole game played to its end. The outcome of the dealt cards may not be the one the shot
// shows: the popup of the real end is then replaced by the screen's own end-of-game call with
// the other outcome, on the same finished table.
bool gameOver(ShotStage& stage, int mode, bool win, bool partner = false) {
    TableDriver driver(stage);
    if (!driver.start(mode, partner, false)) return false;
    driver.playUntil([&] { return driver.dialog<ResultPopup>() != nullptr; }, 20000);
    GameScene* screen = driver.table();
    if (!driver.dialog<ResultPopup>()) return false;
    const GameResult* result = screen->getController()->getGameResult();
    if (result->getKingdomCount() != 4) return false;
    if (result->userWins(screen->getController()->isPartnerMode()) != win) {
        screen->removeChildByTag(GameScene::kDialogTag);
        screen->onGameFinished(win);
    }
    return stage.settle();
}

const ShotRegistry::Registrar trainingWon("game_over_training_won", kBoth,
                                          [](ShotStage& stage) { return gameOver(stage, kTraining, true); });
const ShotRegistry::Registrar trainingLost("game_over_training_lost", kBoth, [](ShotStage& stage) {
    return gameOver(stage, kTraining, false);
});
const ShotRegistry::Registrar rankedWon("game_over_ranked_won", kBoth,
                                        [](ShotStage& stage) { return gameOver(stage, kRanked, true); });
const ShotRegistry::Registrar rankedLost("game_over_ranked_lost", kBoth,
                                         [](ShotStage& stage) { return gameOver(stage, kRanked, false); });
const ShotRegistry::Registrar partnersWon("game_over_partners_won", kBoth, [](ShotStage& stage) {
    return gameOver(stage, kTraining, true, true);
});
const ShotRegistry::Registrar partnersLost("game_over_partners_ranked_lost", kBoth, [](ShotStage& stage) {
    return gameOver(stage, kRanked, false, true);
});

// --- the settings slide and the leave-game confirmation --------------------------------------------

// A dealt table with the slide opened by its button.
GameScene* tableWithSlideOpen(ShotStage& stage, TableDriver& driver) {
    GameScene* screen = driver.start(kTraining, false, false);
    if (!screen ||
        !driver.playUntil([&driver] { return driver.userToPlay() && !driver.dialog<engine::Node>(); }))
        return nullptr;
    auto* menu = screen->getChildByTag<engine::Menu>(GameScene::kSettingsMenuTag);
    if (!menu || menu->getChildren().empty()) return nullptr;
    const engine::Vec2 at = TableDriver::worldCentreOf(menu->getChildren().front());
    stage.tap(at.x, at.y);
    stage.settle();
    return screen->isMenuOpened() ? screen : nullptr;
}

const ShotRegistry::Registrar slideOpen("table_settings_slide_open", kBoth, [](ShotStage& stage) {
    TableDriver driver(stage);
    return tableWithSlideOpen(stage, driver) != nullptr;
});

const ShotRegistry::Registrar leaveConfirmation("table_leave_confirmation", kBoth, [](ShotStage& stage) {
    TableDriver driver(stage);
    GameScene* screen = tableWithSlideOpen(stage, driver);
    if (!screen) return false;
    SettingsLayer* slide = screen->getSettingsLayer();
    if (!slide) return false;
    slide->menuLeaveCallback(nullptr);  // what the slide's leave button calls
    return stage.settle();
});

// --- moments of play ------------------------------------------------------------------------------

// No card of the table moving: nothing in flight, the fan settled.
bool cardsAtRest(GameScene* screen) {
    for (const auto& card : screen->getCardViews()) {
        if (card->getNumberOfRunningActions() != 0) return false;
    }
    return true;
}

// The user to play into a trick of two or more cards, with an earlier trick in the last-round box.
bool trickInProgress(ShotStage& stage, bool partner) {
    TableDriver driver(stage);
    return playToState(stage, driver, {kTraining, partner, false}, [](TableDriver& d) {
        GameScene* screen = d.table();
        return !d.dialog<engine::Node>() && !d.scoreSheet() && !screen->isTrixBid() &&
               screen->getController()->awaitsUserCard() && screen->seatToPlay() == 0 &&
               cardsAtRest(screen) && screen->getTrickCardCount() >= 2 &&
               screen->getSeat(0)->getLeftCount() <= 10 && screen->getSeat(0)->getLeftCount() >= 6;
    });
}

const ShotRegistry::Registrar trick("table_trick_in_progress", kBoth,
                                    [](ShotStage& stage) { return trickInProgress(stage, false); });
const ShotRegistry::Registrar trickPartners("table_trick_in_progress_partners", kBoth,
                                            [](ShotStage& stage) { return trickInProgress(stage, true); });

bool trixLayout(ShotStage& stage, bool partner) {
    TableDriver driver(stage);
    return playToState(stage, driver, {kTraining, partner, false}, [](TableDriver& d) {
        GameScene* screen = d.table();
        return !d.dialog<engine::Node>() && screen->isTrixBid() && screen->getSeat(0)->getLeftCount() <= 7 &&
               screen->getController()->awaitsUserCard() && screen->seatToPlay() == 0 && cardsAtRest(screen);
    });
}

const ShotRegistry::Registrar trixSolo("table_trix_solo", kBoth,
                                       [](ShotStage& stage) { return trixLayout(stage, false); });
const ShotRegistry::Registrar trixPartners("table_trix_partners", kBoth,
                                           [](ShotStage& stage) { return trixLayout(stage, true); });

// A seat that has no card to lay in Trix says so in a bubble while its turn lasts.
bool trixPass(ShotStage& stage, bool partner) {
    TableDriver driver(stage);
    return playToState(stage, driver, {kTraining, partner, false}, [](TableDriver& d) {
        GameScene* screen = d.table();
        if (d.dialog<engine::Node>() || d.scoreSheet() || !screen->isTrixBid()) return false;
        for (int seat = 0; seat < 4; ++seat) {
            const engine::Node* bubble = screen->getSeat(seat)->getChildByTag(PlayerObject::kPassTag);
            if (bubble && bubble->isVisible()) return true;
        }
        return false;
    });
}

const ShotRegistry::Registrar passSolo("table_trix_pass_solo", kBoth,
                                       [](ShotStage& stage) { return trixPass(stage, false); });
const ShotRegistry::Registrar passPartners("table_trix_pass_partners", kBoth,
                                           [](ShotStage& stage) { return trixPass(stage, true); });

}  // namespace
