/*
 * Keeps no copy of its own: the sign-in flag is read from and written to the user defaults on each
 * call, and the record goes straight to a static Java method.
 */
#include "services/online_account.h"

#include "engine/platform/java_bridge.h"
#include "engine/platform/user_default.h"
#include "services/java_classes.h"

namespace {
constexpr const char* kSignedInKey = "isLogined";
}

bool OnlineAccount::isSignedIn() {
    return engine::UserDefault::getBool(kSignedInKey);
}

void OnlineAccount::setSignedIn(bool signedIn) {
    engine::UserDefault::setBool(kSignedInKey, signedIn);
}

void OnlineAccount::saveRecord(const std::string& userId, int win, int lose, int streak, int points) {
    // The signature must match the list below in order and type: one String, then four ints, with
    // void returned.
    engine::JavaBridge::callStaticVoidMethod(FBManagerClassName, "nativeSaveScore",
                                             "(Ljava/lang/String;IIII)V",
                                             {userId, win, lose, streak, points});
}
