package velmora;

import java.util.ArrayList;
import java.util.List;

/**
 * The app's activity as the native library sees it, for tests that host a JVM: screen recording,
 * recorded, and the app's lifecycle, which the activity drives through the library's native
 * methods. Loading the class loads the library named by the system property "trix.library".
 */
public final class AppActivity {
    private static final List<String> calls = new ArrayList<>();

    static {
        String library = System.getProperty("trix.library");
        if (library != null) {
            System.load(library);
        }
    }

    private AppActivity() {}

    public static void nativeStartRecording() { calls.add("nativeStartRecording()"); }

    public static void nativeStopRecording() { calls.add("nativeStopRecording()"); }

    public static String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** Starts the app on a surface of width x height pixels; offscreen draws it hidden, in software. */
    public static native boolean nativeStart(int width, int height, boolean offscreen);

    /** Runs one frame of the given seconds. */
    public static native void nativeStepFrame(float seconds);

    /** A finger at (x, y) in the surface's pixels, origin top left: 0 down, 1 moved, 2 up. */
    public static native void nativeTouch(int action, float x, float y);

    public static native void nativeBackKey();

    public static native void nativePause();

    public static native void nativeResume();

    public static native void nativeStop();
}
