package velmora.firebase;

import java.util.ArrayList;
import java.util.List;

/**
 * The app's online bridge as the native library sees it, for tests that host a JVM: every static
 * method the library calls records its name and arguments, and the four native callbacks are the
 * library's own exported functions. Loading the class loads the library named by the system
 * property "trix.library", the way the app does at start-up.
 *
 * <p>What the app's Java side must send, on the main thread:
 *
 * <ul>
 *   <li>At start, when a user is still signed in: {@code nativeLoginCallback(id, name, photoUrl)},
 *       then {@code nativeSetDataCallback(win, lose, streak, points, lastSeen)} with that user's
 *       stored record (zeros for a player who has none yet), in that order; {@code
 *       nativeFailCallback(code)} in place of the record when it cannot be read. Nothing when nobody
 *       is signed in. See {@link #reportSignedInUser}.
 *   <li>After {@code nativeLoginFacebook()} or {@code nativeLoginGoogle()}: the same two answers, or
 *       {@code nativeFailCallback(code)} when the sign-in fails.
 * </ul>
 *
 * <p>Until the record has arrived the library starts no ranked game: the game takes its stake from
 * the stored points and its result replaces the stored record, so it must build on that record. A
 * user id must be non-empty and well-formed UTF-16 (no unpaired surrogate), without control
 * characters, and short (up to 200 letters, digits, '-' or '_'; each other character counts as its
 * UTF-8 bytes times three); any other id is refused like a failed sign-in.
 */
public final class FirebaseManager {
    private static final List<String> calls = new ArrayList<>();

    static {
        String library = System.getProperty("trix.library");
        if (library != null) {
            System.load(library);
        }
    }

    private FirebaseManager() {}

    public static void nativeLoginFacebook() { calls.add("nativeLoginFacebook()"); }

    public static void nativeLoginGoogle() { calls.add("nativeLoginGoogle()"); }

    public static void nativeLogOut() { calls.add("nativeLogOut()"); }

    public static void nativeSaveScore(String id, int win, int lose, int streak, int points) {
        calls.add("nativeSaveScore(" + id + ", " + win + ", " + lose + ", " + streak + ", " + points + ")");
    }

    public static void nativeGetTopScores() { calls.add("nativeGetTopScores()"); }

    public static void nativeShowAds() { calls.add("nativeShowAds()"); }

    /** A method that fails, to show that a Java exception does not escape into the library. */
    public static void nativeThrowing() {
        calls.add("nativeThrowing()");
        throw new IllegalStateException("the Java side failed");
    }

    /** Every call recorded since the last time, one per line, and forgets them. */
    public static String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static native void nativeLoginCallback(String id, String name, String photoUrl);

    public static native void nativeSetDataCallback(int win, int lose, int streak, int points, String lastSeen);

    public static native void nativeFailCallback(int code);

    public static native void nativeTopScoresCallback(List<?> list);

    /** What the app's Java side sends at start for a user still signed in: the sign-in, then the record. */
    public static void reportSignedInUser(
            String id, String name, String photoUrl, int win, int lose, int streak, int points, String lastSeen) {
        nativeLoginCallback(id, name, photoUrl);
        nativeSetDataCallback(win, lose, streak, points, lastSeen);
    }

    /** Sends a leaderboard answer from Java, through a list class other than ArrayList. */
    public static void sendTopScores(velmora.Game[] rows) {
        nativeTopScoresCallback(java.util.Arrays.asList(rows));
    }
}
