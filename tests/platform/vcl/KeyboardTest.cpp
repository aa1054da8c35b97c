/*
 * Checks how TranslateKeyEvent turns a Qt key press into a Windows virtual key, a set of shift
 * flags and a Windows-1252 character. KeyTranslation covers single presses from a table, and
 * KeySequence feeds several in a row to cover dead keys and Compose. The translator keeps state
 * between calls: a pending composition, the time of the previous key and the Caps Lock toggle, the
 * last two read back through MillisecondsSincePreviousKey and GetKeyState. Tests that depend on
 * this state first bring it to a known point.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include <string>
#include <vector>

#include "vcl/Keyboard.h"

namespace {
// One key press and its expected translation. A vk of 0 marks a press that yields no virtual key,
// which can still carry a character, as the ç row shows. shift holds the raw bits of the flag set.
struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers mods;
  QString text;
  Word vk;
  std::uint8_t shift;
  bool hasChar;
  int ch;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheVirtualKeyModifiersAndCharacter) {
  const KeyCase& c = GetParam();
  const QKeyEvent e(QEvent::KeyPress, c.qtKey, c.mods, c.text);
  const TTranslatedKey k = TranslateKeyEvent(e);
  EXPECT_EQ(k.key, c.vk);
  EXPECT_EQ(k.shift.Bits(), c.shift);
  EXPECT_EQ(k.hasChar, c.hasChar);
  // Where no character is expected, the 0 in the table's last column is only a filler and is not
  // compared.
  if (c.hasChar) {
    // char may be signed, in which case the byte 0xE7 would read as -25 and never equal 231; the
    // cast keeps the value between 0 and 255.
    EXPECT_EQ(static_cast<unsigned char>(k.ch), c.ch);
  }
}

const auto kNone = Qt::NoModifier;
// Keypad digits give 96 plus the digit, so 9 is 105, while the top row gives 48 plus the digit.
// Ctrl+Backspace yields 127 although the event has no text, yet Delete loses the 0x7F it brings.
// Alt or Super stops a letter from typing, but Super sets no shift bit and Escape keeps its
// character under it. AltGr, seen as GroupSwitchModifier, still types. Characters are converted to
// Windows-1252: U+20AC becomes 0x80, and U+4E2D has no code there, so the press carries none.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(
        KeyCase{"Backspace", Qt::Key_Backspace, kNone, "\b", 8, 0, true, 8},
        KeyCase{"CtrlBackspace", Qt::Key_Backspace, Qt::ControlModifier, "", 8, ssCtrl, true, 127},
        KeyCase{"Tab", Qt::Key_Tab, kNone, "\t", 9, 0, true, 9},
        KeyCase{"Return", Qt::Key_Return, kNone, "\r", 13, 0, true, 13},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 0, true, 13},
        KeyCase{"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", 16, ssShift, false, 0},
        KeyCase{"Control", Qt::Key_Control, Qt::ControlModifier, "", 17, ssCtrl, false, 0},
        KeyCase{"Alt", Qt::Key_Alt, Qt::AltModifier, "", 18, ssAlt, false, 0},
        KeyCase{"Escape", Qt::Key_Escape, kNone, "\x1b", 27, 0, true, 27},
        KeyCase{"Space", Qt::Key_Space, kNone, " ", 32, 0, true, 32},
        KeyCase{"Left", Qt::Key_Left, kNone, "", 37, 0, false, 0},
        KeyCase{"Up", Qt::Key_Up, kNone, "", 38, 0, false, 0},
        KeyCase{"Right", Qt::Key_Right, kNone, "", 39, 0, false, 0},
        KeyCase{"Down", Qt::Key_Down, kNone, "", 40, 0, false, 0},
        KeyCase{"Insert", Qt::Key_Insert, kNone, "", 45, 0, false, 0},
        KeyCase{"DeleteDropsItsText", Qt::Key_Delete, kNone, QString(QChar(0x7F)), 46, 0, false, 0},
        KeyCase{"Digit0", Qt::Key_0, kNone, "0", 48, 0, true, '0'},
        KeyCase{"Digit9", Qt::Key_9, kNone, "9", 57, 0, true, '9'},
        KeyCase{"LetterLower", Qt::Key_A, kNone, "a", 65, 0, true, 'a'},
        KeyCase{"LetterShifted", Qt::Key_Z, Qt::ShiftModifier, "Z", 90, ssShift, true, 'Z'},
        KeyCase{"CedillaIsWindows1252", Qt::Key_Ccedilla, kNone, QString::fromUtf8("ç"), 0, 0, true, 0xE7},
        KeyCase{"Keypad0", Qt::Key_0, Qt::KeypadModifier, "0", 96, 0, true, '0'},
        KeyCase{"Keypad9", Qt::Key_9, Qt::KeypadModifier, "9", 105, 0, true, '9'},
        KeyCase{"F1", Qt::Key_F1, kNone, "", 112, 0, false, 0},
        KeyCase{"F12", Qt::Key_F12, kNone, "", 123, 0, false, 0},
        KeyCase{"AltF4", Qt::Key_F4, Qt::AltModifier, "", 115, ssAlt, false, 0},
        KeyCase{"AltShiftF4", Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier, "", 115, ssAlt | ssShift, false, 0},
        KeyCase{"AltLetterTypesNothing", Qt::Key_X, Qt::AltModifier, "x", 88, ssAlt, false, 0},
        KeyCase{"SuperLetterTypesNothing", Qt::Key_A, Qt::MetaModifier, "a", 65, 0, false, 0},
        KeyCase{"SuperCtrlLetterTypesNothing", Qt::Key_C, Qt::MetaModifier | Qt::ControlModifier, "\x03", 67, ssCtrl,
                false, 0},
        KeyCase{"SuperDigitTypesNothing", Qt::Key_5, Qt::MetaModifier | Qt::ShiftModifier, "%", 53, ssShift, false, 0},
        KeyCase{"SuperEscapeIsStillEscape", Qt::Key_Escape, Qt::MetaModifier, "\x1b", 27, 0, true, 27},
        KeyCase{"SuperKeyItself", Qt::Key_Meta, Qt::MetaModifier, "", 91, 0, false, 0},
        KeyCase{"RightSuperKey", Qt::Key_Super_R, Qt::MetaModifier, "", 92, 0, false, 0},
        KeyCase{"MenuKey", Qt::Key_Menu, kNone, "", 93, 0, false, 0},
        KeyCase{"AltGrCombinationTypes", Qt::Key_Slash, Qt::GroupSwitchModifier, "/", 191, 0, true, '/'},
        KeyCase{"CtrlLetterIsAControlCharacter", Qt::Key_C, Qt::ControlModifier, "\x03", 67, ssCtrl, true, 3},
        KeyCase{"EuroSign", Qt::Key_unknown, kNone, QString(QChar(0x20AC)), 0, 0, true, 0x80},
        KeyCase{"NoCodeInWindows1252", Qt::Key_unknown, kNone, QString(QChar(0x4E2D)), 0, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A sequence of key presses and the characters the key-press events carry.
struct Press {
  int qtKey;
  QString text;
  // Defaulted so that a press without modifiers can be written as just a key and its text.
  Qt::KeyboardModifiers mods = Qt::NoModifier;
};
// chars joins the characters of those presses that carry one. A press that only starts a
// composition adds nothing, so acute then a gives the single byte E1, which is á.
struct SequenceCase {
  const char* name;
  std::vector<Press> keys;
  std::string chars;  // Windows-1252
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << c.name;
}

class KeySequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequence, GivesTheComposedCharacters) {
#ifdef _WIN32
  // Windows composes dead keys and its sequences itself, before Qt sees the
  // keys; the layer composes only from the system's tables (X11, Wayland).
  std::string plain;
  // A trial run with Escape before each press, so nothing can compose and plain holds what the
  // keys type one by one. If that already equals the expected text, the case does not depend on
  // composition and runs here too: the Super chord case gives 52 either way, while acute then a
  // gives a plain a and is skipped.
  for (const Press& p : GetParam().keys) {
    TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    const TTranslatedKey k = TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, p.qtKey, p.mods, p.text));
    if (k.hasChar) plain += k.ch;
  }
  if (plain != GetParam().chars) GTEST_SKIP() << "Windows composes this sequence before the layer sees it";
#endif
  // The pending state outlives a test, so a case that ends on a dead key, such as
  // DeadKeyAloneTypesNothing, would otherwise change the first character of the next one. The
  // result is dropped, which keeps Escape's own character out of chars.
  TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));  // no sequence pending
  std::string chars;
  for (const Press& p : GetParam().keys) {
    const TTranslatedKey k = TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, p.qtKey, p.mods, p.text));
    if (k.hasChar) chars += k.ch;
  }
  EXPECT_EQ(chars, GetParam().chars);
}

const QString kDeadKey;  // a dead key's press carries no text
// A key that does not combine with the accent cancels it and types itself: acute, 5, 6 gives 56.
// Backspace also ends the sequence and keeps its own character, so the a after it stays plain.
// Compose, 1, 2 gives ½, byte BD. Compose, minus, greater completes a character that Windows-1252
// lacks, so nothing is typed, not even the two keys' own characters.
INSTANTIATE_TEST_SUITE_P(
    DeadKeysAndCompose, KeySequence,
    ::testing::Values(
        SequenceCase{"AcuteThenLetter", {{Qt::Key_Dead_Acute, kDeadKey}, {Qt::Key_A, "a"}}, "\xE1"},
        SequenceCase{"AcuteThenCapital", {{Qt::Key_Dead_Acute, kDeadKey}, {Qt::Key_A, "A", Qt::ShiftModifier}}, "\xC1"},
        SequenceCase{"TildeThenLetter", {{Qt::Key_Dead_Tilde, kDeadKey}, {Qt::Key_A, "a"}}, "\xE3"},
        SequenceCase{"AcuteThenSpaceIsTheApostrophe", {{Qt::Key_Dead_Acute, kDeadKey}, {Qt::Key_Space, " "}}, "'"},
        SequenceCase{"CircumflexThenSpaceIsTheCaret", {{Qt::Key_Dead_Circumflex, kDeadKey}, {Qt::Key_Space, " "}}, "^"},
        SequenceCase{"DeadKeyAloneTypesNothing", {{Qt::Key_Dead_Acute, kDeadKey}}, ""},
        SequenceCase{"DigitAfterAStrayAccentStillTypes",
                     {{Qt::Key_Dead_Acute, kDeadKey}, {Qt::Key_5, "5"}, {Qt::Key_6, "6"}},
                     "56"},
        SequenceCase{"BackspaceEndsTheSequence",
                     {{Qt::Key_Dead_Acute, kDeadKey}, {Qt::Key_Backspace, "\b"}, {Qt::Key_A, "a"}},
                     "\ba"},
        SequenceCase{"ComposeOneTwo", {{Qt::Key_Multi_key, QString()}, {Qt::Key_1, "1"}, {Qt::Key_2, "2"}}, "\xBD"},
        SequenceCase{"ComposeApostropheLetter",
                     {{Qt::Key_Multi_key, QString()}, {Qt::Key_Apostrophe, "'"}, {Qt::Key_A, "a"}},
                     "\xE1"},
        SequenceCase{"ComposeToACharacterWindows1252LacksTypesNothing",
                     {{Qt::Key_Multi_key, QString()}, {Qt::Key_Minus, "-"}, {Qt::Key_Greater, ">"}},
                     ""},
        SequenceCase{"SuperChordsBetweenDigits",
                     {{Qt::Key_5, "5"}, {Qt::Key_A, "a", Qt::MetaModifier}, {Qt::Key_2, "2"}},
                     "52"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyTiming, GapsComeFromTheEventsOwnTimesWhenTheyHaveThem) {
  // Translates a press stamped with the given time and returns the gap before it. Each call also
  // becomes the reference for the next, so the expected values depend on the order of the calls.
  auto at = [](std::uint64_t ms) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    e.setTimestamp(ms);
    TranslateKeyEvent(e);
    return MillisecondsSincePreviousKey();
  };
  // Only sets the reference; its own gap would depend on whatever key was translated before, so it
  // is ignored.
  at(1000);
  EXPECT_EQ(at(1000), 0);
  EXPECT_EQ(at(1002), 2);
  EXPECT_EQ(at(1250), 248);
  // The largest 32-bit time. The clock then goes to 0 and on to 1, two steps later, so the
  // difference has to be taken modulo 2 to the 32nd; a plain 64-bit subtraction would not give 2.
  at(0xFFFFFFFFu);
  EXPECT_EQ(at(1), 2) << "the window system's 32-bit time wraps";
  // Events without a time (Qt's test events) are timed as they are translated.
  TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1"));
  QTest::qWait(30);
  TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1"));
  // Only a lower bound, since a busy machine may take longer than the wait asked for.
  EXPECT_GE(MillisecondsSincePreviousKey(), 30);
}

TEST(KeyState, CapsLockToggleFollowsTheKeyAndTests) {
  // The toggle outlasts a single call, so the test starts from a known state and switches it off
  // again at the end.
  SetCapsLockToggle(false);
  // The lowest bit of the result holds the toggle; the mask leaves out the other bits, which say
  // whether the key is down.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
  TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier));
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  // The last argument marks the event as an auto-repeat, as sent while a key is held down.
  TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, QString(), true));
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1) << "an auto-repeated Caps Lock does not toggle again";
  TranslateKeyEvent(QKeyEvent(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier));
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
  SetCapsLockToggle(true);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  SetCapsLockToggle(false);
}
}  // namespace
