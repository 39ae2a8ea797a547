#pragma once
// The classes of the app's Java side that the library calls and that call it back.

inline constexpr const char* FBManagerClassName = "velmora/firebase/FirebaseManager";
inline constexpr const char* GameClassName = "velmora/Game";
inline constexpr const char* ActivityClassName = "velmora/AppActivity";
