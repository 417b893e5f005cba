package com.quillory.engine;

import static com.quillory.test.Rig.record;

public final class EngineSurfaceView {
    public static void multitouchon() { record(); }
    public static void multitouchoff() { record(); }
}
