/* A Windows till with a window of its own, named to the C interface by its
 * HWND: while the form shows, it must be owned by the till's window (so
 * Windows keeps it above that window) and the till's window disabled, as
 * under a modal dialog of it; once the capture ends the till's window takes
 * input again and has the foreground back. A window that does not exist is
 * refused. Three captures, one per kind: a CPF, a CNPJ with letters and a
 * card number, typed by the driver (drive_hwnd_till.sh) in that order.
 * Prints "ok"/"FAIL" lines and exits 0 when all passed. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "c_api/mox_capture.h"

static int failures = 0;
static HWND till;
static volatile LONG formOwnedByTill = 0, tillDisabled = 0;

static void check(const char* name, int ok) {
  printf("%s %s\n", ok ? "ok  " : "FAIL", name);
  fflush(stdout);
  if (!ok) ++failures;
}

static LRESULT CALLBACK TillProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return DefWindowProcW(w, m, wp, lp);
}

/* Looks at the form from another thread while the first capture runs. */
static DWORD WINAPI Watch(LPVOID unused) {
  int i;
  (void)unused;
  for (i = 0; i < 300; ++i) {
    HWND form = FindWindowW(NULL, L"Identifica\x00e7\x00e3o do cliente");
    if (form && IsWindowVisible(form)) {
      Sleep(300);
      formOwnedByTill = GetWindow(form, GW_OWNER) == till;
      tillDisabled = !IsWindowEnabled(till);
      return 0;
    }
    Sleep(50);
  }
  return 0;
}

static MoxValue Text(const char* t) {
  MoxValue v;
  memset(&v, 0, sizeof v);
  v.kind = MOX_TEXT;
  v.text = t;
  return v;
}

int main(void) {
  WNDCLASSW wc;
  MoxValue values[MOX_VALUE_COUNT];
  MoxError error;
  char result[64] = "";
  size_t i;
  HANDLE watcher;
  int32_t code;

  memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = TillProc;
  wc.hInstance = GetModuleHandleW(NULL);
  wc.lpszClassName = L"MoxTestTill";
  RegisterClassW(&wc);
  till = CreateWindowExW(0, wc.lpszClassName, L"Caixa", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, NULL, NULL, wc.hInstance,
                         NULL);
  ShowWindow(till, SW_SHOW);
  UpdateWindow(till);
  SetForegroundWindow(till);

  check("a window that does not exist is refused",
        mox_set_owner_window((uint64_t)0x7FFF0001, &error) == MOX_E_ARGUMENT);
  code = mox_set_owner_window((uint64_t)(uintptr_t)till, &error);
  if (code != MOX_OK) printf("     %s\n", error.message);
  check("the till's HWND is taken", code == MOX_OK);

  for (i = 0; i < MOX_VALUE_COUNT; ++i) values[i] = Text("");
  values[MOX_VALUE_TITLE] = Text("Identifica\xC3\xA7\xC3\xA3o do cliente");
  values[MOX_VALUE_BUSY_VALUE1].kind = values[MOX_VALUE_BUSY_VALUE2].kind = MOX_INTEGER;
  values[MOX_VALUE_TIMED_STATUS_DIALOGS].kind = MOX_INTEGER;
  watcher = CreateThread(NULL, 0, Watch, NULL, 0, NULL);
  code = mox_cria_dados_ruvo(values, MOX_VALUE_COUNT, result, sizeof result, &error);
  WaitForSingleObject(watcher, INFINITE);
  if (code != MOX_OK) printf("     %s\n", error.message);
  check("the form captured a CPF", code == MOX_OK && strcmp(result, "52998224725") == 0);
  check("the form was owned by the till's window", formOwnedByTill);
  check("the till's window took no input while the form showed", tillDisabled);
  check("the till's window takes input again", IsWindowEnabled(till));
  check("the till's window has the foreground back", GetForegroundWindow() == till);
  code = mox_cria_dados_ruvo(values, MOX_VALUE_COUNT, result, sizeof result, &error);
  check("the form captured a CNPJ with letters", code == MOX_OK && strcmp(result, "12ABC34501DE35") == 0);
  code = mox_cria_dados_ruvo(values, MOX_VALUE_COUNT, result, sizeof result, &error);
  check("the form captured a card number", code == MOX_OK && strcmp(result, "6298970123456784") == 0);
  mox_shutdown(NULL);
  DestroyWindow(till);
  printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
