#pragma once
// The desktop game's Java side: a C++ stand-in that answers the static methods the library calls,
// as the app's Java side would. Sign-in (Facebook or Google alike) uses a local profile, created on
// the first sign-in with a stable id and the desktop user's name; the record and the top-ten list
// live in the record database in the writable folder. Answers come on a later frame, through the
// same handlers the JNI callbacks use: the app's frame loop calls update() once per frame.
// Advertisements and screen recording only write a log line.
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
    struct Options {
        std::string databasePath;
        std::string userName;
        std::function<std::string()> today;  // "YYYY-MM-DD"
        std::function<std::string()> newId;  // a fresh profile id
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
    void signIn();
    void saveScore(std::span<const engine::JavaArg> args);
    void sendTopScores();

    Options options_;
    RecordStore store_;
    std::deque<std::function<void()>> answers_;
};
