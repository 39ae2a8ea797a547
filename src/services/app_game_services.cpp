/*
 * Answers the controller from the app's state: the training contract applies only while
 * isNormalMode() holds, and kNoBid stands otherwise.
 */
#include "services/app_game_services.h"

#include "services/firebase.h"
#include "services/game.h"

AppGameServices& AppGameServices::instance() {
    static AppGameServices services;
    return services;
}

BidType AppGameServices::singleContract() const {
    return isNormalMode() ? getTrainingMode() : kNoBid;
}

void AppGameServices::showAdvertisement() {
    Firebase::showAds();
}
