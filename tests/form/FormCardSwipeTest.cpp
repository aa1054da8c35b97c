// Card readers, scanners and people at the physical keyboard, through the
// layer's translation of Qt key events: each burst is typed as a device
// types it, every key at a given number of milliseconds after the last
// (the events carry those times), with Shift pressed for the characters
// that need it.
#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include "FormFixture.h"
#include "form/CardSwipe.h"
#include "vcl/AccessibleName.h"

#ifdef _WIN32
// WritableMemory_win.cpp: the same search through VirtualQuery.
bool WritableMemoryHolds(std::string_view needle);
#endif

namespace {
constexpr char kLoyaltyCard[] = "6298970123456784";
constexpr char kPaymentCard[] = "4111111111111111";
#define LOYALTY_T1 "%B6298970123456784^SILVA/JOAO^25121010000000000000?"
#define LOYALTY_T2 ";6298970123456784=25121010000000000000?"
#define PAYMENT_T1 "%B4111111111111111^SILVA/JOAO^25121010000000000000?"
#define PAYMENT_T2 ";4111111111111111=25121010000000000000?"

// Qt's key for a character a reader types, and whether it needs Shift.
std::pair<int, bool> QtKeyOf(char c) {
  if (c >= '0' && c <= '9') return {Qt::Key_0 + (c - '0'), false};
  if (c >= 'A' && c <= 'Z') return {Qt::Key_A + (c - 'A'), true};
  if (c >= 'a' && c <= 'z') return {Qt::Key_A + (c - 'a'), false};
  switch (c) {
    case '%': return {Qt::Key_Percent, true};
    case '^': return {Qt::Key_AsciiCircum, true};
    case '?': return {Qt::Key_Question, true};
    case ';': return {Qt::Key_Semicolon, false};
    case '=': return {Qt::Key_Equal, false};
    case '/': return {Qt::Key_Slash, false};
    case ' ': return {Qt::Key_Space, false};
    case '\r': return {Qt::Key_Return, false};
    default: return {Qt::Key_unknown, false};
  }
}

class FormCardSwipe : public FormFixture {
 protected:
  // Types `keys` at `msPerKey` between key presses, from well after the
  // last key any test typed.
  void TypeBurst(std::string_view keys, int msPerKey) {
    clock += 10'000;
    for (char c : keys) {
      const auto [qtKey, shifted] = QtKeyOf(c);
      if (shifted) Send(Qt::Key_Shift, Qt::ShiftModifier, QString(), msPerKey);
      Send(qtKey, shifted ? Qt::ShiftModifier : Qt::NoModifier, QString(QChar(c)), msPerKey);
    }
  }

  void Send(int qtKey, Qt::KeyboardModifiers mods, const QString& text, int msPerKey) {
    QKeyEvent e(QEvent::KeyPress, qtKey, mods, text);
    e.setTimestamp(clock);
    clock += static_cast<std::uint64_t>(msPerKey);
    QApplication::sendEvent(form, &e);
  }

  // Long enough for a burst to be over and read. A loop of its own, not
  // QTest::qWait: on Qt's Windows event dispatcher a qWait inside the modal
  // display, once the form closed, leaves the display's loop waiting for ever.
  static void WaitPastTheBurst() {
    QEventLoop wait;
    QTimer::singleShot(CardSwipe::kBurstGapMs * 2 + 50, &wait, &QEventLoop::quit);
    wait.exec();
  }

  std::uint64_t clock = 1'000'000;
};

struct SwipeCase {
  const char* name;
  const char* keys;
  bool confirms;  // the reader sends Return
};

class FormSwipes : public FormCardSwipe, public ::testing::WithParamInterface<std::tuple<SwipeCase, int>> {};

TEST_P(FormSwipes, GiveTheLoyaltyCardNumberAndConfirmOnce) {
  const auto& [swipe, msPerKey] = GetParam();
  std::string shown;
  bool shiftAfter = true;
  const bool closed = RunModal([&] {
    TypeBurst(swipe.keys, msPerKey);
    WaitPastTheBurst();
    shown = Text();
    shiftAfter = form->FShift;
  });
  EXPECT_TRUE(dialogs.empty()) << "no dialog";
  EXPECT_FALSE(shiftAfter) << "the reader's Shift keys leave the on-screen Shift as it was";
  EXPECT_TRUE(shown == kLoyaltyCard) << "the entry holds the card number, and only that";
  EXPECT_EQ(closed, swipe.confirms);
  EXPECT_TRUE(form->FRetorno == AnsiString(swipe.confirms ? kLoyaltyCard : "")) << "returned once confirmed";
}

INSTANTIATE_TEST_SUITE_P(
    Framings, FormSwipes,
    ::testing::Combine(::testing::Values(SwipeCase{"BothTracksThenReturn", LOYALTY_T1 LOYALTY_T2 "\r", true},
                                         SwipeCase{"ReturnAfterEachTrack", LOYALTY_T1 "\r" LOYALTY_T2 "\r", true},
                                         SwipeCase{"Track1Alone", LOYALTY_T1 "\r", true},
                                         SwipeCase{"Track2Alone", LOYALTY_T2 "\r", true},
                                         SwipeCase{"Track2First", LOYALTY_T2 LOYALTY_T1 "\r", true},
                                         SwipeCase{"CheckCharacters", LOYALTY_T1 "A" LOYALTY_T2 "9\r", true},
                                         SwipeCase{"NoReturn", LOYALTY_T1 LOYALTY_T2, false}),
                       ::testing::Values(0, 1, 2)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "At" + std::to_string(std::get<1>(info.param)) + "ms";
    });

// Whether `needle` is anywhere in the memory this process may write, as
// bytes or as UTF-16. Read through /proc/self/mem, so a page that cannot be
// read is skipped rather than faulted on; the sanitizers' huge shadow
// regions are left out.
#ifndef _WIN32
bool WritableMemoryHolds(std::string_view needle) {
  std::ifstream maps("/proc/self/maps");
  const int mem = open("/proc/self/mem", O_RDONLY);
  if (mem < 0) return false;
  std::string line;
  std::vector<char> chunk;
  bool found = false;
  while (!found && std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string range, perms;
    fields >> range >> perms;
    if (perms.size() < 2 || perms[0] != 'r' || perms[1] != 'w') continue;
    const auto dash = range.find('-');
    const std::uintptr_t begin = std::stoull(range.substr(0, dash), nullptr, 16);
    const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    if (end - begin > (std::uintptr_t{1} << 30)) continue;
    chunk.resize(end - begin);
    const ssize_t n = pread(mem, chunk.data(), chunk.size(), static_cast<off_t>(begin));
    if (n <= 0) continue;
    // The chunk this function reads into is writable memory too: search it
    // only where it holds the region's copy.
    const std::string_view bytes(chunk.data(), static_cast<std::size_t>(n));
    if (bytes.find(needle) != std::string_view::npos) found = true;
    std::string utf16;
    for (char c : needle) utf16 += std::string{c, '\0'};
    if (bytes.find(utf16) != std::string_view::npos) found = true;
    std::fill(utf16.begin(), utf16.end(), 0);
  }
  close(mem);
  return found;
}
#endif

// Every text that the form's widgets give assistive technology.
std::string AccessibleTexts(QWidget& form) {
  std::string all;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
      for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        all += a->text(t).toStdString() + "\n";
  }
  return all;
}

TEST_F(FormCardSwipe, APaymentCardIsRejectedAndNothingOfItStays) {
  std::string shown, told, said;
  bool open = false;
  RunModal([&] {
    TypeBurst(PAYMENT_T1 PAYMENT_T2 "\r", 0);
    WaitPastTheBurst();
    shown = Text();
    told = AccessibleTexts(*form);
    said = form->property(kLastAnnouncementProperty).toString().toStdString();
    open = form->isVisible() && form->ModalResult() == mrNone;
  });
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Texto, form->msgPadrao->Msg("RUVO_INV")) << "the card rejection";
  EXPECT_TRUE(open) << "the form stays open";
  EXPECT_TRUE(form->FRetorno.IsEmpty());
  // The number is looked for by its first six and last four digits too.
  for (std::string_view part :
       {std::string_view(kPaymentCard), std::string_view(kPaymentCard, 6), std::string_view(kPaymentCard + 12, 4)}) {
    EXPECT_EQ(shown.find(part), std::string::npos) << "on the entry line";
    EXPECT_EQ(told.find(part), std::string::npos) << "to assistive technology";
    EXPECT_EQ(said.find(part), std::string::npos) << "announced";
    EXPECT_EQ(dialogs[0].Texto.bytes().find(part), std::string::npos) << "in the dialog";
  }
  EXPECT_FALSE(WritableMemoryHolds(kPaymentCard)) << "a copy of the number is left in memory";
}

TEST_F(FormCardSwipe, AStripeReadBadlyIsRejectedWithoutItsDigits) {
  for (const char* keys : {"%B6298970123456784^SILV", LOYALTY_T1 ";6298970123456785=2512?\r"}) {
    dialogs.clear();
    Reset();
    RunModal([&] {
      TypeBurst("529", 200);
      TypeBurst(keys, 1);
      WaitPastTheBurst();
      EXPECT_EQ(Text(), "529") << "the entry is as it was";
    });
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Texto, form->msgPadrao->Msg("RUVO_INV"));
  }
}

// A person at the keyboard, and devices that type no track, get what they
// always got: the keys go on as they came.
struct TypingCase {
  const char* name;
  const char* keys;
  int msPerKey;
  const char* entry;  // what the entry holds after
  bool confirms;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.name;
}

class FormTyping : public FormCardSwipe, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(FormTyping, GoesOnAsTyped) {
  const TypingCase& c = GetParam();
  std::string shown;
  const bool closed = RunModal([&] {
    TypeBurst(c.keys, c.msPerKey);
    WaitPastTheBurst();
    shown = Text();
  });
  EXPECT_EQ(shown, c.entry);
  EXPECT_EQ(closed, c.confirms);
  EXPECT_TRUE(dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PeopleAndScanners, FormTyping,
    ::testing::Values(TypingCase{"SemicolonThenDigitsByHand", ";52998", 250, "52998", false},
                      TypingCase{"SemicolonThenDigitsQuickly", ";52998", 40, "52998", false},
                      TypingCase{"PercentBThenDigitsByHand", "%B12", 250, "B12", false},
                      TypingCase{"PercentAndReturnQuicklyConfirm", "52998224725%\r", 30, "52998224725", true},
                      TypingCase{"BarcodeAt0ms", "52998224725\r", 0, "52998224725", true},
                      TypingCase{"BarcodeOfACardAt0ms", "6298970123456784\r", 0, "6298970123456784", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys the layer gives no character for, and Alt+Esc, between digits.
TEST_F(FormCardSwipe, ChordsDeadKeysAndComposeTypeNothing) {
  struct Chord {
    const char* name;
    std::vector<std::tuple<int, Qt::KeyboardModifiers, QString>> keys;
  };
  const Chord chords[] = {
      {"Super+a", {{Qt::Key_Meta, Qt::MetaModifier, ""}, {Qt::Key_A, Qt::MetaModifier, "a"}}},
      {"Super+Shift+b", {{Qt::Key_B, Qt::MetaModifier | Qt::ShiftModifier, "B"}}},
      {"Super+5", {{Qt::Key_5, Qt::MetaModifier, "5"}}},
      {"acute then a", {{Qt::Key_Dead_Acute, Qt::NoModifier, ""}, {Qt::Key_A, Qt::NoModifier, "a"}}},
      {"tilde then a", {{Qt::Key_Dead_Tilde, Qt::NoModifier, ""}, {Qt::Key_A, Qt::NoModifier, "a"}}},
      {"Compose 1 2",
       {{Qt::Key_Multi_key, Qt::NoModifier, ""}, {Qt::Key_1, Qt::NoModifier, "1"}, {Qt::Key_2, Qt::NoModifier, "2"}}},
      {"Compose ' a",
       {{Qt::Key_Multi_key, Qt::NoModifier, ""},
        {Qt::Key_Apostrophe, Qt::NoModifier, "'"},
        {Qt::Key_A, Qt::NoModifier, "a"}}},
  };
  for (const Chord& chord : chords) {
#ifdef _WIN32
    // Windows composes dead keys and Compose sequences before Qt sees them.
    if (std::get<0>(chord.keys.front()) != Qt::Key_Meta && std::get<1>(chord.keys.front()) == Qt::NoModifier) continue;
#endif
    Reset();
    Type("529");
    for (const auto& [key, mods, text] : chord.keys) Send(key, mods, text, 300);
    Type("98");
    EXPECT_EQ(Text(), "52998") << chord.name;
  }
  const bool closed = RunModal([&] { Send(Qt::Key_Escape, Qt::AltModifier, "\x1b", 300); });
  EXPECT_TRUE(closed) << "Alt+Esc ends the capture";
}
}  // namespace
