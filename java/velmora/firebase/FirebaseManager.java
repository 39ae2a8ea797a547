package velmora.firebase;

import java.util.ArrayList;
import java.util.List;

/**
 * The app's online bridge as the native library sees it, for tests that host a JVM: every static
 * method the library calls records its name and arguments, and the four native callbacks are the
 * library's own exported functions. Loading the class loads the library named by the system
 * property "trix.library", the way the app does at start-up.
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

    /** Sends a leaderboard answer from Java, through a list class other than ArrayList. */
    public static void sendTopScores(velmora.Game[] rows) {
        nativeTopScoresCallback(java.util.Arrays.asList(rows));
    }
}
