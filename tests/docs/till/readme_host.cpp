// The README's host block, as a till would put it in a function of its
// own, run on the form path with a card typed.
#include "snippets/readme-host-includes.inc"

#include <QApplication>

#include "PersonAtTheTill.h"

namespace {
AnsiString Capture() {
#include "snippets/readme-host.inc"
  return retorno;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TypeWhenShown("6298970123456784\r");
  const bool ok = Expect("the README's call", Capture(), "6298970123456784");
  std::printf("%s\n", ok ? "readme_host: as the README says" : "readme_host: FAILED");
  return ok ? 0 : 1;
}
