#pragma once
// Stand-ins for what the services talk to: the Java side, the sound player, the image codec and the
// three screens. Each records what it was asked.

#include <cstdint>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/image_codec.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/sound.h"
#include "services/game_scene_listener.h"
#include "services/game_score.h"
#include "services/leaderboard_listener.h"
#include "services/menu_scene_listener.h"

struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<engine::JavaArg> args;
};

class RecordingJavaSide : public engine::JavaSide {
  public:
    bool callStaticVoidMethod(std::string_view classPath, std::string_view method, std::string_view signature,
                              std::span<const engine::JavaArg> args) override {
        if (missing.count(std::string(method))) return false;
        calls.push_back({std::string(classPath), std::string(method), std::string(signature),
                         std::vector<engine::JavaArg>(args.begin(), args.end())});
        return true;
    }
    std::vector<JavaCall> calls;
    std::set<std::string> missing;  // methods this Java side does not have
};

class RecordingSoundPlayer : public engine::SoundPlayer {
  public:
    void playEffect(const std::string& file) override { events.push_back("play " + file); }
    void stopAllEffects() override { events.push_back("stop all"); }
    void pauseAllEffects() override { events.push_back("pause all"); }
    void resumeAllEffects() override { events.push_back("resume all"); }
    void setVolume(float level) override { volume = level; }
    std::vector<std::string> events;
    float volume = 1.0f;
};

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
