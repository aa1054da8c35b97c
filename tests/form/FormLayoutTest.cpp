/*
 * Walks the component list of a real form and checks names, tags, captions, geometry, style and
 * some rendered pixels. Keys picks out the key buttons by their type, so most rules reach a newly
 * added key without a change here, while the fixed counts reveal keys that were added, lost or
 * passed over by a filter. Tests that depend on the keyboard state set the toggle and reset the
 * form first, and the pixel tests read a grabbed image of the whole window.
 */
#include <QMetaProperty>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "vcl/TShape.h"

// The layout is written once, in the form resource; these tests hold what
// must be true of any layout of it rather than copying its coordinates.
namespace {
// Returns the keys in component order. The pointers belong to the form and are valid only as long
// as it is.
std::vector<TBlendedBitBtn*> Keys(const TfrmDadosRuvo& form) {
  std::vector<TBlendedBitBtn*> keys;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* key = dynamic_cast<TBlendedBitBtn*>(form.Components(i))) keys.push_back(key);
  return keys;
}

// Gives null when the component is missing or has another type; the tests below use the result
// without checking it.
TShape* Frame(const TfrmDadosRuvo& form) {
  return dynamic_cast<TShape*>(form.FindComponent(AnsiString("Shape1")));
}

TLabel* ModuleCode(const TfrmDadosRuvo& form) {
  return dynamic_cast<TLabel*>(form.FindComponent(AnsiString("Label1")));
}

using FormLayout = FormFixture;

// The five others are Shape1, the three labels and msgPadrao, which with 52 keys make 57.
TEST_F(FormLayout, HoldsFiftyTwoKeysAndFiveOtherComponentsFrameFirst) {
  ASSERT_EQ(form->ComponentCount(), 57);
  EXPECT_EQ(Keys(*form).size(), 52u);
  std::set<std::string> names;
  // A set drops duplicates, so its size equals the component count only if no two components share
  // a name.
  for (int i = 0; i < form->ComponentCount(); ++i) names.insert(form->Components(i)->Name().bytes());
  EXPECT_EQ(names.size(), 57u) << "names are unique";
  EXPECT_NE(dynamic_cast<TShape*>(form->Components(0)), nullptr) << "the frame is created first, lowest of all";
  EXPECT_EQ(form->Components(0)->Name(), AnsiString("Shape1"));
  for (const char* label : {"lblTexto", "lblClienteRuvo", "Label1"})
    EXPECT_NE(dynamic_cast<TLabel*>(form->FindComponent(AnsiString(label))), nullptr) << label;
  EXPECT_NE(dynamic_cast<TMessages*>(form->FindComponent(AnsiString("msgPadrao"))), nullptr);
}

// Every component field the code reads is filled by a component of its name.
TEST_F(FormLayout, EveryFieldOfTheFormIsFilledByTheResource) {
  const QMetaObject* mo = form->metaObject();
  int fields = 0;
  // Starting at propertyOffset leaves out the inherited properties and looks only at those the
  // form class declares itself.
  for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
    const QMetaProperty field = mo->property(i);
    // Properties that are not pointers to a QObject are plain values and have no component behind
    // them.
    if (!(field.metaType().flags() & QMetaType::PointerToQObject)) continue;
    ++fields;
    QObject* value = field.read(form).value<QObject*>();
    ASSERT_NE(value, nullptr) << field.name();
    auto* component = dynamic_cast<TComponent*>(form->FindComponent(AnsiString(field.name())));
    ASSERT_NE(component, nullptr) << field.name();
    // The field is compared with the component's PropertyObject, not with the TComponent pointer
    // that the name lookup gives.
    EXPECT_EQ(component->PropertyObject(), value) << field.name();
  }
  // Without this the test would pass even if the loop had found no field at all.
  EXPECT_GT(fields, 0);
}

// A key named "sbt" and one character types that character: its Tag is the
// character's code, upper case for a letter (the case operations find the
// letter keys by it).
TEST_F(FormLayout, AKeyNamedAfterACharacterCarriesItsCode) {
  int named = 0;
  for (TBlendedBitBtn* key : Keys(*form)) {
    const std::string name = key->Name().bytes();
    // Four characters means "sbt" plus one; keys with longer names, such as sbtPonto, are skipped.
    if (name.size() != 4) continue;
    ++named;
    const char c = name[3];
    // For example sbta must carry 65, the code of 'A', while sbt7 carries 55, the code of '7'
    // itself.
    EXPECT_EQ(key->Tag(), c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) << name;
  }
  EXPECT_EQ(named, 37) << "sbt0 to sbt9, sbta to sbtz and sbt_";
}

// A character key shows the character its Tag types: a letter in the case
// the keyboard is in, the space bar nothing.
TEST_F(FormLayout, EveryCharacterKeyShowsTheCharacterItTypes) {
  for (bool capsLock : {false, true}) {
    SetCapsLockToggle(capsLock);
    // The reset makes the form take up the toggle just set; the captions are then read in that
    // state.
    Reset();
    int characterKeys = 0;
    for (TBlendedBitBtn* key : Keys(*form)) {
      SCOPED_TRACE(key->Name().bytes());
      const int tag = key->Tag();
      // The upper case cedilla, 0xC7, lies outside A to Z and has to be named separately.
      const bool letter = (tag >= 'A' && tag <= 'Z') || tag == 0xC7;
      // A printable tag alone is not enough: the caption must also be a single character, which
      // leaves out a key with a longer caption or none.
      const bool character = letter || tag == ' ' || (tag > ' ' && tag < 127 && key->Caption().Length() == 1);
      if (!character) continue;
      ++characterKeys;
      if (tag == ' ') {
        EXPECT_EQ(key->Caption(), AnsiString()) << "the space bar shows only its picture";
        continue;
      }
      // The distance of 32 holds for the cedilla too: 0xC7 becomes 0xE7.
      const int shown = letter && !capsLock ? tag + ('a' - 'A') : tag;
      EXPECT_EQ(key->Caption(), AnsiString(std::string(1, static_cast<char>(shown))));
    }
    // A punctuation key that lost its caption would slip through the filter unchecked, and this
    // count is what catches it.
    EXPECT_EQ(characterKeys, 43);
  }
}

TEST_F(FormLayout, KeysLieInsideTheFrameAndNoTwoControlsOverlap) {
  const int edge = Frame(*form)->Pen()->Width();
  // The edge is taken off all four sides: with a pen of 2, the 725 by 384 frame leaves 721 by 380
  // starting at (2, 2).
  const QRect panel = Frame(*form)->geometry().adjusted(edge, edge, -edge, -edge);
  std::vector<TControl*> controls;
  // Begins at 1 because component 0 is the frame, which encloses all the keys and would overlap
  // every one of them.
  for (int i = 1; i < form->ComponentCount(); ++i)
    if (auto* control = dynamic_cast<TControl*>(form->Components(i))) controls.push_back(control);
  // These are the 52 keys and three labels; msgPadrao is not a control and has no place on the
  // panel.
  ASSERT_EQ(controls.size(), 55u);
  for (TBlendedBitBtn* key : Keys(*form))
    EXPECT_TRUE(panel.contains(key->geometry())) << key->Name().bytes() << " leaves the frame";
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->Name().bytes() << " overlaps " << controls[j]->Name().bytes();
}

// One look for every key: a key copied with another colour or shape shows.
TEST_F(FormLayout, EveryKeyHasTheOneKeyStyle) {
  const std::vector<TBlendedBitBtn*> keys = Keys(*form);
  // The first key serves as the model for the colours, so changing them on all keys together
  // passes and changing them on one alone fails.
  TBlendedBitBtn& first = *keys.front();
  int disabled = 0;
  for (TBlendedBitBtn* key : keys) {
    SCOPED_TRACE(key->Name().bytes());
    EXPECT_EQ(key->Brush()->Color(), first.Brush()->Color());
    EXPECT_EQ(key->Pen()->Style(), Vcl::psClear);
    EXPECT_EQ(key->Shape(), Vcl::stRoundRect);
    EXPECT_EQ(key->DownColor(), first.DownColor());
    EXPECT_EQ(key->DownFontColor(), first.DownFontColor());
    // Keys that show only a picture have no text, so their font does not matter.
    if (!key->Caption().IsEmpty()) {
      EXPECT_EQ(key->EffectiveFont().Name(), AnsiString("Arial"));
      EXPECT_EQ(key->EffectiveFont().Color(), clWhite);
    }
    if (!key->Enabled()) {
      ++disabled;
      EXPECT_EQ(key->DisabledColor(), first.DisabledColor());
      EXPECT_EQ(key->DisabledFontColor(), first.DisabledFontColor());
    } else {
      EXPECT_TRUE(static_cast<bool>(key->OnClick)) << "an enabled key does something when tapped";
    }
  }
  EXPECT_EQ(disabled, 4);
}

TEST_F(FormLayout, IsABorderlessWindowWithItsFrameBeneathEverything) {
  EXPECT_EQ(form->ClientWidth(), 725);
  EXPECT_EQ(form->ClientHeight(), 384);
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->Position(), Vcl::poScreenCenter);
  EXPECT_FALSE(form->KeyPreview());
  EXPECT_EQ(Frame(*form)->geometry(), QRect(0, 0, 725, 384));
  // The colour is stored with blue in the high byte: 2907084 is 0x2C5BCC, which is red 0xCC, green
  // 0x5B and blue 0x2C, the same colour the pixels below must have.
  EXPECT_EQ(Frame(*form)->Pen()->Color(), 2907084);
  EXPECT_EQ(Frame(*form)->Pen()->Width(), 2);
  EXPECT_EQ(form->children().indexOf(Frame(*form)), 0) << "first child: lowest in the stacking order";
  const QImage shot = form->grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(0xCC, 0x5B, 0x2C)) << "orange-red edge";
  EXPECT_EQ(shot.pixelColor(1, 200), QColor(0xCC, 0x5B, 0x2C));
  EXPECT_EQ(shot.pixelColor(2, 200), QColor(Qt::white)) << "white panel inside a 2-pixel edge";
  EXPECT_EQ(shot.pixelColor(600, 30), QColor(Qt::white)) << "labels are transparent";
}

TEST_F(FormLayout, LabelsAndCatalogueAreAsDesigned) {
  EXPECT_EQ(form->lblTexto->Caption(), AnsiString("Informe CPF ou CNPJ ou n\xFAmero do cart\xE3o RUVO"));
  EXPECT_EQ(form->lblTexto->Font()->Name(), AnsiString("Arial"));
  EXPECT_EQ(form->lblTexto->Font()->Height(), -16);
  EXPECT_EQ(ModuleCode(*form)->Caption(), AnsiString("Mox04526"));
  EXPECT_EQ(ModuleCode(*form)->Alignment(), Vcl::taRightJustify);
  // The width follows the text and so may vary, but the right edge must stay at 718.
  EXPECT_EQ(ModuleCode(*form)->Left() + ModuleCode(*form)->Width(), 669 + 49) << "sized to its text, right edge kept";
  const std::vector<AnsiString> entries = form->msgPadrao->Messages()->Items();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], AnsiString("CPFCNPJ_INV|N\xFAmero de CPF/CNPJ inv\xE1lido."));
  EXPECT_EQ(entries[1], AnsiString("INF_CPF|Deseja informar o CPF/CNPJ no PinPad?"));
  EXPECT_EQ(entries[2], AnsiString("RUVO_INV|N\xFAmero de cart\xE3o RUVO inv\xE1lido."));
  // The literal is split after \xF3 because the d that follows is a hex digit and would otherwise
  // be read as part of the escape.
  EXPECT_EQ(entries[3], AnsiString("RUVO_INF|C\xF3"
                                   "digo de identifica\xE7\xE3o do cliente deve ser informado."));
}

TEST_F(FormLayout, DisabledKeysShowTheDisabledLookAndTypeNothing) {
  const QImage shot = form->grab().toImage();
  for (const char* name : {"sbtVoltar", "sbtAvancar", "sbtFiltro", "sbt_"}) {
    const QRect r = Key(name)->geometry();
    // Four pixels in from the left at mid-height is clear of the rounded corners and still on the
    // fill beside any caption.
    EXPECT_EQ(shot.pixelColor(r.left() + 4, r.center().y()), QColor(204, 204, 204)) << name;
  }
  const QRect one = Key("sbt1")->geometry();
  EXPECT_EQ(shot.pixelColor(one.left() + 4, one.center().y()), QColor(128, 128, 128));
  Tap("sbt_");
  EXPECT_EQ(Text(), "");
}
}  // namespace
