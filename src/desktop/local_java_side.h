#pragma once
// The desktop game's Java side: a C++ stand-in that answers the static methods the library calls,
// as the app's Java side would. Sign-in (Facebook or Google alike) uses a local profile, created on
// the first sign-in with the stored user id when there is one (else a new id) and the desktop
// user's name; whether it is signed in, the record and the top-ten list live in the record database
// in the writable folder. Answers come on a later frame, through the same handlers the JNI
// callbacks use: the app's frame loop calls update() once per frame.
//
// Like the app's Java side, it reports by itself at start a profile that is still signed in: the
// sign-in answer, then the record on the next frame. Whenever it cannot read the profile or the
// record (the database busy past its timeout, or unavailable) it answers with the failure callback,
// so that no game builds on a record that was not read; it signs in under no other id, and saves a
// score only under the local profile's id. Advertisements and screen recording only write a log
// line.
//
//   LocalJavaSide java(LocalJavaSide::defaultOptions());
//   engine::JavaBridge::setJavaSide(&java);
//   ...
//   java.update();  // every frame

#include <deque>
#include <functional>
#include <string>

#include "desktop/record_store.h"
#include "engine/platform/java_bridge.h"

class LocalJavaSide : public engine::JavaSide {
  public:
    // How long another copy of the game may hold the database before an answer fails.
    static constexpr int kBusyTimeoutMs = RecordStore::kDefaultBusyTimeoutMs;

    struct Options {
        std::string databasePath;
        std::string userName;
        std::function<std::string()> today;  // "YYYY-MM-DD"
        std::function<std::string()> newId;  // a fresh profile id
        int busyTimeoutMs = kBusyTimeoutMs;
    };
    // The database "records.db" in the writable folder, the desktop user's name, the local date and a
    // random id.
    static Options defaultOptions();

    explicit LocalJavaSide(Options options);

    bool callStaticVoidMethod(std::string_view classPath, std::string_view method, std::string_view signature,
                              std::span<const engine::JavaArg> args) override;

    // Delivers the answers queued before this frame; answers queued meanwhile wait for the next one.
    void update();
    [[nodiscard]] std::size_t pendingAnswers() const { return answers_.size(); }

  private:
    void reportAtStart();
    // The sign-in answer, then the record on the next frame; failureCode when either cannot be read.
    void signIn(int failureCode);
    void signOut();
    // The stored user id when it can be one, else a fresh id.
    std::string idForNewProfile() const;
    // Logs why the database failed for what; true when it was busy rather than unavailable.
    void logFailure(const char* what) const;
    void saveScore(std::span<const engine::JavaArg> args);
    void sendTopScores();

    Options options_;
    RecordStore store_;
    std::deque<std::function<void()>> answers_;
};
