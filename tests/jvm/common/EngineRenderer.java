package com.quillory.engine;

/** The entries that drive the engine. All are for the thread where the GL context is current. */
public final class EngineRenderer {
    public static final int BEGAN = 0;
    public static final int MOVED = 1;
    public static final int ENDED = 2;
    public static final int CANCELLED = 3;

    public native void nativeSetDirectories(String assets, String writable);
    public native void nativeInit(int width, int height);
    public native void nativeResize(int width, int height);
    public native void nativeFrame(double seconds);
    public native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);
    public native void nativeBackKey();
    public native void nativePause();
    public native void nativeResume();
}
