// The entry line grouped on request: what is typed, what the line shows and
// what the capture returns. Without the request the line shows what is
// typed, as it always has (the other form tests).
#include "FormFixture.h"
#include "form/EntryDisplay.h"

namespace {
using FormGroupedEntry = FormFixture;

struct GroupedCase {
  const char* name;
  const char* keys;  // typed as they are, but '<' taps Backspace, '!' presses it,
                     // '#' taps Clear, '~' presses Delete
  const char* shown;
  const char* returned;  // nullptr: Enter is not pressed
};

TEST_F(FormGroupedEntry, KeysShowGroupedAndReturnAsTyped) {
  const GroupedCase cases[] = {
      {"lettered CNPJ typed in lower case", "12abc34501de35", "12.ABC.345/01DE-35", "12ABC34501DE35"},
      {"CPF", "52998224725", "529.982.247-25", "52998224725"},
      {"sixteen-digit card", "6298970123456784", "6298 9701 2345 6784", "6298970123456784"},
      {"Backspace across a separator takes the character before it", "5299<", "529", nullptr},
      {"Backspace from a CNPJ's length back to a CPF's regroups", "529982247251!", "529.982.247-25", nullptr},
      {"Clear empties the line", "529982#", "", nullptr},
      {"after Delete the grouping starts again", "12ABC~6298970123456784", "6298 9701 2345 6784", "6298970123456784"},
      {"no seventeenth character though separators are shown", "62989701234567840", "6298 9701 2345 6784",
       "6298970123456784"},
  };
  for (const GroupedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    SetGroupedEntry(*form, true);
    std::string shown;
    const bool closed = RunModal([&] {
      for (const char* k = c.keys; *k; ++k) {
        switch (*k) {
          case '<': Tap("sbtBackSpace"); break;
          case '!': Press(Qt::Key_Backspace, Qt::NoModifier, "\b"); break;
          case '#': Tap("sbtLimpar"); break;
          case '~': Press(Qt::Key_Delete); break;
          default: Type(std::string(1, *k));
        }
      }
      shown = Text();
      if (c.returned) Tap("sbtEnter");
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(closed, c.returned != nullptr);
    EXPECT_EQ(form->FRetorno, AnsiString(c.returned ? c.returned : ""));
  }
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(FormGroupedEntry, ARejectionSeesTheTextAsTypedAndEachResetTurnsGroupingOff) {
  SetGroupedEntry(*form, true);
  EXPECT_FALSE(RunModal([&] {
    Type("52998224726");
    Tap("sbtEnter");
  }));
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Texto, AnsiString("N\xFAmero de CPF/CNPJ inv\xE1lido."));
  EXPECT_EQ(Text(), "529.982.247-26") << "left as it was";
  Reset();
  EXPECT_FALSE(GroupedEntry(*form));
  Type("52998224725");
  EXPECT_EQ(Text(), "52998224725");
}
}  // namespace
