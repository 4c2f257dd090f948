package javax.microedition.khronos.opengles;

/** The harness's stand-in for Android's GL handle. */
public interface GL10 {}
