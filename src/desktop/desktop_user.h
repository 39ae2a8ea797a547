#pragma once
// Facts about the person using the desktop game, for the local profile.

#include <string>

class DesktopUser {
  public:
    DesktopUser() = delete;

    // The full name from the account database, else the login name, else "Player".
    [[nodiscard]] static std::string name();
    // A new random profile id, "local-" and 16 hex digits.
    [[nodiscard]] static std::string newProfileId();
    // Today's local date as "YYYY-MM-DD".
    [[nodiscard]] static std::string today();
};
