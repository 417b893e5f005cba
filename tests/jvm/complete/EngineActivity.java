package com.quillory.engine;

import static com.quillory.test.Rig.record;

public final class EngineActivity {
    public static void showInterstitialAd() { record(); }
    public static void showMessageBox(String title, String text) { record(title, "/", text); }
    public static String deviceLanguage() { return "zh"; }
}
