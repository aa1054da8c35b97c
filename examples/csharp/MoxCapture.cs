// The capture module's C interface (c_api/mox_capture.h) for C#, with
// DllImport (Mono, or .NET on Linux). Copy this file into the till. Mono
// finds the library on the loader's path, or where a dllmap in the
// program's .exe.config points.
using System;
using System.Runtime.InteropServices;
using System.Text;

public static class MoxCapture {
  public const int OK = 0, E_ARGUMENT = 1, E_RESULT_BUFFER = 2, E_TOO_FEW_VALUES = 3, E_CONVERSION = 4,
                   E_THREAD = 5, E_BUSY = 6, E_NO_APPLICATION = 7, E_HOST = 8, E_MODULE = 9, E_FAILED = 10,
                   E_PROCESS = 11, E_STOPPED = 12;
  public const int EMPTY = 0, NULL = 1, INTEGER = 2, REAL = 3, BOOLEAN = 4, TEXT = 5;
  // Positions in the till's list (the header's MOX_VALUE_ constants).
  public const int VALUE_TITLE = 0, VALUE_TEF = 7, VALUE_BUSY_VALUE1 = 8, VALUE_BUSY_VALUE2 = 9,
                   VALUE_TIMED_STATUS_DIALOGS = 10, VALUE_PINPAD = 11, VALUE_PINPAD_TEXT1 = 12,
                   VALUE_PINPAD_TEXT2 = 13, VALUE_PINPAD_TEXT3 = 14, VALUE_PINPAD_TEXT4 = 15,
                   VALUE_PINPAD_TEXT5 = 16, VALUE_COUNT = 17,
                   VALUE_GROUPED_ENTRY = 17,  // optional: "S" shows the entry grouped
                   VALUE_HIGH_CONTRAST = 18;  // optional, after 17: "S" draws the form in high contrast
  public const int ERROR_CLASS_SIZE = 64, ERROR_MESSAGE_SIZE = 512, RESULT_MIN_SIZE = 17;
  public const int RESULT_SIZE = 64;  // at least MOX_RESULT_MIN_SIZE (17)
#if WINDOWS
  const string Library = "mox_capture";  // mox_capture.dll, beside the till's .exe
#else
  const string Library = "libmox_capture.so.7";
#endif

  [StructLayout(LayoutKind.Sequential)]
  public struct MoxValue {
    public int Kind;
    public int Boolean;
    public long Integer;
    public double Real;
    public IntPtr Text;  // UTF-8, from Utf8(); freed with Free()
  }

  [StructLayout(LayoutKind.Sequential)]
  public struct MoxError {
    public int Code;
    [MarshalAs(UnmanagedType.ByValArray, SizeConst = ERROR_CLASS_SIZE)] public byte[] ClassName;
    [MarshalAs(UnmanagedType.ByValArray, SizeConst = ERROR_MESSAGE_SIZE)] public byte[] Message;
  }

  // Each callback returns 0 when it did its work, anything else for an error
  // whose text it may write into message with Fail().
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
  public delegate int Check(IntPtr context, IntPtr text, out int valid, IntPtr message, UIntPtr messageSize);
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
  public delegate int BusyOn(IntPtr context, IntPtr text, int value1, int value2, IntPtr message, UIntPtr messageSize);
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
  public delegate int BusyOff(IntPtr context, IntPtr message, UIntPtr messageSize);
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
  public delegate int PinpadRead(IntPtr context, IntPtr texts, int value, out int status, IntPtr text,
                                 UIntPtr textSize, IntPtr message, UIntPtr messageSize);
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
  public delegate int FiscalReports(IntPtr context, ref ushort key, IntPtr message, UIntPtr messageSize);

  [StructLayout(LayoutKind.Sequential)]
  public struct MoxHost {
    public uint Size;  // set to the structure's own size by SetHost
    public IntPtr Context;
    public Check CpfOk;
    public Check CnpjOk;
    public BusyOn BusyOn;
    public BusyOff BusyOff;
    public PinpadRead PinpadRead;
    public FiscalReports FiscalReports;
  }

  [DllImport(Library)] static extern IntPtr mox_version();
  [DllImport(Library)] public static extern uint mox_version_number();
  [DllImport(Library)] static extern IntPtr mox_error_name(int code);
  // Ends the running capture (E_STOPPED); any thread.
  [DllImport(Library)] public static extern void mox_stop();
  [DllImport(Library)] static extern int mox_set_host(ref MoxHost host, out MoxError error);
  [DllImport(Library)]
  static extern int mox_cria_dados_ruvo([In] MoxValue[] values, UIntPtr count, byte[] result, UIntPtr resultSize,
                                        out MoxError error);
  [DllImport(Library)] static extern int mox_prepara_dados_ruvo(out MoxError error);
  [DllImport(Library)] static extern int mox_shutdown(out MoxError error);
  // The till's window: on Windows its HWND (Form.Handle), on X11 its window id.
  [DllImport(Library)] public static extern int mox_set_owner_window(ulong window, out MoxError error);

  public class CaptureException : Exception {
    public readonly int Code;
    public readonly string ClassName, Text;
    internal CaptureException(MoxError e)
        : base(e.Code + " " + String(e.ClassName) + ": " + String(e.Message)) {
      Code = e.Code;
      ClassName = String(e.ClassName);
      Text = String(e.Message);
    }
  }

  // What is registered: its delegates live as long as it does.
  public static MoxHost Host { get; private set; }

  public static string Version() { return String(mox_version()); }
  public static string ErrorName(int code) { return String(mox_error_name(code)); }

  public static void SetHost(MoxHost newHost) {
    MoxError error;
    newHost.Size = (uint)Marshal.SizeOf(typeof(MoxHost));
    if (mox_set_host(ref newHost, out error) != OK) throw new CaptureException(error);
    Host = newHost;
  }

  // Builds the form at the till's start-up, so that the first capture costs
  // what a later one does.
  public static void Prepare() {
    MoxError error;
    if (mox_prepara_dados_ruvo(out error) != OK) throw new CaptureException(error);
  }

  // The identifier, or "" for none.
  public static string Capture(MoxValue[] values) {
    byte[] result = new byte[RESULT_SIZE];
    MoxError error;
    if (mox_cria_dados_ruvo(values, (UIntPtr)values.Length, result, (UIntPtr)result.Length, out error) != OK)
      throw new CaptureException(error);
    return String(result);
  }

  public static void Shutdown() {
    MoxError error;
    if (mox_shutdown(out error) != OK) throw new CaptureException(error);
  }

  public static MoxValue Text(string s) { return new MoxValue { Kind = TEXT, Text = Utf8(s) }; }
  public static MoxValue Integer(long i) { return new MoxValue { Kind = INTEGER, Integer = i }; }

  public static void Free(MoxValue[] values) {
    foreach (MoxValue v in values)
      if (v.Text != IntPtr.Zero) Marshal.FreeHGlobal(v.Text);
  }

  // A text in unmanaged memory, UTF-8 with its NUL.
  public static IntPtr Utf8(string s) {
    byte[] bytes = Encoding.UTF8.GetBytes(s);
    IntPtr p = Marshal.AllocHGlobal(bytes.Length + 1);
    Marshal.Copy(bytes, 0, p, bytes.Length);
    Marshal.WriteByte(p, bytes.Length, 0);
    return p;
  }

  // Writes s (cut to fit) and its NUL into a buffer of the module's.
  public static void Write(IntPtr buffer, UIntPtr size, string s) {
    byte[] bytes = Encoding.UTF8.GetBytes(s);
    int n = (int)Math.Min((ulong)bytes.Length, (ulong)size - 1);
    Marshal.Copy(bytes, 0, buffer, n);
    Marshal.WriteByte(buffer, n, 0);
  }

  // A callback's failure: its message written, the error code returned.
  public static int Fail(IntPtr message, UIntPtr size, string text) {
    Write(message, size, text);
    return 1;
  }

  public static string String(IntPtr p) {
    int n = 0;
    while (Marshal.ReadByte(p, n) != 0) n++;
    byte[] bytes = new byte[n];
    Marshal.Copy(p, bytes, 0, n);
    return Encoding.UTF8.GetString(bytes);
  }

  static string String(byte[] bytes) {
    int n = Array.IndexOf(bytes, (byte)0);
    return Encoding.UTF8.GetString(bytes, 0, n < 0 ? bytes.Length : n);
  }
}
