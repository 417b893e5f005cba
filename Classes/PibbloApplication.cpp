/*
 * Sets up the globals that the screens share, then starts the splash scene and the banner. Launch
 * fits the design space to the window, fills the pinch hints and restores the language before it
 * opens that scene. Going to the background stops the frames and silences both volumes, so the way
 * back has to set each of them again.
 */
#include "Classes/PibbloApplication.h"

#include <algorithm>
#include <string_view>

#include "Classes/Bridge.h"
#include "Classes/Globals.h"
#include "Classes/Localisation.h"
#include "Classes/SplashScreen.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

constexpr float kMusicVolumeAtLaunch = 0.3f;
constexpr float kMusicVolumeOnReturn = 0.15f;

struct KnownDevice {
    Size frame;
    float ratio;
    const char* logged;
};

constexpr float kUsualRatio = 0.85f;
constexpr KnownDevice kKnownDevices[] = {
    {{600, 1024}, 0.82f, nullptr},
    {{540, 960}, 0.8f, "S4 MINI"},
    {{1080, 1776}, 0.82f, nullptr},
    {{1080, 1920}, 0.8f, "TEst1 Done GALXY S4"},
    {{720, 1280}, 0.8f, "TEst1 Done GALXY S4"},
    {{800, 1280}, 0.85f, "TEst1 Done GALXY S4"},
};

constexpr int kEnglishCodePosition = 13;
// The order is the result: getCurrentLanguageID returns a code's position, so a code inserted
// before "en" also moves kEnglishCodePosition. "fr" gives 19.
constexpr std::string_view kLanguageCodes[] = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da",  //
    "de", "el", "em", "en", "eo", "es", "et", "fa", "fi", "fr",  //
    "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko",  //
    "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px",  //
    "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th",  //
    "tr", "uk", "ur", "vi", "zh",
};

void adaptToScreen() {
    const Size frame = director().windowSize();
    logLine("SCREEN SIZE :: %f %f", frame.width, frame.height);

    // Width and height must both match exactly: 1080 by 1920 gives 0.8, while a frame that isn't
    // listed gets 0.85.
    const auto* device = std::ranges::find(kKnownDevices, frame, &KnownDevice::frame);
    const bool known = device != std::end(kKnownDevices);
    ScaleingRatio = known ? device->ratio : kUsualRatio;
    if (known && device->logged) logLine("%s", device->logged);

    My_ScreenSize = kDesignSize;
    director().setDesignSize(My_ScreenSize);
}

void oweEveryPinchHint() {
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        check_hint[picture] = picture;
        logLine("%d", picture);
    }
}

}  // namespace

// The cast is unchecked; it holds because initRenderer starts the director with a
// PibbloApplication.
PibbloApplication& PibbloApplication::shared() {
    return static_cast<PibbloApplication&>(director().application());
}

bool PibbloApplication::launch() {
    GoogleAnalytics::setTrackerWithTrackingId(PIBBLO_TRACKING_ID);
    adaptToScreen();
    oweEveryPinchHint();
    restoreLanguage();
    // Comes after restoreLanguage, so that the platform side hears the stored pick rather than the
    // default.
    demoClass::My_LanguageCodeIs(LanguageID);
    goTo<SplashScreen>();
    audio().setMusicVolume(kMusicVolumeAtLaunch);
    demoClass::Initialize_AdmobBanner();
    demoClass::ShowAdmobBanner(true);
    demoClass::LoadQUVPromotion();
    return true;
}

void PibbloApplication::enterBackground() {
    director().stopAnimation();
    audio().setEffectsPaused(true);
    audio().setMusicVolume(0);
    audio().setEffectsVolume(0);
}

void PibbloApplication::enterForeground() {
    director().startAnimation();
    audio().setEffectsPaused(false);
    audio().resumeMusic();
    audio().setEffectsVolume(1);
    // With sound_on false the music resumes but stays at the zero volume that enterBackground set;
    // effects come back either way.
    if (sound_on) audio().setMusicVolume(kMusicVolumeOnReturn);
}

int PibbloApplication::getCurrentLanguageID() {
    const auto* code = std::ranges::find(kLanguageCodes, deviceLanguageCode());
    return code == std::end(kLanguageCodes) ? kEnglishCodePosition : static_cast<int>(code - kLanguageCodes);
}

void PibbloApplication::ShowFullScreenAd() {
    services().platform->call({kEngineActivity, "showInterstitialAd", "()V"}, {});
}
