#include <map>
#include <set>
#include <utility>

#include "FormFixture.h"

namespace {
struct KeySpec {
  const char* name;
  const char* caption;
  int tag;
  int left, top, width, height;
  bool enabled;
  const char* handler;
};

const KeySpec kKeys[] = {
    {"sbt1", "1", 49, 10, 120, 57, 46, true, "sbt1Click"},
    {"sbt2", "2", 50, 69, 120, 57, 46, true, "sbt1Click"},
    {"sbt3", "3", 51, 128, 120, 57, 46, true, "sbt1Click"},
    {"sbt4", "4", 52, 187, 120, 57, 46, true, "sbt1Click"},
    {"sbt5", "5", 53, 246, 120, 57, 46, true, "sbt1Click"},
    {"sbt6", "6", 54, 305, 120, 57, 46, true, "sbt1Click"},
    {"sbt7", "7", 55, 364, 120, 57, 46, true, "sbt1Click"},
    {"sbt8", "8", 56, 423, 120, 57, 46, true, "sbt1Click"},
    {"sbt9", "9", 57, 482, 120, 57, 46, true, "sbt1Click"},
    {"sbt0", "0", 48, 541, 120, 58, 46, true, "sbt1Click"},
    {"sbtVoltar", "", 8, 601, 120, 57, 46, false, ""},
    {"sbtAvancar", "", 8, 661, 120, 57, 46, false, ""},
    {"sbtq", "q", 81, 10, 170, 57, 46, true, "sbt1Click"},
    {"sbtw", "w", 87, 69, 170, 57, 46, true, "sbt1Click"},
    {"sbte", "e", 69, 128, 170, 57, 46, true, "sbt1Click"},
    {"sbtr", "r", 82, 187, 170, 57, 46, true, "sbt1Click"},
    {"sbtt", "t", 84, 246, 170, 57, 46, true, "sbt1Click"},
    {"sbty", "y", 89, 305, 170, 57, 46, true, "sbt1Click"},
    {"sbtu", "u", 85, 364, 170, 57, 46, true, "sbt1Click"},
    {"sbti", "i", 73, 423, 170, 57, 46, true, "sbt1Click"},
    {"sbto", "o", 79, 482, 170, 57, 46, true, "sbt1Click"},
    {"sbtp", "p", 80, 541, 170, 57, 46, true, "sbt1Click"},
    {"sbtFiltro", "%", 8, 601, 170, 57, 46, false, ""},
    {"sbtBackSpace", "", 8, 661, 170, 57, 46, true, "sbtBackSpaceClick"},
    {"sbta", "a", 65, 10, 220, 57, 46, true, "sbt1Click"},
    {"sbts", "s", 83, 69, 220, 57, 46, true, "sbt1Click"},
    {"sbtd", "d", 68, 128, 220, 57, 46, true, "sbt1Click"},
    {"sbtf", "f", 70, 187, 220, 57, 46, true, "sbt1Click"},
    {"sbtg", "g", 71, 246, 220, 57, 46, true, "sbt1Click"},
    {"sbth", "h", 72, 305, 220, 57, 46, true, "sbt1Click"},
    {"sbtj", "j", 74, 364, 220, 57, 46, true, "sbt1Click"},
    {"sbtk", "k", 75, 423, 220, 57, 46, true, "sbt1Click"},
    {"sbtl", "l", 76, 482, 220, 57, 46, true, "sbt1Click"},
    {"sbtCCdil", "\xE7", 199, 541, 220, 57, 46, true, "sbt1Click"},
    {"sbt_", "_", 95, 601, 220, 57, 46, false, "sbt1Click"},
    {"sbtLimpar", "", 46, 661, 220, 57, 46, true, "sbtLimparClick"},
    {"sbtz", "z", 90, 10, 270, 57, 46, true, "sbt1Click"},
    {"sbtx", "x", 88, 69, 270, 57, 46, true, "sbt1Click"},
    {"sbtc", "c", 67, 128, 270, 57, 46, true, "sbt1Click"},
    {"sbtv", "v", 86, 187, 270, 57, 46, true, "sbt1Click"},
    {"sbtb", "b", 66, 246, 270, 57, 46, true, "sbt1Click"},
    {"sbtn", "n", 78, 305, 270, 57, 46, true, "sbt1Click"},
    {"sbtm", "m", 77, 364, 270, 57, 46, true, "sbt1Click"},
    {"sbtVirgula", ",", 44, 423, 270, 57, 46, true, "sbt1Click"},
    {"sbtPonto", ".", 46, 482, 270, 57, 46, true, "sbt1Click"},
    {"sbtBarraD", "/", 47, 541, 270, 57, 46, true, "sbt1Click"},
    {"sbtEnter", "Enter", 13, 601, 270, 119, 96, true, "sbtEnterClick"},
    {"sbtSair", "", 0, 10, 320, 57, 46, true, "sbtSairClick"},
    {"sbtShift", "Shift", 16, 69, 320, 114, 46, true, "sbtShiftClick"},
    {"sbtespaco", "", 32, 187, 320, 233, 46, true, "sbt1Click"},
    {"sbtCapsLock", "Caps Lock", 20, 423, 320, 117, 46, true, "sbtCapsLockClick"},
    {"sbtBarraE", "\\", 92, 541, 320, 57, 46, true, "sbt1Click"},
};

using FormLayout = FormFixture;

TEST_F(FormLayout, HoldsTheFiftySevenComponentsInStoredOrder) {
  const std::vector<std::string> order = {
      "Shape1",   "lblTexto",  "lblClienteRuvo", "Label1",      "sbt1",         "sbtq",      "sbta",     "sbtz",
      "sbtSair",  "sbtShift",  "sbtx",           "sbts",        "sbtw",         "sbt2",      "sbt3",     "sbte",
      "sbtd",     "sbtc",      "sbtespaco",      "sbtv",        "sbtf",         "sbtr",      "sbt4",     "sbt5",
      "sbtt",     "sbtg",      "sbtb",           "sbtn",        "sbth",         "sbty",      "sbt6",     "sbt7",
      "sbtu",     "sbtj",      "sbtm",           "sbtCapsLock", "sbtVirgula",   "sbtk",      "sbti",     "sbt8",
      "sbt9",     "sbto",      "sbtl",           "sbtPonto",    "sbtBarraD",    "sbtBarraE", "sbtCCdil", "sbtp",
      "sbt0",     "sbtVoltar", "sbtAvancar",     "sbtFiltro",   "sbtBackSpace", "sbtLimpar", "sbt_",     "sbtEnter",
      "msgPadrao"};
  ASSERT_EQ(form->ComponentCount(), 57);
  int keys = 0;
  for (int i = 0; i < 57; ++i) {
    EXPECT_EQ(form->Components(i)->Name().bytes(), order[static_cast<size_t>(i)]);
    keys += dynamic_cast<TBlendedBitBtn*>(form->Components(i)) != nullptr;
  }
  EXPECT_EQ(keys, 52);
  // The reader filled every field.
  EXPECT_EQ(form->Shape1, form->Components(0));
  EXPECT_EQ(form->msgPadrao, form->Components(56));
  EXPECT_EQ(form->sbtEnter, form->Components(55));
  EXPECT_EQ(form->lblClienteRuvo, form->Components(2));
}

TEST_F(FormLayout, IsABorderlessWindowWithItsFrameBeneathEverything) {
  EXPECT_EQ(form->ClientWidth(), 725);
  EXPECT_EQ(form->ClientHeight(), 384);
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->Position(), Vcl::poScreenCenter);
  EXPECT_FALSE(form->KeyPreview());
  EXPECT_EQ(form->Shape1->geometry(), QRect(0, 0, 725, 384));
  EXPECT_EQ(form->Shape1->Pen()->Color(), 2907084);
  EXPECT_EQ(form->Shape1->Pen()->Width(), 2);
  EXPECT_EQ(form->children().indexOf(form->Shape1), 0) << "first child: lowest in the stacking order";
  const QImage shot = form->grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(0xCC, 0x5B, 0x2C)) << "orange-red edge";
  EXPECT_EQ(shot.pixelColor(1, 200), QColor(0xCC, 0x5B, 0x2C));
  EXPECT_EQ(shot.pixelColor(2, 200), QColor(Qt::white)) << "white panel inside a 2-pixel edge";
  EXPECT_EQ(shot.pixelColor(600, 30), QColor(Qt::white)) << "labels are transparent";
}

TEST_F(FormLayout, EveryKeyHasItsCaptionCodeGeometryAndState) {
  SetCapsLockToggle(false);
  Reset();
  for (const KeySpec& k : kKeys) {
    SCOPED_TRACE(k.name);
    TBlendedBitBtn* key = Key(k.name);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Caption().bytes(), k.caption);
    EXPECT_EQ(key->Tag(), k.tag);
    EXPECT_EQ(key->geometry(), QRect(k.left, k.top, k.width, k.height));
    EXPECT_EQ(key->Enabled(), k.enabled);
    EXPECT_EQ(static_cast<bool>(key->OnClick), std::string(k.handler) != "");
  }
}

TEST_F(FormLayout, KeysCoverTheGridExactlyOnce) {
  const int lefts[] = {10, 69, 128, 187, 246, 305, 364, 423, 482, 541, 601, 661};
  const int tops[] = {120, 170, 220, 270, 320};
  std::map<std::pair<int, int>, std::string> cells;
  for (const KeySpec& k : kKeys)
    for (int col = 0; col < 12; ++col)
      for (int row = 0; row < 5; ++row) {
        const QRect key = Key(k.name)->geometry();
        if (key.contains(lefts[col] + 1, tops[row] + 1)) {
          EXPECT_EQ(cells.count({row, col}), 0u) << k.name << " overlaps " << cells[{row, col}];
          cells[{row, col}] = k.name;
        }
      }
  EXPECT_EQ(cells.size(), 60u);
  EXPECT_EQ(cells[std::make_pair(3, 11)], "sbtEnter");
  EXPECT_EQ(cells[std::make_pair(4, 10)], "sbtEnter");
}

TEST_F(FormLayout, LabelsAndCatalogueAreAsDesigned) {
  EXPECT_EQ(form->lblTexto->Caption(), AnsiString("Informe CPF ou CNPJ ou n\xFAmero do cart\xE3o RUVO"));
  EXPECT_EQ(form->lblTexto->Font()->Name(), AnsiString("Arial"));
  EXPECT_EQ(form->lblTexto->Font()->Height(), -16);
  EXPECT_EQ(form->Label1->Caption(), AnsiString("Mox04526"));
  EXPECT_EQ(form->Label1->Alignment(), Vcl::taRightJustify);
  EXPECT_EQ(form->Label1->Left() + form->Label1->Width(), 669 + 49) << "sized to its text, right edge kept";
  const std::vector<AnsiString> entries = form->msgPadrao->Messages()->Items();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], AnsiString("CPFCNPJ_INV|N\xFAmero de CPF/CNPJ inv\xE1lido."));
  EXPECT_EQ(entries[1], AnsiString("INF_CPF|Deseja informar o CPF/CNPJ no PinPad?"));
  EXPECT_EQ(entries[2], AnsiString("RUVO_INV|N\xFAmero de cart\xE3o RUVO inv\xE1lido."));
  EXPECT_EQ(entries[3], AnsiString("RUVO_INF|C\xF3"
                                   "digo de identifica\xE7\xE3o do cliente deve ser informado."));
}

TEST_F(FormLayout, DisabledKeysShowTheDisabledLookAndTypeNothing) {
  const QImage shot = form->grab().toImage();
  for (const char* name : {"sbtVoltar", "sbtAvancar", "sbtFiltro", "sbt_"}) {
    const QRect r = Key(name)->geometry();
    EXPECT_EQ(shot.pixelColor(r.left() + 4, r.center().y()), QColor(204, 204, 204)) << name;
  }
  const QRect one = Key("sbt1")->geometry();
  EXPECT_EQ(shot.pixelColor(one.left() + 4, one.center().y()), QColor(128, 128, 128));
  Tap("sbt_");
  EXPECT_EQ(Text(), "");
}
}  // namespace
