#pragma once
// The library's door to the online services of the app's Java side.

inline constexpr const char* FBManagerClassName = "velmora/firebase/FirebaseManager";
inline constexpr const char* GameClassName = "velmora/Game";
inline constexpr const char* ActivityClassName = "velmora/AppActivity";

class Firebase {
public:
    Firebase() = delete;

    // Asks the Java side for an advertisement ("nativeShowAds" "()V").
    static void showAds();
};
