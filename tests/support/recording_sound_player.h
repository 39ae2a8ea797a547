#pragma once
// Stands in for the sound player: records what it is asked, in order ("play <file>", "stop all",
// "pause all", "resume all") and the volume last set, and plays nothing.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/sound.h"

class RecordingSoundPlayer : public engine::SoundPlayer {
  public:
    void playEffect(const std::string& file) override { events.push_back("play " + file); }
    void stopAllEffects() override { events.push_back("stop all"); }
    void pauseAllEffects() override { events.push_back("pause all"); }
    void resumeAllEffects() override { events.push_back("resume all"); }
    void setVolume(float level) override { volume = level; }

    // The files played, in order.
    [[nodiscard]] std::vector<std::string> effects() const {
        std::vector<std::string> files;
        for (const std::string& event : events) {
            if (event.rfind("play ", 0) == 0) files.push_back(event.substr(5));
        }
        return files;
    }
    // How often the file was played.
    [[nodiscard]] int plays(const std::string& file) const {
        return static_cast<int>(std::count(events.begin(), events.end(), "play " + file));
    }
    [[nodiscard]] bool played(const std::string& file) const { return plays(file) > 0; }

    std::vector<std::string> events;
    float volume = 1.0f;
};
