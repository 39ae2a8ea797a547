#pragma once
// Registers the main menu as the way back (SceneRoutes) for the screens that leave for it without
// knowing it (the table screen and the profile), and the help page the table opens on F1. The app
// installs it at start-up.

class MainMenuRoute {
  public:
    MainMenuRoute() = delete;

    static void install();
};
