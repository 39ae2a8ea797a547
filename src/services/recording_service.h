#pragma once
// Starts and stops a recording of the screen, which the app's activity on the Java side makes.
// The library keeps no recording state; a missing Java method makes the call a no-op.

class RecordingService {
  public:
    RecordingService() = delete;

    static void startRecording();
    static void stopRecording();
};
