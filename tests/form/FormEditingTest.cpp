/*
 * Drives a live capture form with taps, physical keys and close requests, then checks the entry
 * text, the fixture's recordings and whether a modal run ended. The table tests clear the entry
 * before each row, so that a row's expected text does not depend on the one before it. Where the
 * keyboard state matters as well, a test calls Reset, which starts a new capture on the same form.
 * Captions and texts are compared as single-byte strings, so the cedilla appears as one escaped
 * byte.
 */
#include "FormFixture.h"

namespace {
using FormEditing = FormFixture;

struct TapCase {
  const char* key;
  const char* typed;  // what the entry text gains
};

// The rows with an empty expected text are keys that can be tapped but must add nothing to the
// entry, and the final check on dialogs shows that they are ignored without a message.
TEST_F(FormEditing, EachCharacterKeyTypesOnlyItsDigitOrLetter) {
  const TapCase cases[] = {
      {"sbt0", "0"},    {"sbt1", "1"},     {"sbt2", "2"},     {"sbt3", "3"},    {"sbt4", "4"},     {"sbt5", "5"},
      {"sbt6", "6"},    {"sbt7", "7"},     {"sbt8", "8"},     {"sbt9", "9"},    {"sbtespaco", ""}, {"sbtVirgula", ""},
      {"sbtPonto", ""}, {"sbtBarraD", ""}, {"sbtBarraE", ""}, {"sbtCCdil", ""}, {"sbt_", ""}};
  for (const TapCase& c : cases) {
    // The handler is called directly rather than through a tap, so that the key under test is the
    // only one tapped in its row.
    form->sbtLimparClick(form->sbtLimpar);
    Tap(c.key);
    EXPECT_EQ(Text(), c.typed) << c.key;
  }
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(FormEditing, LetterKeysTypeUpperCaseWhateverCaseTheyShow) {
  struct CaseState {
    bool capsLock, shift;
    const std::string& shown;
  };
  // Shift inverts whatever Caps Lock gives: with both on, the captions are back in lower case.
  const CaseState states[] = {
      {false, false, kLower}, {false, true, kUpper}, {true, false, kUpper}, {true, true, kLower}};
  for (const CaseState& st : states) {
    // The toggle has to be set before the reset, because the captions checked below are those of a
    // capture that starts in this state.
    SetCapsLockToggle(st.capsLock);
    Reset();
    if (st.shift) Tap("sbtShift");
    ASSERT_EQ(Letters(), st.shown);
    // Half the alphabet at a time: the entry holds 16 characters at most.
    for (const char* half : {"abcdefghijklm", "nopqrstuvwxyz"}) {
      form->sbtLimparClick(form->sbtLimpar);
      for (const char* letter = half; *letter; ++letter) Tap(("sbt" + std::string(1, *letter)).c_str());
      // Thirteen letters leave room for three more characters, so a cedilla missing from the text
      // was refused for what it is and not for lack of space.
      Tap("sbtCCdil");
      std::string upper(half);
      // Upper and lower case lie 32 apart in ASCII: 'a' is 97 and becomes 65, 'A'.
      for (char& c : upper) c = static_cast<char>(c - ('a' - 'A'));
      EXPECT_EQ(Text(), upper) << "Caps Lock " << st.capsLock << ", Shift " << st.shift;
    }
    EXPECT_EQ(Letters(), st.shown) << "typing leaves the captions as they were";
  }
  EXPECT_TRUE(dialogs.empty());
}

// One key press: the entry first receives the characters of before, then the key with its
// modifiers and Latin-1 text, and must end up as exactly after.
struct PhysicalCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  const char* text;
  const char* before;
  const char* after;
};

// The ignored characters include the direct neighbours of the accepted ranges, such as '/' and ':'
// around the digits, to catch a comparison that is off by one. Ctrl+Backspace carries no text, so
// it can only be recognised by its key code.
TEST_F(FormEditing, PhysicalKeysHaveTheirNetEffect) {
  const PhysicalCase cases[] = {
      {"DigitAppends", Qt::Key_7, Qt::NoModifier, "7", "12", "127"},
      {"KeypadDigitAppends", Qt::Key_3, Qt::KeypadModifier, "3", "12", "123"},
      {"BackspaceRemovesOne", Qt::Key_Backspace, Qt::NoModifier, "\b", "123", "12"},
      {"CtrlBackspaceToo", Qt::Key_Backspace, Qt::ControlModifier, "", "123", "12"},
      {"DeleteClears", Qt::Key_Delete, Qt::NoModifier, "\x7f", "123", ""},
      {"LowerCaseLetterGoesInUpperCase", Qt::Key_A, Qt::NoModifier, "a", "12", "12A"},
      {"LowerCaseZToo", Qt::Key_Z, Qt::NoModifier, "z", "12", "12Z"},
      {"ShiftedLetterGoesInAsItIs", Qt::Key_B, Qt::ShiftModifier, "B", "12", "12B"},
      {"LetterAfterSixteenIgnored", Qt::Key_B, Qt::NoModifier, "b", "6298970123456784", "6298970123456784"},
      {"CedillaIgnored", Qt::Key_Ccedilla, Qt::NoModifier, "\xE7", "12", "12"},
      {"UpperCaseCedillaIgnored", Qt::Key_Ccedilla, Qt::ShiftModifier, "\xC7", "12", "12"},
      {"AccentedLetterIgnored", Qt::Key_Aacute, Qt::NoModifier, "\xE1", "12", "12"},
      {"SpaceIgnored", Qt::Key_Space, Qt::NoModifier, " ", "12", "12"},
      {"CommaIgnored", Qt::Key_Comma, Qt::NoModifier, ",", "12", "12"},
      {"SlashBeforeTheDigitsIgnored", Qt::Key_Slash, Qt::NoModifier, "/", "12", "12"},
      {"ColonAfterTheDigitsIgnored", Qt::Key_Colon, Qt::ShiftModifier, ":", "12", "12"},
      {"AtSignBeforeTheLettersIgnored", Qt::Key_At, Qt::ShiftModifier, "@", "12", "12"},
      {"BracketAfterTheLettersIgnored", Qt::Key_BracketLeft, Qt::NoModifier, "[", "12", "12"},
      {"BacktickBeforeLowerCaseIgnored", Qt::Key_QuoteLeft, Qt::NoModifier, "`", "12", "12"},
      {"BraceAfterLowerCaseIgnored", Qt::Key_BraceLeft, Qt::ShiftModifier, "{", "12", "12"},
      {"ShiftTypesNothing", Qt::Key_Shift, Qt::NoModifier, "", "12", "12"},
      {"F1TypesNothing", Qt::Key_F1, Qt::NoModifier, "", "12", "12"},
      {"AltF4Swallowed", Qt::Key_F4, Qt::AltModifier, "", "12", "12"},
  };
  for (const PhysicalCase& c : cases) {
    form->sbtLimparClick(form->sbtLimpar);
    Type(c.before);
    Press(c.key, c.mods, QString::fromLatin1(c.text));
    EXPECT_EQ(Text(), c.after) << c.name;
  }
}

TEST_F(FormEditing, SixteenDigitsAtMost) {
  // Seventeen digits are typed and the last one, 1, is dropped.
  Type("62989701234567841");
  EXPECT_EQ(Text(), "6298970123456784");
  Tap("sbt9");
  EXPECT_EQ(Text(), "6298970123456784") << "a tapped seventeenth digit is ignored too";
  Tap("sbtBackSpace");
  EXPECT_EQ(Text(), "629897012345678");
  // Erasing made room for exactly one character, so the entry accepts input again after having
  // been full.
  Tap("sbt5");
  EXPECT_EQ(Text(), "6298970123456785");
  EXPECT_TRUE(dialogs.empty()) << "no message for an ignored key";
}

TEST_F(FormEditing, BackspaceAndClear) {
  Tap("sbtBackSpace");
  EXPECT_EQ(Text(), "") << "backspace on empty does nothing";
  Type("4567");
  // A held key: auto-repeated key-downs each erase one character.
  for (int i = 0; i < 3; ++i) {
    // The last argument is the auto-repeat flag: the first event is the original press, the next
    // two are repeats, and no release comes between them. Three erasures turn 4567 into 4.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b", i > 0);
    QApplication::sendEvent(form, &repeat);
  }
  EXPECT_EQ(Text(), "4");
  Type("89");
  Tap("sbtLimpar");
  EXPECT_EQ(Text(), "");
}

TEST_F(FormEditing, ExitAndEscReturnNothingEvenAfterDigits) {
  // Both ways out are wrapped as std::function because the list needs one common element type for
  // two different lambdas.
  for (auto leave : {std::function<void()>([&] { Tap("sbtSair"); }),
                     std::function<void()>([&] { Press(Qt::Key_Escape, Qt::NoModifier, "\x1b"); })}) {
    // The text of the previous pass is still in the form, so without this reset the second pass
    // would type after it.
    Reset();
    EXPECT_TRUE(RunModal([&] {
      Type("12345678909");
      leave();
    }));
    EXPECT_TRUE(form->FRetorno.IsEmpty());
    EXPECT_EQ(Text(), "12345678909") << "the hidden form keeps its text until the next reset";
  }
}

TEST_F(FormEditing, AltF4IsSwallowedButNotWithOtherModifiers) {
  // A false result means the form was still open after the key, and the fixture had to close it.
  EXPECT_FALSE(RunModal([&] { Press(Qt::Key_F4, Qt::AltModifier); }));
  EXPECT_TRUE(RunModal([&] { Press(Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier); }));
  EXPECT_TRUE(RunModal([&] { Press(Qt::Key_F4, Qt::AltModifier | Qt::ControlModifier); }));
  EXPECT_FALSE(RunModal([&] { form->close(); })) << "a window-system close request leaves the form open";
}

TEST_F(FormEditing, F1CallsTheFiscalReportsLeavingTheCaptureAsItWas) {
  // Shift is switched on first so that the last check can tell an untouched capture from one that
  // F1 has reset.
  Tap("sbtShift");
  Type("123");
  Press(Qt::Key_F1);
  ASSERT_EQ(fiscal.size(), 1u);
  EXPECT_EQ(fiscal[0].form, form);
  EXPECT_EQ(fiscal[0].sender, form) << "a physical key's sender is the form";
  EXPECT_EQ(fiscal[0].key, VK_F1);
  EXPECT_EQ(Text(), "123");
  EXPECT_TRUE(form->FShift);
}

TEST_F(FormEditing, F1WithNoFiscalReportsProcedureShowsTheErrorAndGoesOn) {
  // SetUp installed a recording procedure, and this removes it for the one test. The error must
  // arrive through the exception presenter, and the digit typed afterwards proves that the form
  // still accepts keys.
  RelFiscais = nullptr;
  Type("12");
  Press(Qt::Key_F1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("RelFiscais"), std::string::npos);
  Type("3");
  EXPECT_EQ(Text(), "123");
}
}  // namespace
