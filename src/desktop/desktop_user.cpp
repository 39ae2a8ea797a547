/*
 * Asks the system afresh on each call and keeps nothing between calls.
 */
#include "desktop/desktop_user.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

std::string DesktopUser::name() {
    if (const passwd* account = ::getpwuid(::getuid())) {
        // The first comma-separated field of the comment is the full name.
        const std::string gecos = account->pw_gecos ? account->pw_gecos : "";
        // Without a comma find() gives npos and the whole field is kept; "Full Name,Room 5" gives
        // "Full Name".
        const std::string fullName = gecos.substr(0, gecos.find(','));
        if (!fullName.empty()) return fullName;
        if (account->pw_name && account->pw_name[0]) return account->pw_name;
    }
    const char* user = std::getenv("USER");
    return user && user[0] ? user : "Player";
}

std::string DesktopUser::newProfileId() {
    std::random_device device;
    const unsigned long long high = device();
    const unsigned long long low = device();
    char id[32];
    // Each half is padded with zeros to 8 digits, so the id has 6 + 16 = 22 characters and fits
    // the buffer with its terminator.
    std::snprintf(id, sizeof id, "local-%08llx%08llx", high & 0xFFFFFFFFull, low & 0xFFFFFFFFull);
    return id;
}

std::string DesktopUser::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}
