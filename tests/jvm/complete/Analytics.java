package com.quillory.engine;

import static com.quillory.test.Rig.record;

public final class Analytics {
    public static void setTrackUncaughtExceptions(boolean track) { record(track); }
    public static void setDispatchInterval(int interval) { record(interval); }
    public static void setTrackerWithTrackingId(String id) { record(id); }
    public static void setCustomDimension(int index, String value) { record(index, value); }
    public static void sendScreen(String name) { record(name); }

    public static void sendEvent(String category, String action, String label, int value) {
        record(category, action, label, value);
    }
}
