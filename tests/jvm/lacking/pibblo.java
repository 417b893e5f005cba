package com.quillory.pibblo;

import static com.quillory.test.Rig.record;

/** An activity where most methods are missing and the others misbehave. */
public final class pibblo {
    private static boolean hasBanner;

    public static pibblo hideMore() { record(); throw new IllegalStateException(); }
    public static void call_multilang(String index) { record(index); throw new IllegalStateException(); }
    /** The bridge asks for one that returns the activity. */
    public static void mainScreenTrue() { record(); }

    /** First an instance, which lacks adshow, then none to call adhide on. */
    public static pibblo getAd() {
        record();
        hasBanner = !hasBanner;
        return hasBanner ? new pibblo() : null;
    }

    public void adhide() { record(); }
}
