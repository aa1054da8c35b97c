// A till in Java: captures once on the form and once through its own PIN
// pad, then shows the error one bad value gets. The library: the property
// mox.library, else MOX_CAPTURE_LIBRARY, else the build tree's when this
// class was built there (build/default/examples/java), else
// libmox_capture.so.7 on the loader's path.
import com.sun.jna.Pointer;
import java.io.File;

public final class Capture {
  // The VALUE_COUNT values a till passes: title, the PIN-pad switches, the
  // busy indicator's integers, the status dialogs' timeout switch and the
  // PIN pad's five texts; the rest unused.
  static MoxCapture.MoxValue[] values(boolean pinpad) {
    MoxCapture.MoxValue[] v = MoxCapture.values(MoxCapture.VALUE_COUNT);
    for (MoxCapture.MoxValue value : v) MoxCapture.text(value, "");
    MoxCapture.text(v[MoxCapture.VALUE_TITLE], "Identificação do cliente");
    MoxCapture.text(v[MoxCapture.VALUE_TEF], pinpad ? "S" : "N");
    MoxCapture.integer(v[MoxCapture.VALUE_BUSY_VALUE1], 0);
    MoxCapture.integer(v[MoxCapture.VALUE_BUSY_VALUE2], 0);
    MoxCapture.integer(v[MoxCapture.VALUE_TIMED_STATUS_DIALOGS], 0);
    MoxCapture.text(v[MoxCapture.VALUE_PINPAD], pinpad ? "T" : "F");
    return v;
  }

  static boolean capture(MoxCapture module, String what, MoxCapture.MoxValue[] values) {
    try {
      System.out.println(what + ": " + module.capture(values));
      return true;
    } catch (MoxCapture.CaptureException e) {
      System.out.println(what + ": error " + e.code + " " + e.className + ": " + e.text);
      return false;
    }
  }

  public static void main(String[] args) throws Exception {
    String path = System.getProperty("mox.library", System.getenv("MOX_CAPTURE_LIBRARY"));
    if (path == null) {
      File classes = new File(Capture.class.getProtectionDomain().getCodeSource().getLocation().toURI());
      File built = new File(classes, "../../lib/libmox_capture.so.7");
      if (built.exists()) path = built.getCanonicalPath();
    }
    MoxCapture module = new MoxCapture(path);
    System.out.println("module " + module.version());

    MoxCapture.MoxHost host = new MoxCapture.MoxHost();
    host.busyOn = (Pointer c, Pointer text, int a, int b, Pointer m, long n) -> {
      System.err.println("busy on: " + MoxCapture.string(text) + "|" + a + "|" + b);
      return 0;
    };
    host.busyOff = (Pointer c, Pointer m, long n) -> {
      System.err.println("busy off");
      return 0;
    };
    host.pinpadRead = (Pointer c, Pointer texts, int value, Pointer status, Pointer text, long size, Pointer m,
                       long n) -> {
      status.setInt(0, 0);
      MoxCapture.write(text, size, "52998224725");
      return 0;
    };
    module.setHost(host);
    try {
      module.prepare(); // at start-up: the first customer waits no longer than the next
    } catch (MoxCapture.CaptureException e) {
      System.out.println("prepare: error " + e.getMessage()); // the capture then builds the form, or says why not
    }

    boolean ok = capture(module, "form", values(false));
    ok &= capture(module, "pinpad", values(true));
    MoxCapture.MoxValue[] bad = values(false);
    MoxCapture.text(bad[0], "Identificação \u0100"); // a letter Windows-1252 lacks
    ok &= !capture(module, "bad value", bad);
    module.shutdown();
    System.exit(ok ? 0 : 1);
  }
}
