/*
 * Forwards each request to a static method of the Java activity that takes no arguments and
 * returns nothing.
 */
#include "services/recording_service.h"

#include "engine/platform/java_bridge.h"
#include "services/java_classes.h"

void RecordingService::startRecording() {
    engine::JavaBridge::callStaticVoidMethod(ActivityClassName, "nativeStartRecording", "()V");
}

void RecordingService::stopRecording() {
    engine::JavaBridge::callStaticVoidMethod(ActivityClassName, "nativeStopRecording", "()V");
}
