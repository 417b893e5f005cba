package com.quillory.test;

import static com.quillory.engine.EngineRenderer.*;
import static com.quillory.test.Rig.*;

import com.quillory.pibblo.AndroidJNI;
import java.util.Arrays;

/** One run of the game on a platform side that has every class and method. */
public final class CompleteSideTest {
    private static final String[] TITLE_CALLS = {
        "sendScreen Pibblo_new_main_screen", "showMore", "mainScreenTrue", "call_multilang 10"};

    public static void main(String[] arguments) throws InterruptedException {
        load(arguments);
        entriesWaitForTheLaunch();
        theSplashWaitsOutAPause();
        aNewSurfaceShowsTheSamePicture();
        touchesAndTheBackKeyReachTheGame();
        reportsAreHandedToTheRenderersThread();
        everyOperationFindsItsMethod(Rig::callEveryOperation);
        everyOperationFindsItsMethod(Rig::callEveryOperationFromNativeThread);
    }

    private static void entriesWaitForTheLaunch() {
        play(FRAME);
        touchPlayButton(BEGAN);
        renderer.nativeResize(WIDTH, HEIGHT);
        renderer.nativeBackKey();
        renderer.nativePause();
        renderer.nativeResume();
        AndroidJNI.ScaleMyView("100");
        expectCalls();

        createSurface();
        expectCalls("setTrackerWithTrackingId ..-\\d{8}-\\d", "call_multilang 10",
                    "mainScreenFalse", "hideMore");
        play(FRAME);
        expectLogged("No is", "100 View Scale");
    }

    private static void theSplashWaitsOutAPause() {
        renderer.nativePause();
        play(3);
        expectCalls();
        renderer.nativeResume();
        play(2);
        expectCalls(TITLE_CALLS);
    }

    private static void aNewSurfaceShowsTheSamePicture() {
        play(8);
        int[] before = pixels();
        expect(Arrays.stream(before).distinct().count() > 100, "the title on the surface");
        renderer.nativePause();
        createSurface();
        play(FRAME);
        expect(Arrays.equals(pixels(), before), "the same picture in the new context");
        renderer.nativeResume();
        expectCalls();
    }

    private static void touchesAndTheBackKeyReachTheGame() {
        renderer.nativeResize(0, 0);
        renderer.nativeTouches(BEGAN, null, null, null);
        renderer.nativeTouches(BEGAN, new int[3], new float[1], new float[0]);
        touchPlayButton(CANCELLED + 1);
        for (int phase : new int[] {BEGAN, MOVED, ENDED}) touchPlayButton(phase);
        play(3);
        expectCalls("(?s).*sendScreen Pibblo_level_screen.*");
        renderer.nativeBackKey();
        expectCalls(TITLE_CALLS);
    }

    private static void reportsAreHandedToTheRenderersThread() throws InterruptedException {
        takeLog();
        Thread other = new Thread(() -> {
            for (String percent : new String[] {null, "9".repeat(1_000_000), "-85"}) {
                AndroidJNI.ScaleMyView(percent);
            }
            AndroidJNI.isAdColonyAdAvailable();
            AndroidJNI.AdColonyVideoShown();
        });
        other.start();
        other.join();
        expect(takeLog().isEmpty(), "no work on the reporting thread");
        expectCalls();

        play(FRAME);
        expectLogged("0 View Scale", Integer.MAX_VALUE + " View Scale", "-85 View Scale");
        expectCalls("showMessageBox AdColony ad Available / AdColony ad Available",
                    "showMessageBox AdColony Video Compelte / AdColony Video Compelte");
    }

    private static void everyOperationFindsItsMethod(Runnable callThemAll) {
        callThemAll.run();
        expectCalls("showMore", "hideMore",
                    "mainScreenTrue", "multitouchon", "setTrackUncaughtExceptions true",
                    "mainScreenFalse", "multitouchoff", "setTrackUncaughtExceptions false",
                    "call_multilang -3", "showInterstitialAd", "getAd", "adshow", "getAd", "adhide",
                    "showAdColonyVideoAd", "getInstance",
                    "setDispatchInterval 120", "setTrackerWithTrackingId id",
                    "setCustomDimension 2 caf\u00e9", "sendScreen screen", "sendEvent category action label -7");
        expectLogged("GoogleAnalyticsJni: called", "device language 54");
    }

    // In pixels, y downward.
    private static void touchPlayButton(int phase) {
        renderer.nativeTouches(phase, new int[] {4},
                               new float[] {WIDTH * 0.5f}, new float[] {HEIGHT * 0.74f});
    }
}
