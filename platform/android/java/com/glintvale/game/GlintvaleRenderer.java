package com.glintvale.game;

import android.opengl.GLSurfaceView;

import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * Drives the game on the view's GL thread, which is the game's main thread: a new GL context
 * initialises the surface (launching the game the first time), then every frame ticks and draws.
 */
public class GlintvaleRenderer implements GLSurfaceView.Renderer {
    private boolean contextIsNew;

    @Override
    public void onSurfaceCreated(GL10 unused, EGLConfig config) {
        // The size comes with onSurfaceChanged, which always follows.
        contextIsNew = true;
    }

    @Override
    public void onSurfaceChanged(GL10 unused, int width, int height) {
        if (contextIsNew) {
            contextIsNew = false;
            nativeInit(width, height);
        } else {
            nativeResize(width, height);
        }
    }

    @Override
    public void onDrawFrame(GL10 unused) {
        nativeRender();
    }

    static native void nativeInit(int width, int height);

    static native void nativeResize(int width, int height);

    static native void nativeRender();
}
