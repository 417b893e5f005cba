/*
 * Turns the game's static calls into calls on the platform side, each named by class, method and
 * type descriptor, and takes in what that side reports. Analytics calls log a line when they fail,
 * while the others ignore the outcome. Video ad availability goes through the settings: the note
 * functions write the flag and isAdcolonyAdAvailable reads it, so the getter never asks the
 * platform.
 */
#include "Classes/Bridge.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Classes/Globals.h"
#include "Classes/PibbloApplication.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

using Arguments = std::initializer_list<PlatformCalls::Argument>;

constexpr const char* kProductActivity = "com/quillory/pibblo/pibblo";
constexpr const char* kVideoAdActivity = "com/quillory/engine/VantorelActivityWithoutMoreRate";
constexpr const char* kAnalytics = "com/quillory/engine/Analytics";

// These are JNI descriptors: parameter types in brackets, then the return type, with V for void.
// They must match the Java method exactly, or the lookup finds nothing.
constexpr const char* kReturnsActivity = "()Lcom/quillory/pibblo/pibblo;";
constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

constexpr const char* kVideoAdAvailable = "isAdColonyAdAvailable";

PlatformCalls& platformSide() { return *services().platform; }

void callActivity(const char* name) { platformSide().call({kProductActivity, name, kReturnsActivity}, {}); }

// Goes through getAd, whose descriptor returns the activity, and has the named method called on
// that instance.
void callBanner(const char* name) {
    platformSide().callOnInstance({kProductActivity, "getAd", kReturnsActivity}, name);
}

void logAnalytics(const std::string& line) { logLine("GoogleAnalyticsJni: %s", line.c_str()); }

void callAnalytics(const char* name, const char* descriptor, Arguments arguments) {
    // A false result is logged with the method's name, and the game carries on.
    if (platformSide().call({kAnalytics, name, descriptor}, arguments)) return;
    logAnalytics(std::string("Failed to find static method of ") + name);
}

void noteVideoAd(const std::string& message, bool available) {
    showMessageBox(message, message);
    settings().setBool(kVideoAdAvailable, available);
    // Flushed at once, so that the flag doesn't wait for some later save.
    settings().flush();
}

}  // namespace

void demoClass::QUVPromotion_ShowMoreButton() { callActivity("showMore"); }
void demoClass::QUVPromotion_HideMoreButton() { callActivity("hideMore"); }
void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::QUVPromotion_ShowHomeScreenPopup(bool show) {
    callActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int index) {
    // The descriptor takes a String, so the index travels as decimal text: 3 goes over as "3".
    platformSide().call({kProductActivity, "call_multilang", kTakesText}, {std::to_string(index)});
}

void demoClass::setMultiTouchOn(bool on) {
    platformSide().call({kEngineSurfaceView, on ? "multitouchon" : "multitouchoff", kTakesNothing}, {});
}

void demoClass::ShowFullScreenAd() { PibbloApplication::shared().ShowFullScreenAd(); }
void demoClass::Show_Banner() { callBanner("adshow"); }
void demoClass::Hide_Banner() { callBanner("adhide"); }
void demoClass::ShowAdColonyAd() {
    platformSide().call({kVideoAdActivity, "showAdColonyVideoAd", kTakesNothing}, {});
}
bool demoClass::isAdcolonyAdAvailable() { return settings().getBool(kVideoAdAvailable); }

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
    callAnalytics("setTrackUncaughtExceptions", "(Z)V", {track});
}

void GoogleAnalytics::setDispatchInterval(int interval) {
    callAnalytics("setDispatchInterval", "(I)V", {interval});
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    callAnalytics("setTrackerWithTrackingId", kTakesText, {id});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    callAnalytics("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    logAnalytics("called");
    callAnalytics("sendScreen", kTakesText, {name});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, int value) {
    callAnalytics("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                  {category, action, label, value});
}

void noteBannerRoom(const std::string& percent) {
    // Text without a leading number gives 0, and reading stops at the first character that isn't a
    // digit, so "50%" gives 50. The clamp comes before the cast to keep it in range: 3000000000
    // becomes 2147483647.
    const auto room =
        static_cast<int>(std::clamp<long long>(std::strtoll(percent.c_str(), nullptr, 10), INT_MIN, INT_MAX));
    IsScaleWithAnimation = true;
    ScalePixels = static_cast<float>(room);
    logLine("%d View Scale", room);
}

void noteVideoAdAvailable() { noteVideoAd("AdColony ad Available", true); }
// A shown ad is used up, so the flag stays false until the next report of an available one.
void noteVideoAdShown() { noteVideoAd("AdColony Video Compelte", false); }
