#pragma once
// The part of the online account that the user's record stands on: the stored sign-in flag and the
// upload of the record to the Java side. Both Game (the record) and Firebase (the door to the
// online services) use it, so neither has to include the other.

#include <string>

class OnlineAccount {
  public:
    OnlineAccount() = delete;

    // "isLogined": true from a successful sign-in until sign-out, across launches.
    [[nodiscard]] static bool isSignedIn();
    static void setSignedIn(bool signedIn);
    // Sends the record through "nativeSaveScore": the id, then win, lose, streak and points.
    static void saveRecord(const std::string& userId, int win, int lose, int streak, int points);
};
