// The road between the game and the platform side: promotion, ads, language, multi-touch and analytics.
// Calls out are fire-and-forget; a method that the platform side lacks is skipped.
#pragma once

#include <string>

class demoClass {
public:
    demoClass() = delete;

    static void QUVPromotion_ShowMoreButton();
    static void QUVPromotion_HideMoreButton();
    static void QUVPromotion_ShowHomeScreenPopup(bool show);
    static void My_LanguageCodeIs(int index);
    static void setMultiTouchOn(bool on);
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void ShowAdColonyAd();
    // As the platform side last reported it.
    static bool isAdcolonyAdAvailable();
    // Lets the platform side know of a back key that the game has no use for.
    static void getInstance();

    // This platform has nothing to do for these.
    static void LoadQUVPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void ShowAdmobBanner(bool /*show*/) {}
    static void Open_Share_Sheet() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static void isValidForAdColonyAd() {}
};

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackUncaughtExceptions(bool track);
    static void setDispatchInterval(int interval);
    static void setTrackerWithTrackingId(const std::string& id);
    static void setCustomDimension(int index, const std::string& value);
    static void sendScreen(const std::string& name);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          int value);
};

// What the platform side reports; for the main thread.
void noteBannerRoom(const std::string& percent);
void noteVideoAdAvailable();
void noteVideoAdShown();
