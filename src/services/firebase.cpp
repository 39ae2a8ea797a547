#include "services/firebase.h"

#include "engine/core/java_bridge.h"

void Firebase::showAds() { engine::JavaBridge::callStaticVoidMethod(FBManagerClassName, "nativeShowAds", "()V"); }
