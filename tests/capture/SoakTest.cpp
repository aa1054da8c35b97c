// Many captures in one process through the exported entry point, alternating
// the form path, the PIN-pad path and host errors: the form object is the
// same throughout, and the leak checker (asan preset) sees nothing left over.
#include "PackageHost.h"

namespace {
using Soak = PackageHost;

TEST_F(Soak, TenThousandCapturesOnOneForm) {
  auto** variable = reinterpret_cast<TForm**>(dlsym(handle, "_ZN12Cli_Mox0452612frmDadosRuvoE"));
  TForm* form = nullptr;
  int errors = 0;
  for (int i = 0; i < 10000; ++i) {
    AnsiString r;
    switch (i % 3) {
      case 0:
        WhenShown([](TForm& f) {
          Type(f, "6298970123456784");
          Key(f, Qt::Key_Return, "\r");
        });
        Call(Params(), r);
        ASSERT_EQ(r, AnsiString("6298970123456784")) << i;
        break;
      case 1:
        answer = true;
        pinpad = [](Variant& v) {
          v[0] = Variant(int32_t{0});
          v[2] = Variant(AnsiString("52998224725"));
        };
        Call(TefParams(), r);
        ASSERT_EQ(r, AnsiString("52998224725")) << i;
        break;
      case 2:
        pinpad = [](Variant&) { throw Exception(AnsiString("PinPad ocupado")); };
        try {
          Call(TefParams(), r);
        } catch (const Exception&) {
          ++errors;
        }
        break;
    }
    if (!form) form = *variable;
    ASSERT_EQ(*variable, form) << "one form while the application lives";
    if (calls.size() > 64) calls.clear();
    if (dialogs.size() > 64) dialogs.clear();
  }
  EXPECT_EQ(errors, 3333);
  EXPECT_EQ(translations, 1);
}
}  // namespace
