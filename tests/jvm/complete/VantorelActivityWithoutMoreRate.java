package com.quillory.engine;

import static com.quillory.test.Rig.record;

public final class VantorelActivityWithoutMoreRate {
    public static void showAdColonyVideoAd() { record(); }
}
