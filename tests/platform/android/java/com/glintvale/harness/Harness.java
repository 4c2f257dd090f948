package com.glintvale.harness;

import com.glintvale.game.GlintvaleActivity;
import com.glintvale.game.GlintvaleRenderer;

import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.Statement;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.stream.Stream;

/**
 * Drives libglintvale.so in a real JVM the way the activity and its renderer do: paths and locale,
 * a GL context and the surface callbacks, frames, touches, the back key, pause and resume, a lost
 * context; the stand-in activity records the host commands.
 *
 * <p>Usage: Harness first|returning|nohost LIBRARY PROBE RESOURCES DATA. "first" starts on a fresh
 * data folder and leaves a store a returning player has; "returning" launches again on it;
 * "nohost" runs a library whose host class does not exist.
 */
public final class Harness {
    private static final int WIDTH = 640, HEIGHT = 960;
    private static final int DOWN = 0, UP = 2;
    private static final int JNI_VERSION_1_4 = 0x00010004;
    // The longest a step may take to show what it waits for. Generous: the suite runs on a
    // loaded machine, and a step that has not got there by then has failed.
    private static final double LIMIT_SECONDS = 120;

    private final GlintvaleRenderer renderer = new GlintvaleRenderer();
    private int passed, failed;

    public static void main(String[] args) throws Exception {
        Harness harness = new Harness();
        System.load(args[1]);
        System.load(args[2]);
        // A folder name outside ASCII and outside the BMP, as a player's could be.
        String data = new File(args[4], "データ😀").getPath() + "/";
        switch (args[0]) {
            case "first" -> harness.firstLaunch(args[3], data);
            case "returning" -> harness.returningPlayer(args[3], data);
            case "nohost" -> harness.noHostClass(args[3], data);
            default -> throw new IllegalArgumentException(args[0]);
        }
        System.out.println(harness.passed + " passed, " + harness.failed + " failed");
        System.exit(harness.failed == 0 ? 0 : 1);
    }

    // --- the three runs -----------------------------------------------------------------------

    private void firstLaunch(String resources, String data) throws Exception {
        deleteTree(Path.of(data));
        check("JNI_OnLoad reports version 1.4", Probe.glueOnLoadVersion() == JNI_VERSION_1_4);
        check("the glue says its host shows banners, so lists keep their strip",
                Probe.hostShowsBanner());
        textsCrossBothWays();

        Probe.countForegroundPosts();
        launch(resources, data, "en_US", () -> Probe.touchable("messageBoxOk"));
        List<String> commands = commands();
        check("the first launch sends initAd first, of kind command: " + commands,
                !commands.isEmpty() && commands.get(0).equals("initAd") && allOfKindCommand());
        long app = Probe.gameApp();
        check("the game made its application object", app != 0);

        check("the start-up message box is shown", Probe.messageBoxes() == 1);
        tap("messageBoxOk", () -> Probe.messageBoxes() == 0);
        check("a touch on its OK closes it", Probe.messageBoxes() == 0);
        int before = received().size();
        GlintvaleActivity.nativeBackPressed();
        someFrames();
        check("the back key does nothing", received().size() == before);

        GlintvaleActivity.nativeOnPause();
        int stones = Probe.storeInt("totalStone");
        hostWrites(data + "glintvale.sqlite", 250);
        check("the game reads the stones the host credited", Probe.storeInt("totalStone") == stones + 250);
        check("and the flags the host set", Probe.storeInt("firstFlg") == 1);
        GlintvaleActivity.nativeOnResume();

        // The context is lost while the game lives: a new one, and the surface callbacks again.
        check("a new GL context", Probe.newGlContext(WIDTH, HEIGHT));
        renderer.onSurfaceCreated(null, null);
        renderer.onSurfaceChanged(null, WIDTH, HEIGHT);
        until("the view shows the game's picture again", Harness::viewMatchesCanvas);
        check("a second surface makes no new application object", Probe.gameApp() == app);
        check("nor launches again", commands().stream().filter("initAd"::equals).count() == 1);
        check("it posts event_come_to_foreground once", Probe.foregroundPosts() == 1);
        viewShowsTheCanvas("after the context was lost");
        GlintvaleActivity.nativeOnPause();
    }

    private void returningPlayer(String resources, String data) {
        launch(resources, data, "ja_JP", () -> Probe.touchable("btnStart"));
        List<String> commands = commands();
        // The home stage is built right after the advertising start; the icon advertisement
        // comes back after it (the build may send commands of its own).
        check("a returning player (the host's firstFlg) starts on the home stage: " + commands,
                commands.size() >= 3
                        && commands.subList(0, 2).equals(List.of("initAd", "gaView@index"))
                        && commands.indexOf("icon1Ad@1") > 1 && allOfKindCommand());
        tap("btnStart", () -> Probe.messageBoxes() == 1);
        check("the start button starts the first live and its hint", Probe.messageBoxes() == 1);
        tap("messageBoxOk", () -> Probe.messageBoxes() == 0 && Probe.touchable("btnTwitter"));
        String picture = data + "screenshot.jpg";
        tap("btnTwitter", () -> commands().stream().anyMatch(c -> c.startsWith("twitter@"))
                && new File(picture).isFile());
        String tweet = commands().stream().filter(c -> c.startsWith("twitter@")).reduce("", (a, b) -> b);
        check("the share button sends its tweet in Japanese: " + tweet,
                tweet.startsWith("twitter@") && tweet.contains("もも")
                        && tweet.endsWith("@" + picture + "@PHOTO@"));
        check("the picture path came back unchanged, and is the screenshot", new File(picture).isFile());
        int before = received().size();
        GlintvaleActivity.nativeBackPressed();
        someFrames();
        check("the back key does nothing", received().size() == before);
        until("the view shows the game's picture", Harness::viewMatchesCanvas);
        viewShowsTheCanvas("on the home stage");
        GlintvaleActivity.nativeOnPause();
    }

    private void noHostClass(String resources, String data) {
        deleteTree(Path.of(data));
        check("JNI_OnLoad reports version 1.4", Probe.glueOnLoadVersion() == JNI_VERSION_1_4);
        Probe.countForegroundPosts();
        launch(resources, data, "en_US", () -> Probe.touchable("messageBoxOk"));
        Probe.sendCommand("gaView@index");
        Probe.sendNulls();
        check("with no host class no command arrives", received().isEmpty());
        check("and the game runs", Probe.gameApp() != 0 && Probe.messageBoxes() == 1);
        tap("messageBoxOk", () -> Probe.messageBoxes() == 0);
        check("touches still work", Probe.messageBoxes() == 0);
        GlintvaleActivity.nativeOnPause();
        GlintvaleActivity.nativeOnResume();
        check("a new GL context", Probe.newGlContext(WIDTH, HEIGHT));
        renderer.onSurfaceCreated(null, null);
        renderer.onSurfaceChanged(null, WIDTH, HEIGHT);
        until("the view shows the game's picture again", Harness::viewMatchesCanvas);
        check("a second surface posts event_come_to_foreground", Probe.foregroundPosts() == 1);
        viewShowsTheCanvas("without a host");
    }

    // --- the steps ----------------------------------------------------------------------------

    // Texts cross as they are, Japanese and emoji too, in standard UTF-8 (JNI's own modified
    // UTF-8 would turn the emoji into six bytes and the NUL into two); null is the empty text.
    private void textsCrossBothWays() {
        for (String text : List.of("プロデューサーのゆい", "Yui 😀✨", "")) {
            check("Java → game keeps \"" + text + "\"",
                    Arrays.equals(Probe.gameBytes(text), text.getBytes(StandardCharsets.UTF_8)));
            Probe.sendCommand("line@" + text);
            check("game → Java keeps \"" + text + "\"", lastCommand().equals("line@" + text));
        }
        // Commands are C texts, so a NUL only ever goes from Java to the game.
        check("Java → game keeps a NUL as one byte",
                Arrays.equals(Probe.gameBytes("a\u0000b"), new byte[] {'a', 0, 'b'}));
        check("a lone surrogate becomes U+FFFD",
                Arrays.equals(Probe.gameBytes("\uD800x"), "\uFFFDx".getBytes(StandardCharsets.UTF_8)));
        check("a null Java text is the empty text", Probe.gameBytes(null).length == 0);
        Probe.sendNulls();
        String[] last = received().get(received().size() - 1);
        check("null command and kind reach the host as empty texts",
                last[0].isEmpty() && last[1].isEmpty());
        received().clear();
    }

    // The surface callbacks, then frames until the first screen is `ready`.
    private void launch(String resources, String data, String locale, BooleanSupplier ready) {
        GlintvaleActivity.nativeSetPaths(resources, data);
        GlintvaleActivity.nativeSetLocale(locale);
        check("a GLES2 context from Mesa's software EGL", Probe.newGlContext(WIDTH, HEIGHT));
        renderer.onSurfaceCreated(null, null);
        renderer.onSurfaceChanged(null, WIDTH, HEIGHT);
        until("the first screen is up", ready);
    }

    // The host's side of the shared store, as the Android README says: after the command
    // returned, from another thread, with a busy timeout, in one short transaction.
    private static void hostWrites(String store, int stones) throws Exception {
        Thread writer = new Thread(() -> {
            try (Connection db = DriverManager.getConnection("jdbc:sqlite:" + store)) {
                try (Statement s = db.createStatement()) {
                    s.execute("PRAGMA busy_timeout = 2000");
                }
                db.setAutoCommit(false);
                try (PreparedStatement credit = db.prepareStatement(
                        "INSERT INTO kv (key, kind, value) VALUES ('totalStone', 'int', ?)"
                                + " ON CONFLICT (key) DO UPDATE SET value = value + excluded.value"
                                + " WHERE kind = 'int'");
                        PreparedStatement set = db.prepareStatement(
                                "INSERT INTO kv (key, kind, value) VALUES (?, 'int', ?)"
                                        + " ON CONFLICT (key) DO UPDATE SET value = excluded.value"
                                        + " WHERE kind = 'int'")) {
                    credit.setInt(1, stones);
                    credit.executeUpdate();
                    // What a returning player has: the first run done, the first hint and
                    // bonus seen, and a visit today.
                    long now = System.currentTimeMillis() / 1000;
                    for (Object[] kv : new Object[][] {{"firstFlg", 1L}, {"howtoIndexFlg", 1L},
                            {"firstBonusFlg", 1L}, {"selectCharacter", 1L}, {"previousTime", now}}) {
                        set.setString(1, (String) kv[0]);
                        set.setLong(2, (Long) kv[1]);
                        set.executeUpdate();
                    }
                }
                db.commit();
            } catch (Exception e) {
                throw new IllegalStateException(e);
            }
        });
        writer.start();
        writer.join();
    }

    // Frames (one at least) until `condition` holds, however long each frame takes (the game
    // measures its own time between frames), failing `what` after LIMIT_SECONDS of wall time.
    private void until(String what, BooleanSupplier condition) {
        long end = System.nanoTime() + (long) (LIMIT_SECONDS * 1e9);
        do {
            if (System.nanoTime() > end) {
                check(what + " within " + LIMIT_SECONDS + " s", false);
                return;
            }
            renderer.onDrawFrame(null);
        } while (!condition.getAsBoolean());
    }

    // A few frames after a step that must change nothing: whatever it did shows by then.
    private void someFrames() {
        for (int i = 0; i < 10; ++i) renderer.onDrawFrame(null);
    }

    // A finger down and up on the centre of the visible node, then frames until `after` holds.
    private void tap(String name, BooleanSupplier after) {
        float[] at = Probe.centreOf(name);
        check("there is a visible " + name + " to touch", at != null);
        if (at == null) return;
        GlintvaleActivity.nativeTouch(DOWN, 0, at[0], at[1]);
        GlintvaleActivity.nativeTouch(UP, 0, at[0], at[1]);
        until("what a touch on " + name + " does", after);
    }

    // The view is the game's canvas, copied through GLES2 (no letter-box: same size).
    private void viewShowsTheCanvas(String when) {
        check("the view shows the game's picture " + when + " (largest difference "
                + largestDifference() + ")", viewMatchesCanvas());
    }

    private static boolean viewMatchesCanvas() {
        return largestDifference() <= 2 && canvasColours() >= 100;
    }

    private static int largestDifference() {
        byte[] view = Probe.viewPixels(), canvas = Probe.canvasPixels();
        int worst = view.length == canvas.length ? 0 : 255;
        for (int i = 0; worst < 255 && i < view.length; ++i) {
            if (i % 4 == 3) continue;  // the view has no alpha to speak of
            worst = Math.max(worst, Math.abs((view[i] & 0xff) - (canvas[i] & 0xff)));
        }
        return worst;
    }

    // Distinct colours of the canvas, up to 100: a drawn screen, not a fade's black.
    private static long canvasColours() {
        byte[] canvas = Probe.canvasPixels();
        return java.util.stream.IntStream.range(0, canvas.length / 4)
                .map(p -> ((canvas[4 * p] & 0xff) << 16) | ((canvas[4 * p + 1] & 0xff) << 8)
                        | (canvas[4 * p + 2] & 0xff))
                .distinct().limit(100).count();
    }

    // --- what arrived ---------------------------------------------------------------------------

    private static List<String[]> received() {
        return GlintvaleActivity.received;
    }

    private static List<String> commands() {
        List<String> commands = new ArrayList<>();
        for (String[] c : received()) commands.add(c[0]);
        return commands;
    }

    private static boolean allOfKindCommand() {
        return received().stream().allMatch(c -> c[1].equals("command"));
    }

    private static String lastCommand() {
        return received().isEmpty() ? "" : received().get(received().size() - 1)[0];
    }

    private void check(String what, boolean holds) {
        System.out.println((holds ? "ok " : "FAILED ") + what);
        if (holds) ++passed;
        else ++failed;
    }

    private static void deleteTree(Path root) {
        if (!Files.exists(root)) return;
        try (Stream<Path> paths = Files.walk(root)) {
            paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (java.io.IOException e) {
            throw new IllegalStateException(e);
        }
    }
}
