package com.quillory.test;

import com.quillory.engine.EngineRenderer;
import java.util.ArrayList;
import java.util.List;

/** Hosts the library as a platform side would, and keeps the calls that come out of it. */
public final class Rig {
    static final int WIDTH = 320;
    static final int HEIGHT = 200;
    static final double FRAME = 1.0 / 20;
    static final EngineRenderer renderer = new EngineRenderer();

    private static final List<String> calls = new ArrayList<>();

    static native String writableDirectory();
    /** Destroys any earlier context. */
    static native void newSurface(int width, int height);
    static native int[] pixels();
    static native String takeLog();
    static native void callEveryOperation();
    static native void callEveryOperationFromNativeThread();

    /** The arguments are the game's library, the rig's library and the assets. */
    static void load(String[] arguments) {
        System.load(arguments[0]);
        System.load(arguments[1]);
        renderer.nativeSetDirectories(arguments[2], writableDirectory());
    }

    static void createSurface() {
        newSurface(WIDTH, HEIGHT);
        renderer.nativeInit(WIDTH, HEIGHT);
    }

    static void play(double seconds) {
        for (long left = Math.round(seconds / FRAME); left > 0; --left) renderer.nativeFrame(FRAME);
    }

    /** Notes the calling method's name, and these arguments. */
    public static void record(Object... arguments) {
        StringBuilder call = new StringBuilder(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments) call.append(' ').append(argument);
        calls.add(call.toString());
    }

    /** Exactly these since the last look, in this order; each is a regular expression. */
    static void expectCalls(String... expected) {
        expect(String.join("\n", calls).matches(String.join("\n", expected)),
               "the calls " + List.of(expected) + ", not " + calls);
        calls.clear();
    }

    /** These lines, one right after the other, somewhere in the log since the last look. */
    static void expectLogged(String... lines) {
        String log = "\n" + takeLog();
        expect(log.contains("\n" + String.join("\n", lines) + "\n"), List.of(lines) + " in the log:" + log);
    }

    static void expect(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected " + what);
    }
}
