// The native methods of velmora.AppActivity, exported under their JNI names: the app's lifecycle as
// the phone's activity drives it. Each one turns JNI values into C++ values and calls NativeApp.

#include <jni.h>

#include "jni/native_app.h"

extern "C" {

JNIEXPORT jboolean JNICALL Java_velmora_AppActivity_nativeStart(JNIEnv*, jclass, jint width, jint height,
                                                                jboolean offscreen) {
    return NativeApp::start(width, height, offscreen == JNI_TRUE) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_velmora_AppActivity_nativeStepFrame(JNIEnv*, jclass, jfloat seconds) {
    NativeApp::stepFrame(seconds);
}

JNIEXPORT void JNICALL Java_velmora_AppActivity_nativeTouch(JNIEnv*, jclass, jint action, jfloat x,
                                                            jfloat y) {
    NativeApp::touch(action, x, y);
}

JNIEXPORT void JNICALL Java_velmora_AppActivity_nativeBackKey(JNIEnv*, jclass) {
    NativeApp::backKey();
}

JNIEXPORT void JNICALL Java_velmora_AppActivity_nativePause(JNIEnv*, jclass) {
    NativeApp::pause();
}

JNIEXPORT void JNICALL Java_velmora_AppActivity_nativeResume(JNIEnv*, jclass) {
    NativeApp::resume();
}

JNIEXPORT void JNICALL Java_velmora_AppActivity_nativeStop(JNIEnv*, jclass) {
    NativeApp::stop();
}

}  // extern "C"
