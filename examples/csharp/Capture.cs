// A till in C#: captures once on the form and once through its own PIN pad,
// then shows the error one bad value gets.
using System;

public static class Program {
  // The VALUE_COUNT values a till passes: title, the PIN-pad switches, the
  // busy indicator's integers, the status dialogs' timeout switch and the
  // PIN pad's five texts; the rest unused.
  static MoxCapture.MoxValue[] Values(bool pinpad, string title) {
    var v = new MoxCapture.MoxValue[MoxCapture.VALUE_COUNT];
    for (int i = 0; i < v.Length; i++) v[i] = MoxCapture.Text("");
    int[] integers = { MoxCapture.VALUE_BUSY_VALUE1, MoxCapture.VALUE_BUSY_VALUE2,
                       MoxCapture.VALUE_TIMED_STATUS_DIALOGS };
    MoxCapture.Free(new[] { v[MoxCapture.VALUE_TITLE], v[MoxCapture.VALUE_TEF], v[MoxCapture.VALUE_PINPAD] });
    v[MoxCapture.VALUE_TITLE] = MoxCapture.Text(title);
    v[MoxCapture.VALUE_TEF] = MoxCapture.Text(pinpad ? "S" : "N");
    foreach (int i in integers) {
      MoxCapture.Free(new[] { v[i] });
      v[i] = MoxCapture.Integer(0);
    }
    v[MoxCapture.VALUE_PINPAD] = MoxCapture.Text(pinpad ? "T" : "F");
    return v;
  }

  static bool Capture(string what, MoxCapture.MoxValue[] values) {
    try {
      Console.WriteLine(what + ": " + MoxCapture.Capture(values));
      return true;
    } catch (MoxCapture.CaptureException e) {
      Console.WriteLine(what + ": error " + e.Code + " " + e.ClassName + ": " + e.Text);
      return false;
    } finally {
      MoxCapture.Free(values);
    }
  }

  public static int Main() {
    Console.WriteLine("module " + MoxCapture.Version());
    var host = new MoxCapture.MoxHost {
      BusyOn = (IntPtr c, IntPtr text, int a, int b, IntPtr m, UIntPtr n) => {
        Console.Error.WriteLine("busy on: " + MoxCapture.String(text) + "|" + a + "|" + b);
        return 0;
      },
      BusyOff = (IntPtr c, IntPtr m, UIntPtr n) => {
        Console.Error.WriteLine("busy off");
        return 0;
      },
      PinpadRead = (IntPtr c, IntPtr texts, int value, out int status, IntPtr text, UIntPtr size, IntPtr m,
                    UIntPtr n) => {
        status = 0;
        MoxCapture.Write(text, size, "52998224725");
        return 0;
      }
    };
    MoxCapture.SetHost(host);
    try {
      MoxCapture.Prepare();  // at start-up: the first customer waits no longer than the next
    } catch (MoxCapture.CaptureException e) {
      Console.WriteLine("prepare: error " + e.Message);  // the capture then builds the form, or says why not
    }

    const string title = "Identificação do cliente";
    bool ok = Capture("form", Values(false, title));
    ok &= Capture("pinpad", Values(true, title));
    ok &= !Capture("bad value", Values(false, "Identificação \u0100"));  // a letter Windows-1252 lacks
    MoxCapture.Shutdown();
    return ok ? 0 : 1;
  }
}
