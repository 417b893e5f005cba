// The native methods of the platform side's com.quillory.engine.EngineRenderer, all but nativeInit, which
// has to know the game. They run on the renderer's thread; before nativeInit they do nothing.
#include <jni.h>

#include <algorithm>
#include <vector>

#include "engine/director/Director.h"
#include "engine/services/Services.h"
#include "platform/JniCalls.h"

using namespace engine;

namespace {

std::vector<Finger> readFingers(JNIEnv* jni, jintArray ids, jfloatArray xs, jfloatArray ys) {
    const jsize count =
        std::min({jni->GetArrayLength(ids), jni->GetArrayLength(xs), jni->GetArrayLength(ys)});
    std::vector<Finger> fingers(count);
    for (jsize index = 0; index < count; ++index) {
        Point pixel;
        jni->GetIntArrayRegion(ids, index, 1, &fingers[index].id);
        jni->GetFloatArrayRegion(xs, index, 1, &pixel.x);
        jni->GetFloatArrayRegion(ys, index, 1, &pixel.y);
        fingers[index].location = director().fromFrame(pixel);
    }
    return fingers;
}

}  // namespace

extern "C" {

// Before nativeInit, unless the defaults of a desktop machine will do.
JNIEXPORT void JNICALL Java_com_quillory_engine_EngineRenderer_nativeSetDirectories(JNIEnv* jni, jobject,
                                                                                    jstring assets,
                                                                                    jstring writable) {
    files() = {platform::textOf(jni, assets), platform::textOf(jni, writable)};
}

JNIEXPORT void JNICALL Java_com_quillory_engine_EngineRenderer_nativeResize(JNIEnv*, jobject, jint width,
                                                                            jint height) {
    // A surface on its way out may have no size, and touches are divided by it.
    if (!Director::started() || width <= 0 || height <= 0) return;
    director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

JNIEXPORT void JNICALL Java_com_quillory_engine_EngineRenderer_nativeFrame(JNIEnv*, jobject,
                                                                           jdouble seconds) {
    if (!Director::started()) return;
    director().advance(seconds);
    director().paint();
}

// `phase` is 0 for began, 1 for moved, 2 for ended and 3 for cancelled. Places are in pixels, y downward.
JNIEXPORT void JNICALL Java_com_quillory_engine_EngineRenderer_nativeTouches(JNIEnv* jni, jobject, jint phase,
                                                                             jintArray ids, jfloatArray xs,
                                                                             jfloatArray ys) {
    const bool known = phase >= 0 && phase <= static_cast<jint>(TouchPhase::Cancelled);
    if (!Director::started() || !known || !ids || !xs || !ys) return;
    director().touches(static_cast<TouchPhase>(phase), readFingers(jni, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_com_quillory_engine_EngineRenderer_nativeBackKey(JNIEnv*, jobject) {
    if (Director::started()) director().backKey();
}

JNIEXPORT void JNICALL Java_com_quillory_engine_EngineRenderer_nativePause(JNIEnv*, jobject) {
    if (Director::started()) director().pause();
}

JNIEXPORT void JNICALL Java_com_quillory_engine_EngineRenderer_nativeResume(JNIEnv*, jobject) {
    if (Director::started()) director().resume();
}

}  // extern "C"
