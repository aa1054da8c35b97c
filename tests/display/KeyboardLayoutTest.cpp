// The keyboards and readers of a Brazilian till on a real X display with a
// window manager: xdotool types through the X server as each device would
// (ABNT2 and US international layouts set with setxkbmap on this display
// only; card readers and scanners at 0 and 1 ms per key), and each row says
// what the entry then holds and what the capture returns.
#include <QGuiApplication>

#include <string>
#include <vector>

#include "../capture/PackageHost.h"
#include "X11Tools.h"

namespace {
using RealKeyboards = PackageHost;

#define LOYALTY_T1 "%B6298970123456784^SILVA/JOAO^25121010000000000000?"
#define LOYALTY_T2 ";6298970123456784=25121010000000000000?"
#define PAYMENT_T1 "%B4111111111111111^SILVA/JOAO^25121010000000000000?"
#define PAYMENT_T2 ";4111111111111111=25121010000000000000?"
constexpr char kLoyaltyCard[] = "6298970123456784";
constexpr char kPaymentCard[] = "4111111111111111";

struct LayoutRow {
  std::string name;
  const char* layout;                // setxkbmap's arguments
  std::vector<std::string> xdotool;  // each one run of xdotool, in order
  const char* entry;                 // what the entry holds once the keys are in
  const char* returned;              // what the capture returns ("" after Esc)
  bool rejected;                     // the card rejection was shown
};

// A reader's burst as one run of xdotool, key by key by keysym (xdotool's
// type gives a newline as Linefeed, a key a keyboard wedge never sends).
std::string Burst(int msPerKey, const std::string& keys) {
  std::string args = "key --delay " + std::to_string(msPerKey);
  for (char c : keys) {
    switch (c) {
      case '\r': args += " Return"; break;
      case '%': args += " percent"; break;
      case '^': args += " asciicircum"; break;
      case '?': args += " question"; break;
      case ';': args += " semicolon"; break;
      case '=': args += " equal"; break;
      case '/': args += " slash"; break;
      case ' ': args += " space"; break;
      default: args += std::string(" ") + c;  // digits and letters are their own keysyms
    }
  }
  return args;
}

std::vector<LayoutRow> Rows() {
  std::vector<LayoutRow> rows = {
      {"Abnt2TopRowAndKeypad",
       "br",
       {"type --delay 5 529", "key KP_9 KP_8 KP_2 KP_2 4 7 2 5", "key Return"},
       "52998224725",
       "52998224725",
       false},
      {"Abnt2AcuteThenA", "br", {"type 529", "key dead_acute a", "type 98"}, "52998", "", false},
      {"Abnt2TildeThenA", "br", {"type 529", "key dead_tilde a", "type 98"}, "52998", "", false},
      {"Abnt2AcuteThenDigit", "br", {"type 529", "key dead_acute 9", "type 8"}, "52998", "", false},
      {"Abnt2ComposeOneTwo",
       "br -option compose:ralt",
       {"type 529", "key Multi_key 1 2", "type 98"},
       "52998",
       "",
       false},
      {"UsIntlAcuteThenA", "us -variant intl", {"type 529", "key dead_acute a", "type 98"}, "52998", "", false},
      {"UsIntlQuoteThenDigitTypesTheDigit",
       "us -variant intl",
       {"type 52", "key dead_acute 9", "type 98"},
       "52998",
       "",
       false},
      {"UsIntlComposeAcuteA",
       "us -variant intl -option compose:ralt",
       {"type 529", "key Multi_key apostrophe a", "type 98"},
       "52998",
       "",
       false},
      {"SuperA", "us", {"type 529", "key super+a", "type 98"}, "52998", "", false},
      {"MetaAWithMetaAsAlt", "us", {"type 529", "key meta+a", "type 98"}, "52998", "", false},
      {"MetaAOnTheWindowsKey",
       "us -option altwin:meta_win",
       {"type 529", "key Meta_L+a", "type 98"},
       "52998",
       "",
       false},
      {"HyperAOnTheWindowsKey",
       "us -option altwin:hyper_win",
       {"type 529", "key Hyper_L+a", "type 98"},
       "52998",
       "",
       false},
      {"HyperAOnCapsLock", "us -option caps:hyper", {"type 529", "key Hyper_L+a", "type 98"}, "52998", "", false},
      {"AltEscEndsTheCapture", "us", {"type 529", "key alt+Escape"}, "529", "", false},
      {"BarcodeAt0ms", "br", {Burst(0, "52998224725\r")}, "52998224725", "52998224725", false},
      {"CardBarcodeAt0ms", "us", {Burst(0, "6298970123456784\r")}, kLoyaltyCard, kLoyaltyCard, false},
      {"PercentByHand", "us", {"type --delay 200 %52"}, "52", "", false},
  };
  // Every framing of a swipe, on each layout, at 0 and 1 ms per key.
  struct Framing {
    const char* name;
    const char* keys;
    bool confirms;
  };
  const Framing framings[] = {
      {"BothTracksThenReturn", LOYALTY_T1 LOYALTY_T2 "\r", true},
      {"ReturnAfterEachTrack", LOYALTY_T1 "\r" LOYALTY_T2 "\r", true},
      {"Track1Alone", LOYALTY_T1 "\r", true},
      {"Track2Alone", LOYALTY_T2 "\r", true},
      {"NoReturn", LOYALTY_T1 LOYALTY_T2, false},
  };
  for (const char* layout : {"br", "us -variant intl"})
    for (int ms : {0, 1})
      for (const Framing& f : framings)
        rows.push_back({std::string(f.name) + " on " + layout + " at " + std::to_string(ms) + " ms",
                        layout,
                        {Burst(ms, f.keys)},
                        kLoyaltyCard,
                        f.confirms ? kLoyaltyCard : "",
                        false});
  for (int ms : {0, 1})
    rows.push_back({"PaymentCard on br at " + std::to_string(ms) + " ms",
                    "br",
                    {"type 52", Burst(ms, PAYMENT_T1 PAYMENT_T2 "\r")},
                    "52",
                    "",
                    true});
  return rows;
}

// The form is up and holds the X input focus.
void WaitUntilActive(TForm& form) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const std::string id = std::to_string(form.winId());
  for (int i = 0; i < 100 && FocusedWindow() != id; ++i) QTest::qWait(20);
  ASSERT_EQ(FocusedWindow(), id) << "the X server's input focus";
}

TEST_F(RealKeyboards, EachDeviceAndLayoutTypesWhatItShould) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  if (std::system("command -v setxkbmap >/dev/null") != 0) GTEST_SKIP() << "setxkbmap is not installed";
  const std::vector<LayoutRow> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LayoutRow& row = rows[i];
    SCOPED_TRACE(row.name);
    // On this test's own display only.
    ASSERT_EQ(std::system(("setxkbmap -option '' " + std::string(row.layout)).c_str()), 0);
    dialogs.clear();
    std::string entry;
    WhenShown([&](TForm& form) {
      WaitUntilActive(form);
      for (const std::string& args : row.xdotool) Xdotool(args);
      // Until the capture ends, or the keys are in and a burst would be over.
      for (int t = 0; t < 150 && form.ModalResult() == mrNone; ++t) {
        QTest::qWait(20);
        if (t >= 25 && Caption(form, "lblClienteRuvo") == row.entry && (row.rejected == !dialogs.empty())) break;
      }
      entry = Caption(form, "lblClienteRuvo");
      if (form.ModalResult() == mrNone) Xdotool("key Escape");
      for (int t = 0; t < 100 && form.ModalResult() == mrNone; ++t) QTest::qWait(20);
    });
    AnsiString r("antes");
    Call(Params(), r);
    // Compared, never printed: the rows hold identifiers and card numbers.
    EXPECT_TRUE(entry == row.entry) << "the entry differs (" << entry.size() << " characters)";
    EXPECT_TRUE(r == AnsiString(row.returned)) << "the result differs (" << r.Length() << " characters)";
    EXPECT_EQ(dialogs.size(), row.rejected ? 1u : 0u);
    if (row.rejected && !dialogs.empty()) {
      EXPECT_TRUE(dialogs[0].Texto.bytes().find(kPaymentCard) == std::string::npos);
      EXPECT_TRUE(dialogs[0].Texto.bytes().find("411111") == std::string::npos);
    }
    EXPECT_TRUE(entry.find("411111") == std::string::npos) << "a payment card's digits on the entry line";
  }
  std::system("setxkbmap -option '' us");
}
}  // namespace
