/*
 * Checks that a form is built from its binary DFM resource: components, properties and event
 * handlers when the stream is good, an EReadError and an empty form when it is not. The first two
 * tests construct TTestForm and inspect the outcome. The failing cases parse the same resource
 * into a DfmObject tree, damage one spot in it, serialise it again and load it into a TBareForm
 * through ReadFormResource. The last test cuts the bytes themselves instead of editing the tree.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <functional>
#include <string>
#include <vector>

#include "TTestForm.h"
#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmObject.h"
#include "rtl/SysUtils.h"
#include "vcl/FormReader_p.h"
#include "vcl/Resources.h"

namespace {

// Returned by value, so a caller may damage its tree without touching another test's. The root
// class is renamed because the tree is loaded into a TBareForm, and the OtherFormsResource case
// shows that a root naming another form is refused.
dfm::DfmObject FixtureTree() {
  auto stream = FindResource(&TTestForm::staticMetaObject, "RCDATA", "TTESTFORM");
  EXPECT_TRUE(stream.has_value());
  dfm::DfmObject root = dfm::ReadBinary(*stream);
  root.className = "TBareForm";
  return root;
}

// Matches the full stored name, dotted ones such as Font.Style included. The result points at the
// tree's own element, so writing through it changes the tree. The cases below use it directly, so
// the fixture must store every property they look up.
dfm::DfmProperty* Prop(dfm::DfmObject& o, const std::string& name) {
  for (auto& p : o.properties)
    if (p.name == name) return &p;
  return nullptr;
}

dfm::DfmValue Ident(const std::string& s) {
  dfm::DfmValue v;
  v.type = dfm::ValueType::Ident;
  v.bytes = s;
  return v;
}

}  // namespace

TEST(FormReader, CreatesComponentsInStoredOrderWithTheirProperties) {
  TTestForm form;
  // Asserted, not merely expected, because the indexes and casts below rely on three components in
  // this order.
  ASSERT_EQ(form.ComponentCount(), 3);
  EXPECT_EQ(form.Components(0)->Name(), AnsiString("Frame"));
  EXPECT_EQ(form.Components(1)->Name(), AnsiString("lblTitulo"));
  EXPECT_EQ(form.Components(2)->Name(), AnsiString("lblCodigo"));
  EXPECT_STREQ(form.Components(0)->ClassName(), "TShape");
  EXPECT_STREQ(form.Components(1)->ClassName(), "TLabel");

  EXPECT_EQ(form.ClientWidth(), 200);
  EXPECT_EQ(form.ClientHeight(), 120);
  EXPECT_EQ(form.BorderStyle(), Vcl::bsNone);
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form.Position(), Vcl::poScreenCenter);
  EXPECT_TRUE(form.ShowHint());
  EXPECT_EQ(form.Color(), clBlack);

  auto* frame = static_cast<TShape*>(form.Components(0));
  EXPECT_EQ(frame->Align(), Vcl::alClient);
  EXPECT_EQ(frame->Pen()->Color(), 2907084);
  EXPECT_EQ(frame->Pen()->Width(), 2);
  EXPECT_EQ(frame->Brush()->Color(), clWhite);
  // The width goes from 200 to 300 after loading, so this passes only if alignment is applied
  // again on a resize.
  form.SetClientWidth(300);
  EXPECT_EQ(frame->Width(), 300) << "an alClient control follows the client area";

  auto* title = static_cast<TLabel*>(form.Components(1));
  // The escapes are single Windows-1252 bytes, E7 for ç and E3 for ã. The o that follows is no hex
  // digit, so it ends the second escape.
  EXPECT_EQ(title->Caption(), AnsiString("Atualiza\xE7\xE3o"));
  EXPECT_EQ(title->Font()->Name(), AnsiString("Arial"));
  EXPECT_EQ(title->Font()->Height(), -16);
  EXPECT_EQ(title->Font()->Color(), 8421504);
  EXPECT_EQ(title->Font()->Charset(), ANSI_CHARSET);
  EXPECT_TRUE(title->Font()->Style().testFlag(Vcl::fsBold));
  EXPECT_FALSE(title->ParentFont());
  EXPECT_TRUE(title->Transparent());
  EXPECT_TRUE(title->WordWrap());
  EXPECT_FALSE(title->AutoSize());
  EXPECT_EQ(title->geometry(), QRect(10, 8, 180, 20));

  auto* code = static_cast<TLabel*>(form.Components(2));
  EXPECT_EQ(code->Tag(), 7);
  EXPECT_EQ(code->Alignment(), Vcl::taRightJustify);
  EXPECT_TRUE(code->ParentFont());
  // Left has to move when the text width changes: a text 20 pixels wide would put Left at 170, and
  // the sum stays 190.
  EXPECT_EQ(code->Left() + code->Width(), 190) << "auto-size keeps a right-justified label's right edge";
  EXPECT_EQ(code->Width(), QFontMetrics(code->EffectiveFont().ToQFont()).horizontalAdvance("X1"))
      << "sized once everything is read, in the font read with it";
  EXPECT_FALSE(code->Loading());
}

TEST(FormReader, BindsEventsToTheFormsHandlersByName) {
  TTestForm form;
  EXPECT_EQ(form.createCount, 1);
  // Must stop the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(form.calls.empty());
  EXPECT_EQ(form.calls.front(), "create:self") << "creation runs once, after loading, with the form as sender";
  auto* code = static_cast<TLabel*>(form.FindComponent(AnsiString("LBLCODIGO")));
  ASSERT_NE(code, nullptr) << "lookup by name ignores letter case";
  ASSERT_TRUE(code->OnClick);
  code->Click();
  EXPECT_EQ(form.calls.back(), "click:lblCodigo");
  EXPECT_EQ(form.FindComponent(AnsiString("lblNada")), nullptr);
}

// One way to damage the tree, edited in place. Children are addressed by stored order: 0 is Frame,
// 1 is lblTitulo, 2 is lblCodigo.
struct MalformedCase {
  const char* name;
  std::function<void(dfm::DfmObject&)> corrupt;
  const char* expected;  // words the message must hold
};

// GoogleTest finds this overload by the argument's type and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.name;
}

class FormReaderErrors : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(FormReaderErrors, RejectsWithAMessageAndLeavesNothingBehind) {
  dfm::DfmObject tree = FixtureTree();
  GetParam().corrupt(tree);
  const std::vector<uint8_t> stream = dfm::WriteBinary(tree);
  TBareForm form;
  try {
    ReadFormResource(&form, stream);
    // FAIL returns from the test, so the component count below is checked only after the expected
    // exception.
    FAIL() << "no error raised";
  } catch (const EReadError& e) {
    // The expected words are UTF-8 in the source, so they are compared as QString, and a match
    // anywhere in the message is enough.
    EXPECT_NE(e.Message().ToUnicode().indexOf(QString::fromUtf8(GetParam().expected)), -1) << e.Message().ToUtf8();
  }
  // Matters most for damage in the last child, when the reader may already have created the
  // earlier ones.
  EXPECT_EQ(form.ComponentCount(), 0);
}

// A case appends a property, replaces a value, or renames a class or component. TagOutOfRange
// stores 1 shifted left by 40, that is 1099511627776, which does not fit in 32 bits. The lambda at
// the end names the tests, so case names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Streams, FormReaderErrors,
    ::testing::Values(
        MalformedCase{"UnknownClass", [](auto& t) { t.children[1].className = "TNada"; },
                      "classe TNada não registrada"},
        MalformedCase{"UnknownProperty",
                      [](auto& t) {
                        t.children[2].properties.push_back({"Bogus", Ident("x")});
                      },
                      "propriedade Bogus inexistente"},
        MalformedCase{"UnknownNestedProperty",
                      [](auto& t) {
                        // The Font part exists and only the last part is unknown; the message must
                        // still give the whole path from the component down.
                        t.children[1].properties.push_back({"Font.Bogus", Ident("x")});
                      },
                      "lblTitulo.Font.Bogus"},
        MalformedCase{"UnknownHandler", [](auto& t) { Prop(t.children[2], "OnClick")->value = Ident("Missing"); },
                      "manipulador Missing não existe"},
        MalformedCase{"HandlerOfTheWrongShape",
                      [](auto& t) { Prop(t.children[2], "OnClick")->value = Ident("WrongSignature"); },
                      "não serve para o evento OnClick"},
        MalformedCase{"EventTheComponentLacks",
                      [](auto& t) {
                        // Frame is a TShape, which has no OnKeyDown; the message must blame the
                        // event and not the handler named as its value.
                        t.children[0].properties.push_back({"OnKeyDown", Ident("FormCreate")});
                      },
                      "evento inexistente"},
        MalformedCase{"WrongValueKind", [](auto& t) { Prop(t.children[1], "Width")->value = Ident("clBlack"); },
                      "lblTitulo.Width: esperado um inteiro"},
        MalformedCase{"ReadOnlyProperty",
                      [](auto& t) {
                        // Font cannot be assigned as a whole, although its parts, such as
                        // Font.Style, can be set.
                        t.children[1].properties.push_back({"Font", Ident("x")});
                      },
                      "lblTitulo.Font: propriedade somente leitura"},
        MalformedCase{"UnknownEnumValue", [](auto& t) { Prop(t.children[0], "Align")->value = Ident("alNowhere"); },
                      "valor alNowhere desconhecido"},
        MalformedCase{"UnknownSetElement", [](auto& t) { Prop(t.children[1], "Font.Style")->value.set = {"fsWavy"}; },
                      "elemento fsWavy desconhecido"},
        MalformedCase{"TagOutOfRange",
                      [](auto& t) { Prop(t.children[2], "Tag")->value = dfm::DfmValue::MakeInt64(int64_t{1} << 40); },
                      "lblCodigo.Tag: inteiro fora dos limites"},
        MalformedCase{"DuplicateName", [](auto& t) { t.children[2].name = "lblTitulo"; }, "já existe um componente"},
        MalformedCase{"OtherFormsResource", [](auto& t) { t.className = "TOutroForm"; }, "TOutroForm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormReader, RejectsTruncatedAndForeignStreams) {
  const std::vector<uint8_t> whole = dfm::WriteBinary(FixtureTree());
  // A DFM stream opens with a four-byte signature, so these cuts leave nothing, part of the
  // signature, the signature alone, about half the stream, and all but the final byte. The size_t
  // casts give the braced list a single element type.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{4}, whole.size() / 2, whole.size() - 1}) {
    TBareForm form;
    const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
    EXPECT_THROW(ReadFormResource(&form, part), EReadError) << "cut at " << cut;
    EXPECT_EQ(form.ComponentCount(), 0);
  }
}
