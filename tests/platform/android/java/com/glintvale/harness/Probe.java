package com.glintvale.harness;

/** What the harness sees of the game beside the entry points (libglintvale_probe.so). */
final class Probe {
    private Probe() {}

    static native int glueOnLoadVersion();

    static native boolean hostShowsBanner();

    static native boolean newGlContext(int width, int height);

    static native byte[] viewPixels();

    static native byte[] canvasPixels();

    static native long gameApp();

    static native void countForegroundPosts();

    static native int foregroundPosts();

    static native int storeInt(String key);

    static native void sendCommand(String command);

    static native void sendNulls();

    static native byte[] gameBytes(String text);

    static native float[] centreOf(String name);

    static native int messageBoxes();

    /** Whether a finger on the visible node would press it now (no fade, the button enabled). */
    static native boolean touchable(String name);
}
