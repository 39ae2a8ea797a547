package velmora;

import java.util.ArrayList;
import java.util.List;

/** The app's activity as the native library sees it: screen recording, recorded for tests. */
public final class AppActivity {
    private static final List<String> calls = new ArrayList<>();

    private AppActivity() {}

    public static void nativeStartRecording() { calls.add("nativeStartRecording()"); }

    public static void nativeStopRecording() { calls.add("nativeStopRecording()"); }

    public static String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }
}
