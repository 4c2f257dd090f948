package com.glintvale.game;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.net.Uri;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.util.Log;
import android.view.MotionEvent;
import android.view.View;

import org.libsdl.app.SDL;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.Locale;

/**
 * The host's main class: the game's one activity and the receiver of its host commands. Every
 * game event is queued to the view's GL thread, where the game lives.
 */
public class GlintvaleActivity extends Activity {
    private static final String TAG = "Glintvale";
    // The resource tree (hd/, fonts/, ja.lproj/ …) sits under this folder of the APK's assets and
    // is unpacked into the files directory, since the game reads plain files.
    private static final String RESOURCE_ASSETS = "Resources";
    private static final String STAMP = ".unpacked";

    private static final int TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, TOUCH_CANCEL = 3;

    // The activity on screen; host commands that need one (opening pages) use it.
    private static volatile GlintvaleActivity current;

    private GLSurfaceView view;

    static {
        System.loadLibrary("SDL2");
        System.loadLibrary("SDL2_image");
        System.loadLibrary("SDL2_ttf");
        System.loadLibrary("SDL2_mixer");
        System.loadLibrary("glintvale");
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        // SDL's Java side serves its audio and file calls without SDL's own activity.
        SDL.setupJNI();
        SDL.initialize();
        SDL.setContext(this);

        File resources = new File(getFilesDir(), "resources");
        try {
            unpackResources(resources);
        } catch (IOException e) {
            Log.e(TAG, "the resources could not be unpacked into " + resources, e);
        }
        nativeSetPaths(resources.getAbsolutePath(), getFilesDir().getAbsolutePath());
        nativeSetLocale(Locale.getDefault().toString());

        view = new GLSurfaceView(this);
        view.setEGLContextClientVersion(2);
        // Keeps the context (and skips rebuilding it) across pauses where the device allows.
        view.setPreserveEGLContextOnPause(true);
        view.setRenderer(new GlintvaleRenderer());
        view.setOnTouchListener(this::onTouch);
        setContentView(view);
        current = this;
    }

    @Override
    protected void onPause() {
        // Queued before the view pauses, so the game hears of it first.
        view.queueEvent(GlintvaleActivity::nativeOnPause);
        view.onPause();
        super.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        current = this;
        view.onResume();
        view.queueEvent(GlintvaleActivity::nativeOnResume);
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        super.onDestroy();
    }

    // The game's screens ignore the back key, and the activity stays open.
    @Override
    public void onBackPressed() {
        view.queueEvent(GlintvaleActivity::nativeBackPressed);
    }

    private boolean onTouch(View unused, MotionEvent event) {
        switch (event.getActionMasked()) {
            case MotionEvent.ACTION_DOWN:
            case MotionEvent.ACTION_POINTER_DOWN:
                queueTouch(TOUCH_DOWN, event, event.getActionIndex());
                return true;
            case MotionEvent.ACTION_UP:
            case MotionEvent.ACTION_POINTER_UP:
                queueTouch(TOUCH_UP, event, event.getActionIndex());
                return true;
            case MotionEvent.ACTION_MOVE:
                for (int i = 0; i < event.getPointerCount(); ++i) queueTouch(TOUCH_MOVE, event, i);
                return true;
            case MotionEvent.ACTION_CANCEL:
                for (int i = 0; i < event.getPointerCount(); ++i) queueTouch(TOUCH_CANCEL, event, i);
                return true;
            default:
                return false;
        }
    }

    private void queueTouch(int phase, MotionEvent event, int index) {
        int id = event.getPointerId(index);
        float x = event.getX(index), y = event.getY(index);
        view.queueEvent(() -> nativeTouch(phase, id, x, y));
    }

    // --- the resource tree ----------------------------------------------------------------

    // Unpacks once per install or update of the app; the stamp is written last, so an
    // interrupted unpack is redone.
    private void unpackResources(File target) throws IOException {
        String version;
        try {
            version = Long.toString(
                    getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime);
        } catch (PackageManager.NameNotFoundException e) {
            throw new IOException(e);
        }
        File stamp = new File(target, STAMP);
        if (version.equals(readText(stamp))) return;
        deleteTree(target);
        copyAssets(getAssets(), RESOURCE_ASSETS, target);
        try (OutputStream out = new FileOutputStream(stamp)) {
            out.write(version.getBytes(StandardCharsets.UTF_8));
        }
    }

    private static void copyAssets(AssetManager assets, String path, File target)
            throws IOException {
        String[] children = assets.list(path);
        if (children != null && children.length > 0) {
            if (!target.isDirectory() && !target.mkdirs()) {
                throw new IOException("cannot make " + target);
            }
            for (String child : children) {
                copyAssets(assets, path + "/" + child, new File(target, child));
            }
            return;
        }
        try (InputStream in = assets.open(path);
                OutputStream out = new FileOutputStream(target)) {
            byte[] buffer = new byte[64 * 1024];
            for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
        }
    }

    private static String readText(File file) {
        if (!file.isFile()) return null;
        try (InputStream in = new FileInputStream(file)) {
            byte[] bytes = new byte[(int) file.length()];
            int read = in.read(bytes);
            return new String(bytes, 0, Math.max(read, 0), StandardCharsets.UTF_8);
        } catch (IOException e) {
            return null;
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) deleteTree(child);
        }
        if (file.exists() && !file.delete()) Log.w(TAG, "could not delete " + file);
    }

    // --- host commands ----------------------------------------------------------------------

    /**
     * Called by the game, synchronously on its GL thread, with one command: fields separated by
     * "@", the first naming the operation. Fields are not escaped, so a free text field is the one
     * that takes whatever "@" remain.
     */
    public static void nativeCommand(String command, String kind) {
        int at = command.indexOf('@');
        String name = at < 0 ? command : command.substring(0, at);
        String rest = at < 0 ? "" : command.substring(at + 1);
        try {
            dispatch(name, rest);
        } catch (RuntimeException e) {
            Log.w(TAG, "malformed host command (" + kind + "): " + command, e);
        }
    }

    private static void dispatch(String name, String rest) {
        String[] f;
        switch (name) {
            case "initAd":
                initAdvertising();
                break;
            case "admobAd":
                showBanner("1".equals(rest));
                break;
            case "icon1Ad":
                showIconAd("1".equals(rest));
                break;
            case "cpi2Ad":
            case "cpi3Ad":
                openInstallOfferWall(name);
                break;
            case "reword1Ad":
                openRewardOfferWall();
                break;
            case "checkReword1Point":
            case "checkPoint":
            case "checkContactPoint":
                creditOfferStones(name);
                break;
            case "gaView":
                reportScreenView(rest);
                break;
            case "setAchievement":
                f = fields(rest, 3);
                reportAchievement(f[0], Integer.parseInt(f[1]), "show".equals(f[2]));
                break;
            case "setLeaderboard":
                f = fields(rest, 2);
                reportScore(f[0], Long.parseLong(f[1]));
                break;
            case "getAchievement":
                showAchievements();
                break;
            case "getLeaderboard":
                showLeaderboards();
                break;
            case "startNotification":
                f = rest.split("@", 2);
                scheduleNotification(Long.parseLong(f[0]), f[1]);
                break;
            case "stopNotification":
                cancelNotification(rest);
                break;
            case "twitter":
                f = textThenFields(rest, 3);
                shareOnTwitter(f[0], f[1], f[2]);
                break;
            case "facebook":
                f = textThenFields(rest, 2);
                shareOnFacebook(f[0], f[1], f[2]);
                break;
            case "line":
                shareOnLine(rest);
                break;
            case "savePhoto":
                savePhotoToGallery(rest);
                break;
            case "url":
                openPage(rest);
                break;
            case "fandq":
                f = rest.split("@", 3);
                openSupport(f[0], f[1], f[2]);
                break;
            default:
                Log.w(TAG, "unknown host command: " + name + "@" + rest);
        }
    }

    // Exactly `count` fields; anything else is malformed.
    private static String[] fields(String rest, int count) {
        String[] f = rest.split("@", -1);
        if (f.length != count) throw new IllegalArgumentException(count + " fields expected");
        return f;
    }

    // A leading free text, then `count` fields taken from the end: {text, fields…}.
    private static String[] textThenFields(String rest, int count) {
        String[] f = new String[count + 1];
        int end = rest.length();
        for (int i = count; i >= 1; --i) {
            int at = end > 0 ? rest.lastIndexOf('@', end - 1) : -1;
            if (at < 0) throw new IllegalArgumentException(count + " fields after the text expected");
            f[i] = rest.substring(at + 1, end);
            end = at;
        }
        f[0] = rest.substring(0, end);
        return f;
    }

    // Each operation only logs until its platform service is wired in; the game never waits
    // for or checks the outcome.

    private static void initAdvertising() {
        Log.i(TAG, "advertising: initialise");
    }

    private static void showBanner(boolean show) {
        Log.i(TAG, "advertising: banner " + (show ? "shown" : "hidden"));
    }

    private static void showIconAd(boolean show) {
        Log.i(TAG, "advertising: icon " + (show ? "shown" : "hidden"));
    }

    private static void openInstallOfferWall(String wall) {
        Log.i(TAG, "advertising: install-offer wall " + wall);
    }

    private static void openRewardOfferWall() {
        Log.i(TAG, "advertising: reward offer wall");
    }

    // Stones are credited by raising "totalStone" in the shared store (see README.md), never
    // from inside this call: the game may hold the store's write lock right now.
    private static void creditOfferStones(String source) {
        Log.i(TAG, "offers: credit stones from " + source);
    }

    private static void reportScreenView(String screen) {
        Log.i(TAG, "analytics: screen " + screen);
    }

    private static void reportAchievement(String id, int percent, boolean showBanner) {
        Log.i(TAG, "achievement " + id + " " + percent + "%" + (showBanner ? " (banner)" : ""));
    }

    private static void reportScore(String board, long value) {
        Log.i(TAG, "leaderboard " + board + " = " + value);
    }

    private static void showAchievements() {
        Log.i(TAG, "game services: achievements view");
    }

    private static void showLeaderboards() {
        Log.i(TAG, "game services: leaderboards view");
    }

    private static void scheduleNotification(long delaySeconds, String text) {
        Log.i(TAG, "notification in " + delaySeconds + " s: " + text);
    }

    private static void cancelNotification(String text) {
        Log.i(TAG, "notification cancelled: " + text);
    }

    private static void shareOnTwitter(String text, String picture, String kind) {
        Log.i(TAG, "twitter (" + kind + "): " + text + (picture.isEmpty() ? "" : " + " + picture));
    }

    private static void shareOnFacebook(String text, String picture, String link) {
        Log.i(TAG, "facebook: " + text + " " + link + (picture.isEmpty() ? "" : " + " + picture));
    }

    private static void shareOnLine(String text) {
        Log.i(TAG, "line: " + text);
    }

    private static void savePhotoToGallery(String resource) {
        Log.i(TAG, "gallery: save " + resource);
    }

    private static void openSupport(String faqPage, String subject, String body) {
        Log.i(TAG, "support: " + faqPage + " mail \"" + subject + "\"");
    }

    // Web pages only, so a command can never start some other kind of activity.
    private static void openPage(String url) {
        Log.i(TAG, "open page: " + url);
        Uri page = Uri.parse(url);
        if (!"http".equals(page.getScheme()) && !"https".equals(page.getScheme())) {
            Log.w(TAG, "not a web page address, not opened: " + url);
            return;
        }
        GlintvaleActivity activity = current;
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            try {
                activity.startActivity(new Intent(Intent.ACTION_VIEW, page));
            } catch (ActivityNotFoundException e) {
                Log.w(TAG, "no browser for " + url);
            }
        });
    }

    static native void nativeSetPaths(String resourceDir, String writableDir);

    static native void nativeSetLocale(String locale);

    static native void nativeOnPause();

    static native void nativeOnResume();

    static native void nativeTouch(int phase, int id, float x, float y);

    static native void nativeBackPressed();
}
