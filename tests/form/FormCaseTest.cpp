/*
 * Checks which case the letter keys show and what changes it: the on-screen and physical Shift and
 * Caps Lock, and a reset. The letters are upper case when exactly one of the two states is on, and
 * switching Caps Lock also clears Shift. The last two tests create a form of their own without the
 * fixture, to watch its creation and a reset that fails.
 */
#include "FormFixture.h"

namespace {
using FormCase = FormFixture;

TEST_F(FormCase, ResetFollowsTheKeyboardsCapsLock) {
  SetCapsLockToggle(false);
  Reset();
  EXPECT_FALSE(form->FShift);
  EXPECT_FALSE(form->FCapsLock);
  EXPECT_EQ(Letters(), kLower);
  // The same form is reset a second time, which shows that the keyboard's state is read at each
  // reset and not just at creation.
  SetCapsLockToggle(true);
  Reset();
  EXPECT_FALSE(form->FShift);
  EXPECT_TRUE(form->FCapsLock);
  EXPECT_EQ(Letters(), kUpper);
}

TEST_F(FormCase, ResetStartsAfreshWhateverTheLastCaptureLeft) {
  Tap("sbtShift");
  Tap("sbtCapsLock");  // the on-screen Caps Lock, now out of step with the keyboard
  Type("123");
  // Set by hand because nothing was confirmed here. The reset must clear an earlier result too,
  // not only the typed text.
  form->FRetorno = AnsiString("123");
  Reset("Outro t\xEDtulo");
  EXPECT_FALSE(form->FShift);
  EXPECT_FALSE(form->FCapsLock);
  EXPECT_EQ(Letters(), kLower);
  EXPECT_EQ(Text(), "");
  EXPECT_TRUE(form->FRetorno.IsEmpty());
  EXPECT_EQ(form->FTitulo, AnsiString("Outro t\xEDtulo"));
}

TEST_F(FormCase, ShiftAndCapsLockFollowTheCaseTable) {
  struct Step {
    const char* key;
    bool caps, shift;
    const std::string& letters;
  };
  // Each row continues from the one before. From both on, Caps Lock gives both off and lower case
  // (fifth row); from Shift alone, it gives Caps Lock alone, so the letters stay upper case (last
  // row).
  const Step steps[] = {
      {"sbtShift", false, true, kUpper},    {"sbtShift", false, false, kLower},    {"sbtCapsLock", true, false, kUpper},
      {"sbtShift", true, true, kLower},     {"sbtCapsLock", false, false, kLower}, {"sbtShift", false, true, kUpper},
      {"sbtCapsLock", true, false, kUpper},
  };
  for (const Step& s : steps) {
    Tap(s.key);
    EXPECT_EQ(form->FCapsLock, s.caps) << s.key;
    EXPECT_EQ(form->FShift, s.shift) << s.key;
    EXPECT_EQ(Letters(), s.letters) << s.key;
  }
}

TEST_F(FormCase, PhysicalShiftAndCapsLockRunTheSameOperations) {
  Press(Qt::Key_Shift);
  EXPECT_TRUE(form->FShift);
  EXPECT_EQ(Letters(), kUpper);
  Press(Qt::Key_CapsLock);
  EXPECT_TRUE(form->FCapsLock);
  // Caps Lock has cleared Shift, and the letters stay upper case because one of the two is still
  // on.
  EXPECT_FALSE(form->FShift);
  EXPECT_EQ(Letters(), kUpper);
}

TEST_F(FormCase, ShiftIsAToggleThatTypingLeavesOn) {
  Tap("sbtShift");
  // Five taps leave four characters: sbtCCdil adds nothing to the entry.
  for (const char* key : {"sbta", "sbt1", "sbtz", "sbt9", "sbtCCdil"}) Tap(key);
  EXPECT_EQ(Letters(), kUpper);
  EXPECT_EQ(Text(), "A1Z9");
}

TEST_F(FormCase, OnlyLetterCaptionsChange) {
  // Captions in component order. The second walk uses the same filter, so its counter k points at
  // the same key's earlier caption.
  std::vector<std::string> before;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* key = dynamic_cast<TBlendedBitBtn*>(form->Components(i))) before.push_back(key->Caption().bytes());
  Tap("sbtShift");
  size_t changed = 0, k = 0;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* key = dynamic_cast<TBlendedBitBtn*>(form->Components(i))) {
      const std::string name = key->Name().bytes();
      // Matches sbt followed by one letter from a to z, so sbtq counts and sbt7 does not. Those 26
      // and sbtCCdil make the 27 expected below.
      const bool letter = (name.size() == 4 && name[3] >= 'a' && name[3] <= 'z') || name == "sbtCCdil";
      if (key->Caption().bytes() != before[k]) {
        ++changed;
        EXPECT_TRUE(letter) << name;
      }
      ++k;
    }
  EXPECT_EQ(changed, 27u);
  EXPECT_EQ(Key("sbtq")->Tag(), 'Q') << "the code stays the upper-case letter's";
}

TEST(FormCreation, TranslatesTheFormOnceWhenCreated) {
  int translated = 0;
  TComponent* seen = nullptr;
  // Must be installed before the form is created, since the translation happens during
  // construction.
  SetTradTranslator([&](TComponent* f) {
    ++translated;
    seen = f;
  });
  auto* form = new TfrmDadosRuvo(nullptr);
  EXPECT_EQ(translated, 1);
  EXPECT_EQ(seen, form);
  std::vector<Variant> params(17);
  form->InicializaForm(params.data(), 16);
  form->InicializaForm(params.data(), 16);
  EXPECT_EQ(translated, 1) << "a reset does not translate again";
  // The translator holds references to this test's local variables, so it must be removed before
  // they go out of scope.
  SetTradTranslator(nullptr);
  delete form;
}

TEST(FormReset, AFailedTitleConversionResetsNothing) {
  auto* form = new TfrmDadosRuvo(nullptr);
  std::vector<Variant> params(17);
  params[0] = Variant(AnsiString("antes"));
  form->InicializaForm(params.data(), 16);
  form->FRetorno = AnsiString("1");
  // A null title cannot become a string, so the reset throws. Both fields keeping their values
  // shows that the title is converted before anything is assigned, an order that InicializaForm
  // has to keep.
  params[0] = Variant::Null();
  EXPECT_THROW(form->InicializaForm(params.data(), 16), EVariantTypeCastError);
  EXPECT_EQ(form->FTitulo, AnsiString("antes"));
  EXPECT_EQ(form->FRetorno, AnsiString("1"));
  delete form;
}
}  // namespace
