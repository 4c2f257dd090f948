package javax.microedition.khronos.egl;

/** The harness's stand-in for Android's EGL configuration handle. */
public abstract class EGLConfig {}
