package com.quillory.pibblo;

import static com.quillory.test.Rig.record;

/** The product's activity: promotion, banner and language. */
public final class pibblo {
    private static final pibblo instance = new pibblo();

    public static pibblo showMore() { record(); return instance; }
    public static pibblo hideMore() { record(); return instance; }
    public static pibblo mainScreenTrue() { record(); return instance; }
    public static pibblo mainScreenFalse() { record(); return instance; }
    public static pibblo getAd() { record(); return instance; }
    public static pibblo getInstance() { record(); return instance; }
    public static void call_multilang(String index) { record(index); }

    public void adshow() { record(); }
    public void adhide() { record(); }
}
