package com.glintvale.game;

import java.util.ArrayList;
import java.util.List;

/**
 * The harness's stand-in for the game's activity: the same native entry points, and the host's
 * nativeCommand, which records every command that arrives with its kind.
 */
public class GlintvaleActivity {
    public static final List<String[]> received = new ArrayList<>();

    public static void nativeCommand(String command, String kind) {
        received.add(new String[] {command, kind});
    }

    public static native void nativeSetPaths(String resourceDir, String writableDir);

    public static native void nativeSetLocale(String locale);

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native void nativeTouch(int phase, int id, float x, float y);

    public static native void nativeBackPressed();
}
