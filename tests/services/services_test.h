#pragma once
// A clean process state for every services test: settings and writable folder in a temporary
// directory, every static of the services back at its launch value, and recording fakes installed
// for the Java side, the sound player and the image codec.

#include <gtest/gtest.h>

#include "engine/platform/file_utils.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/sound.h"
#include "engine/platform/user_default.h"
#include "services_fakes.h"
#include "support/log_capture.h"
#include "support/recording_java_side.h"
#include "support/recording_sound_player.h"
#include "support/service_state.h"
#include "support/temp_folder.h"

class ServicesTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::UserDefault::setFolder(settings.path());
        engine::FileUtils::setWritablePath(writable.path());
        engine::JavaBridge::setJavaSide(&java);
        engine::Sound::setPlayer(&sound);
        engine::Images::setCodec(&codec);
        resetServiceState();
    }
    void TearDown() override {
        engine::JavaBridge::setJavaSide(nullptr);
        engine::Sound::setPlayer(nullptr);
        engine::Images::setCodec(nullptr);
        forgetServiceScreens();
    }

    TempFolder settings;
    TempFolder writable;
    RecordingJavaSide java;
    RecordingSoundPlayer sound;
    CopyingImageCodec codec;
};
