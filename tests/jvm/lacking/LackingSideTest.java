package com.quillory.test;

import static com.quillory.test.Rig.*;

/** The game goes on where classes and methods are missing or throw, and leaves no exception pending. */
public final class LackingSideTest {
    private static final String NO_METHOD = "GoogleAnalyticsJni: Failed to find static method of ";

    public static void main(String[] arguments) {
        load(arguments);
        createSurface();
        expectCalls("call_multilang 10", "hideMore");
        expectLogged(NO_METHOD + "setTrackerWithTrackingId");

        play(3);
        expectCalls("call_multilang 10");
        expectLogged("GoogleAnalyticsJni: called", NO_METHOD + "sendScreen");

        // Only analytics writes of what it misses.
        callEveryOperation();
        expectCalls("hideMore", "call_multilang -3", "getAd", "getAd");
        expectLogged(NO_METHOD + "setTrackUncaughtExceptions", NO_METHOD + "setTrackUncaughtExceptions",
                     NO_METHOD + "setDispatchInterval", NO_METHOD + "setTrackerWithTrackingId",
                     NO_METHOD + "setCustomDimension", "GoogleAnalyticsJni: called", NO_METHOD + "sendScreen",
                     NO_METHOD + "sendEvent", "device language 13");
    }
}
