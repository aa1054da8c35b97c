// Built with one made-up kind more (tests/validation/ExtraKind.h, one row
// and its rule): the form takes it, and the kinds it had stay as they were.
#include "FormFixture.h"
#include "form/EntryDisplay.h"

namespace {
using FormExtraKind = FormFixture;

TEST_F(FormExtraKind, TheFormAcceptsTheNewKindBesideTheOthers) {
  struct Case {
    const char* typed;
    const char* returned;  // nullptr: rejected
  };
  const Case cases[] = {{"v1234567895", "V1234567895"},
                        {"52998224725", "52998224725"},
                        {"6298970123456784", "6298970123456784"},
                        {"V1234567890", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Reset();
    dialogs.clear();
    EXPECT_EQ(RunModal([&] {
                Type(c.typed);
                Tap("sbtEnter");
              }),
              c.returned != nullptr);
    EXPECT_EQ(form->FRetorno, AnsiString(c.returned ? c.returned : ""));
    EXPECT_EQ(dialogs.size(), c.returned ? 0u : 1u);
  }
}

TEST_F(FormExtraKind, TheNewKindIsShownInItsOwnGroups) {
  SetGroupedEntry(*form, true);
  Type("v1234567895");
  EXPECT_EQ(Text(), "V12 3456 7895");
}
}  // namespace
