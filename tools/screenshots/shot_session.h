#pragma once
// One staging of a shot: a fresh launch in a scratch folder (every service at its defaults, the
// language chosen, nobody signed in), an offscreen window with the 1280 x 800 design fitted into
// it, and the stage the shot drives. The screenshots tool saves the frame it leaves; the layout
// tests check it, at this and other window sizes.
//
//   ShotSession session(scratch, 1, {1280, 800});
//   if (session.open() && session.stage(shot)) engine::Director::instance().saveFrameAsPng(file);

#include <filesystem>
#include <memory>

#include "shot_registry.h"

class ShotSession {
  public:
    struct WindowSize {
        int width = 1280;
        int height = 800;
    };
    ShotSession(std::filesystem::path scratch, int language, WindowSize window);
    ~ShotSession();
    ShotSession(const ShotSession&) = delete;
    ShotSession& operator=(const ShotSession&) = delete;

    // The services reset and the window opened; false when no window can be made.
    bool open();
    // Runs the shot's staging; false when it could not reach its state.
    bool stage(const Shot& shot);
    // Gives the window another size; the design area is fitted into it again.
    bool resizeWindow(WindowSize window);

  private:
    std::filesystem::path scratch_;
    int language_;
    WindowSize window_;
    std::unique_ptr<ShotStage> stage_;
};
