/* The least a C till does to start: the interface makes its Qt application
 * on the display the environment names, then the module refuses index 8
 * ("oito" is no integer). Exits 0 when the application was made (the
 * module's MOX_E_CONVERSION), 3 when the display was refused
 * (MOX_E_NO_APPLICATION), 1 otherwise; a Qt abort ends it by a signal. */
#include <stdio.h>

#include "c_api/mox_capture.h"

int main(void) {
  MoxValue values[MOX_VALUE_COUNT];
  MoxError error;
  char result[MOX_RESULT_MIN_SIZE];
  int32_t code;
  int i;
  for (i = 0; i < MOX_VALUE_COUNT; ++i) {
    values[i].kind = MOX_TEXT;
    values[i].text = "";
  }
  values[MOX_VALUE_BUSY_VALUE1].text = "oito";
  code = mox_cria_dados_ruvo(values, MOX_VALUE_COUNT, result, sizeof result, &error);
  if (code == MOX_E_CONVERSION) return 0;
  printf("%s: %s\n", mox_error_name(code), error.message);
  return code == MOX_E_NO_APPLICATION ? 3 : 1;
}
