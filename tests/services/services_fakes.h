#pragma once
// Stand-ins for what the services talk to besides the Java side and the sound player (those are in
// tests/support): the image codec and the three screens. Each records what it was asked.

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/image_codec.h"
#include "services/game_scene_listener.h"
#include "services/game_score.h"
#include "services/leaderboard_listener.h"
#include "services/menu_scene_listener.h"

// Writes the encoded bytes as they are, so a test can see what was saved where.
class CopyingImageCodec : public engine::ImageCodec {
  public:
    bool saveAsPng(std::span<const std::uint8_t> encoded, const std::string& path, int side,
                   std::string& problem) override {
        savedPaths.push_back(path);
        coverSides.push_back(side);
        if (!succeeds) {
            problem = "refused by the test";
            return false;
        }
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(encoded.data()),
                  static_cast<std::streamsize>(encoded.size()));
        return static_cast<bool>(out);
    }
    bool succeeds = true;
    std::vector<std::string> savedPaths;
    std::vector<int> coverSides;
};

class RecordingMenu : public MenuSceneListener {
  public:
    void showProgress(bool visible) override { events.push_back(visible ? "progress on" : "progress off"); }
    void gotoGame() override { events.push_back("gotoGame"); }
    void showAuthFailPopup(int code) override { events.push_back("authFail " + std::to_string(code)); }
    void onUserRecord() override { events.push_back("record"); }
    std::vector<std::string> events;
};

class RecordingTable : public GameSceneListener {
  public:
    void refreshUserInfo(const std::string& name, const std::string& photo) override {
        refreshes.push_back(name + "|" + photo);
    }
    std::vector<std::string> refreshes;
};

struct CopiedScore {
    std::string userName;
    int win, lose, points, streak;
    bool operator==(const CopiedScore&) const = default;
};

class RecordingLeaderboard : public LeaderboardListener {
  public:
    void onFirebase(GameScore* scores, int count) override {
        std::vector<CopiedScore> rows;
        for (int i = 0; i < count; ++i) {
            rows.push_back(
                {scores[i].userName, scores[i].win, scores[i].lose, scores[i].points, scores[i].streak});
        }
        answers.push_back(std::move(rows));
    }
    std::vector<std::vector<CopiedScore>> answers;
};
