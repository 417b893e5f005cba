// The one place where the game meets the platform: the entries that the platform side calls by name.
#include "Classes/NativeEntry.h"

#include <jni.h>

#include "Classes/Bridge.h"
#include "Classes/PibbloApplication.h"
#include "engine/director/Director.h"
#include "platform/Host.h"
#include "platform/JniCalls.h"

using namespace engine;

void initRenderer(int width, int height) {
    if (Director::started()) {
        director().restoreGraphics();
    } else {
        Director::start(std::make_unique<PibbloApplication>(),
                        {static_cast<float>(width), static_cast<float>(height)});
    }
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    platform::setVirtualMachine(machine);
    platform::installServices({});
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_quillory_engine_EngineRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                          jint height) {
    initRenderer(width, height);
}

// The platform side calls the next three from any thread it likes.

JNIEXPORT void JNICALL Java_com_quillory_pibblo_AndroidJNI_ScaleMyView(JNIEnv* jni, jobject,
                                                                       jstring percent) {
    runOnMainThread([text = platform::textOf(jni, percent)] { noteBannerRoom(text); });
}

JNIEXPORT void JNICALL Java_com_quillory_pibblo_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject) {
    runOnMainThread(noteVideoAdAvailable);
}

JNIEXPORT void JNICALL Java_com_quillory_pibblo_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject) {
    runOnMainThread(noteVideoAdShown);
}

}  // extern "C"
