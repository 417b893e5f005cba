package com.quillory.pibblo;

/** The platform side's reports to the game, from any thread. */
public final class AndroidJNI {
    public static native void ScaleMyView(String percent);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
}
