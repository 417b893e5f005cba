// The native methods of com.quillory.test.Rig: what a test in Java can't do or see by itself.
#include <jni.h>

#include <thread>
#include <utility>

#include "Classes/Bridge.h"
#include "Classes/PibbloApplication.h"
#include "engine/services/Services.h"
#include "tools/replay/OffscreenSurface.h"
#include "tools/replay/TemporaryDirectory.h"

namespace {

// Lives as long as the library is loaded, so the path handed to Java stays good between tests.
const TemporaryDirectory writable;
// Never deleted: the machine exits on another thread than the one where the context is current.
OffscreenSurface* surface = nullptr;
std::string unreadLog;

// Appends without a lock, so nothing may log while takeLog runs. The call from a native thread
// keeps to this by joining before it returns.
class KeptLog final : public engine::Log {
public:
    void write(Level /*level*/, std::string_view line) override { (unreadLog += line) += '\n'; }
};

// Gives the operations arguments that are easy to tell apart on the Java side: both truth values,
// negative numbers, and a text whose last letter takes two bytes in UTF-8. The language comes back
// the other way, as a line for takeLog.
void callEveryOperation() {
    demoClass::QUVPromotion_ShowMoreButton();
    demoClass::QUVPromotion_HideMoreButton();
    for (const bool on : {true, false}) {
        demoClass::QUVPromotion_ShowHomeScreenPopup(on);
        demoClass::setMultiTouchOn(on);
        GoogleAnalytics::setTrackUncaughtExceptions(on);
    }
    demoClass::My_LanguageCodeIs(-3);
    demoClass::ShowFullScreenAd();
    demoClass::Show_Banner();
    demoClass::Hide_Banner();
    demoClass::ShowAdColonyAd();
    demoClass::getInstance();
    GoogleAnalytics::setDispatchInterval(120);
    GoogleAnalytics::setTrackerWithTrackingId("id");
    GoogleAnalytics::setCustomDimension(2, "caf\u00e9");
    GoogleAnalytics::sendScreen("screen");
    GoogleAnalytics::sendEvent("category", "action", "label", -7);
    engine::logLine("device language %d", PibbloApplication::shared().getCurrentLanguage());
}

}  // namespace

extern "C" {

// The machine calls this while it loads the library, before any of the methods below, so lines
// logged by them are kept from the first.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    engine::services().log = std::make_unique<KeptLog>();
    return JNI_VERSION_1_4;
}

JNIEXPORT jstring JNICALL Java_com_quillory_test_Rig_writableDirectory(JNIEnv* jni, jclass) {
    return jni->NewStringUTF(writable.path().c_str());
}

JNIEXPORT void JNICALL Java_com_quillory_test_Rig_newSurface(JNIEnv*, jclass, jint width, jint height) {
    // The old surface goes before the new one is made. On the first call the pointer is null and
    // nothing is deleted.
    delete surface;
    surface = new OffscreenSurface(width, height);
}

JNIEXPORT jintArray JNICALL Java_com_quillory_test_Rig_pixels(JNIEnv* jni, jclass) {
    // There must have been a call of newSurface before this.
    const engine::Image image = surface->read();
    const jsize count = image.width * image.height;
    jintArray pixels = jni->NewIntArray(count);
    // Copies four bytes for each pixel just as they lie in memory, so the order of the colours
    // within an int is that of the image.
    jni->SetIntArrayRegion(pixels, 0, count, reinterpret_cast<const jint*>(image.pixels.data()));
    return pixels;
}

JNIEXPORT jstring JNICALL Java_com_quillory_test_Rig_takeLog(JNIEnv* jni, jclass) {
    // Empties the log as it reads, so each line is handed out once.
    return jni->NewStringUTF(std::exchange(unreadLog, {}).c_str());
}

JNIEXPORT void JNICALL Java_com_quillory_test_Rig_callEveryOperation(JNIEnv*, jclass) {
    callEveryOperation();
}

JNIEXPORT void JNICALL Java_com_quillory_test_Rig_callEveryOperationFromNativeThread(JNIEnv*, jclass) {
    // A thread started here is unknown to the Java machine until something attaches it, unlike the
    // thread that makes the plain call.
    std::thread(callEveryOperation).join();
}

}  // extern "C"
