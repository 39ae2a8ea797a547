#pragma once
// The parts of the Firebase SDK that the app starts at launch: the app object and analytics with
// one launch event. The desktop game has no SDK, so each step writes its log line and nothing more.

class FirebaseSdk {
  public:
    FirebaseSdk() = delete;

    static void createApp();
    static void initializeAnalytics();
    static void logEvent(const char* name, const char* parameter, int value);

    [[nodiscard]] static bool appCreated();
    [[nodiscard]] static bool analyticsInitialized();
};
