// The capture module's C interface (c_api/mox_capture.h) for Java, with JNA
// (Debian's libjna-java, /usr/share/java/jna.jar). Copy this file into the
// till. Structures, callbacks and the functions; size_t is Java's long,
// as on 64-bit Linux.
import com.sun.jna.Callback;
import com.sun.jna.Library;
import com.sun.jna.Memory;
import com.sun.jna.Native;
import com.sun.jna.Pointer;
import com.sun.jna.Structure;
import java.nio.charset.StandardCharsets;

public final class MoxCapture {
  public static final int OK = 0, E_ARGUMENT = 1, E_RESULT_BUFFER = 2, E_TOO_FEW_VALUES = 3, E_CONVERSION = 4,
      E_THREAD = 5, E_BUSY = 6, E_NO_APPLICATION = 7, E_HOST = 8, E_MODULE = 9, E_FAILED = 10, E_PROCESS = 11,
      E_STOPPED = 12;
  public static final int EMPTY = 0, NULL = 1, INTEGER = 2, REAL = 3, BOOLEAN = 4, TEXT = 5;
  // Positions in the till's list (the header's MOX_VALUE_ constants).
  public static final int VALUE_TITLE = 0, VALUE_TEF = 7, VALUE_BUSY_VALUE1 = 8, VALUE_BUSY_VALUE2 = 9,
      VALUE_TIMED_STATUS_DIALOGS = 10, VALUE_PINPAD = 11, VALUE_PINPAD_TEXT1 = 12, VALUE_PINPAD_TEXT2 = 13,
      VALUE_PINPAD_TEXT3 = 14, VALUE_PINPAD_TEXT4 = 15, VALUE_PINPAD_TEXT5 = 16, VALUE_COUNT = 17,
      VALUE_GROUPED_ENTRY = 17,  // optional: "S" shows the entry grouped
      VALUE_HIGH_CONTRAST = 18;  // optional, after 17: "S" draws the form in high contrast
  public static final int ERROR_CLASS_SIZE = 64, ERROR_MESSAGE_SIZE = 512, RESULT_MIN_SIZE = 17;
  public static final int RESULT_SIZE = 64; // at least MOX_RESULT_MIN_SIZE (17)

  @Structure.FieldOrder({"kind", "booleanValue", "integer", "real", "text"})
  public static class MoxValue extends Structure {
    public int kind;
    public int booleanValue;
    public long integer;
    public double real;
    public Pointer text; // UTF-8, from utf8()
  }

  @Structure.FieldOrder({"code", "className", "message"})
  public static class MoxError extends Structure {
    public int code;
    public byte[] className = new byte[ERROR_CLASS_SIZE];
    public byte[] message = new byte[ERROR_MESSAGE_SIZE];
  }

  // Each callback returns 0 when it did its work, anything else for an error
  // whose text it may write into message with fail().
  public interface Check extends Callback {
    int invoke(Pointer context, Pointer text, Pointer valid, Pointer message, long messageSize);
  }
  public interface BusyOn extends Callback {
    int invoke(Pointer context, Pointer text, int value1, int value2, Pointer message, long messageSize);
  }
  public interface BusyOff extends Callback {
    int invoke(Pointer context, Pointer message, long messageSize);
  }
  public interface PinpadRead extends Callback {
    int invoke(Pointer context, Pointer texts, int value, Pointer status, Pointer text, long textSize, Pointer message,
               long messageSize);
  }
  public interface FiscalReports extends Callback {
    int invoke(Pointer context, Pointer key, Pointer message, long messageSize);
  }

  // size is set to the structure's own size when it is registered.
  @Structure.FieldOrder({"size", "context", "cpfOk", "cnpjOk", "busyOn", "busyOff", "pinpadRead", "fiscalReports"})
  public static class MoxHost extends Structure {
    public int size;
    public Pointer context;
    public Check cpfOk;
    public Check cnpjOk;
    public BusyOn busyOn;
    public BusyOff busyOff;
    public PinpadRead pinpadRead;
    public FiscalReports fiscalReports;
  }

  public interface Lib extends Library {
    String mox_version();
    int mox_version_number();
    String mox_error_name(int code);
    void mox_stop();
    int mox_set_host(MoxHost host, MoxError error);
    int mox_cria_dados_ruvo(MoxValue values, long count, byte[] result, long resultSize, MoxError error);
    int mox_prepara_dados_ruvo(MoxError error);
    int mox_shutdown(MoxError error);
  }

  public static final class CaptureException extends Exception {
    public final int code;
    public final String className;
    public final String text;
    CaptureException(MoxError e) {
      super(e.code + " " + string(e.className) + ": " + string(e.message));
      code = e.code;
      className = string(e.className);
      text = string(e.message);
    }
  }

  private final Lib lib;
  private MoxHost host; // the callbacks live as long as they are registered

  // path: the library's file, or null for libmox_capture.so.7 on the loader's path.
  public MoxCapture(String path) {
    lib = Native.load(path != null ? path : "libmox_capture.so.7", Lib.class,
                      java.util.Map.of(Library.OPTION_STRING_ENCODING, "UTF-8"));
  }

  public String version() { return lib.mox_version(); }
  public int versionNumber() { return lib.mox_version_number(); }
  public String errorName(int code) { return lib.mox_error_name(code); }
  // Ends the running capture (MOX_E_STOPPED); any thread.
  public void stop() { lib.mox_stop(); }

  public void setHost(MoxHost newHost) throws CaptureException {
    MoxError error = new MoxError();
    newHost.size = newHost.size();
    if (lib.mox_set_host(newHost, error) != OK) throw new CaptureException(error);
    host = newHost;
  }

  // values: a MoxValue[] made by values(n); the identifier, or "" for none.
  public String capture(MoxValue[] values) throws CaptureException {
    for (MoxValue v : values) v.write();
    byte[] result = new byte[RESULT_SIZE];
    MoxError error = new MoxError();
    if (lib.mox_cria_dados_ruvo(values[0], values.length, result, result.length, error) != OK)
      throw new CaptureException(error);
    return string(result);
  }

  // Builds the form at the till's start-up, so that the first capture costs
  // what a later one does.
  public void prepare() throws CaptureException {
    MoxError error = new MoxError();
    if (lib.mox_prepara_dados_ruvo(error) != OK) throw new CaptureException(error);
  }

  public void shutdown() throws CaptureException {
    MoxError error = new MoxError();
    if (lib.mox_shutdown(error) != OK) throw new CaptureException(error);
  }

  // n values side by side in native memory, all empty.
  public static MoxValue[] values(int n) { return (MoxValue[]) new MoxValue().toArray(n); }

  public static void text(MoxValue v, String s) { v.kind = TEXT; v.text = utf8(s); }
  public static void integer(MoxValue v, long i) { v.kind = INTEGER; v.integer = i; }

  // A text in native memory, UTF-8 with its NUL; freed with the Memory.
  public static Memory utf8(String s) {
    byte[] bytes = s.getBytes(StandardCharsets.UTF_8);
    Memory m = new Memory(bytes.length + 1);
    m.write(0, bytes, 0, bytes.length);
    m.setByte(bytes.length, (byte) 0);
    return m;
  }

  // Writes s (cut to fit) and its NUL into a buffer of the module's.
  public static void write(Pointer buffer, long size, String s) {
    byte[] bytes = s.getBytes(StandardCharsets.UTF_8);
    int n = (int) Math.min(bytes.length, size - 1);
    buffer.write(0, bytes, 0, n);
    buffer.setByte(n, (byte) 0);
  }

  // A callback's failure: its message written, the error code returned.
  public static int fail(Pointer message, long size, String text) {
    write(message, size, text);
    return 1;
  }

  public static String string(Pointer p) { return p.getString(0, "UTF-8"); }

  static String string(byte[] bytes) {
    int n = 0;
    while (n < bytes.length && bytes[n] != 0) n++;
    return new String(bytes, 0, n, StandardCharsets.UTF_8);
  }
}
