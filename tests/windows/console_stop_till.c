/* A Windows console till that ends a capture from its console control
 * handler (Ctrl+C): the handler only calls mox_stop_from_signal, on the
 * thread Windows starts for it, and the capture's call returns
 * MOX_E_STOPPED. The Ctrl+C comes from GenerateConsoleCtrlEvent, 300 ms
 * into a capture on the offscreen platform. Exits 77 where the program has
 * no console to send the event to. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "c_api/mox_capture.h"

static volatile LONG handled = 0;

static BOOL WINAPI OnConsoleControl(DWORD event) {
  if (event != CTRL_C_EVENT) return FALSE;
  InterlockedIncrement(&handled);
  mox_stop_from_signal();
  return TRUE;
}

static DWORD WINAPI PressCtrlC(LPVOID unused) {
  (void)unused;
  Sleep(300);
  GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  return 0;
}

int main(void) {
  MoxValue values[MOX_VALUE_COUNT];
  MoxError error;
  char result[64] = "antes";
  size_t i;
  int32_t code;
  HANDLE presser;

  if (!GetConsoleWindow() && !AllocConsole()) {
    printf("SKIPPED: no console for a control event (error %lu)\n", (unsigned long)GetLastError());
    return 77;
  }
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  _putenv_s("QT_QPA_PLATFORM", "offscreen");
  memset(values, 0, sizeof values);
  for (i = 0; i < MOX_VALUE_COUNT; ++i) {
    values[i].kind = MOX_TEXT;
    values[i].text = "";
  }
  values[MOX_VALUE_BUSY_VALUE1].kind = values[MOX_VALUE_BUSY_VALUE2].kind = MOX_INTEGER;
  values[MOX_VALUE_TIMED_STATUS_DIALOGS].kind = MOX_INTEGER;
  presser = CreateThread(NULL, 0, PressCtrlC, NULL, 0, NULL);
  code = mox_cria_dados_ruvo(values, MOX_VALUE_COUNT, result, sizeof result, &error);
  WaitForSingleObject(presser, INFINITE);
  printf("%s the console control handler ran (%ld times)\n", handled ? "ok  " : "FAIL", (long)handled);
  printf("%s the capture ended with MOX_E_STOPPED (%s)\n", code == MOX_E_STOPPED ? "ok  " : "FAIL",
         mox_error_name(code));
  mox_shutdown(NULL);
  return handled && code == MOX_E_STOPPED ? 0 : 1;
}
