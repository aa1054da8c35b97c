// The till's command line as data: parameter values and PIN-pad answers
// read and written back, and the arguments the window's command line is
// built from, which must read back as the same settings.
#include <gtest/gtest.h>

#include <sstream>

#include "ParamValue.h"
#include "PinpadBehaviour.h"
#include "TillCommandLine.h"
#include "TillOptions.h"

namespace {
// Prints the kind as well as the value, so Integer(3) and String("i:3") cannot be confused in a
// comparison.
std::string Shown(const Variant& v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

TEST(ParamValue, ReadsEachKindAndWritesItBack) {
  struct Row {
    const char* name;
    std::string text;
    std::string value;    // as the variant prints
    std::string written;  // what ParamValueText gives back
  };
  // A prefix names the kind; text without one is a plain string. Writing adds s: only where the
  // bare text would read as something else, so the string null becomes s:null but a:b stays as it
  // is. The written form is settled, not a copy of the input: d:-inf comes back as d:-INF.
  const Row rows[] = {
      {"plain text", "Título", "String(\"T\\xEDtulo\")", "Título"},
      {"the empty text", "", "String(\"\")", ""},
      {"text that would read as null", "s:null", "String(\"null\")", "s:null"},
      {"text that would read as an integer", "s:i:3", "String(\"i:3\")", "s:i:3"},
      {"text that would read as a number", "s:d:2.5", "String(\"d:2.5\")", "s:d:2.5"},
      {"text that would read as a Boolean", "s:b:true", "String(\"b:true\")", "s:b:true"},
      {"text with a colon, no kind", "a:b", "String(\"a:b\")", "a:b"},
      {"integer", "i:-42", "Integer(-42)", "i:-42"},
      {"largest integer", "i:2147483647", "Integer(2147483647)", "i:2147483647"},
      {"number", "d:2.5", "Double(2.5)", "d:2.5"},
      {"number without a point", "d:3", "Double(3)", "d:3"},
      {"infinity", "d:-inf", "Double(-INF)", "d:-INF"},
      {"true", "b:true", "Boolean(True)", "b:true"},
      {"false", "b:false", "Boolean(False)", "b:false"},
      {"null", "null", "Null", "null"},
      {"empty", "empty", "Empty", "empty"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto v = ParseParamValue(r.text);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(Shown(*v), r.value);
    EXPECT_EQ(ParamValueText(*v), r.written);
    // Compared by printed form, so kind and value must both survive the second trip.
    EXPECT_EQ(Shown(*ParseParamValue(*ParamValueText(*v))), r.value) << "reads back as itself";
  }
}

TEST(ParamValue, RefusesWhatDoesNotReadAsItsKind) {
  // Integers take no blanks, plus sign or trailing characters, and 2147483648 is one past the
  // 32-bit limit. Numbers need a point, not a comma, and 1e999 overflows a double. Text is refused
  // whole if one character has no Windows-1252 code.
  for (const char* bad : {"i:", "i:abc", "i:2147483648", "i: 3", "i:+3", "i:3x", "i:3 ", "d:", "d:2,5", "d:1e999",
                          "d: 2", "d:2.5x",
                          "b:", "b:yes", "b:True", "☃", "s:☃", "a € and a ☃"})
    EXPECT_FALSE(ParseParamValue(bad).has_value()) << bad;
  EXPECT_TRUE(ParseParamValue("€ é").has_value()) << "characters Windows-1252 has";
}

TEST(PinpadAnswer, SplitsStatusAndText) {
  struct Row {
    std::string answer, status, text;
  };
  // The status is itself a parameter value, so a colon that belongs to its kind does not split. In
  // d:2.5:123 the second colon is the separator, giving d:2.5 and 123; in 0:a:b it is the first,
  // and the rest stays in the text.
  const Row rows[] = {
      {"8", "8", ""},        {"0:52998224725", "0", "52998224725"},
      {"0:a:b", "0", "a:b"}, {"d:2.5:123", "d:2.5", "123"},
      {"i:3", "i:3", ""},    {"null:1", "null", "1"},
      {":1", "", "1"},
  };
  for (const Row& r : rows) {
    const auto b = ParsePinpadAnswer(r.answer);
    ASSERT_TRUE(b.has_value()) << r.answer;
    EXPECT_EQ(b->status, r.status) << r.answer;
    EXPECT_EQ(b->text, r.text) << r.answer;
    EXPECT_EQ(ParsePinpadAnswer(PinpadAnswerText(*b)), b) << r.answer;
  }
  for (const char* bad : {"i:x", "d:2,5:1", "b:maybe", "0:☃"}) EXPECT_FALSE(ParsePinpadAnswer(bad)) << bad;
}

std::vector<std::string> Arguments(const std::vector<std::string>& args) {
  std::string error;
  const auto options = ParseTillOptions(args, error);
  EXPECT_TRUE(options.has_value()) << error;
  // A refusal is already reported above; the marker makes the caller's comparison fail too,
  // without reading an empty optional.
  return options ? TillArguments(*options) : std::vector<std::string>{"<refused>"};
}

TEST(TillArguments, WriteOnlyWhatDiffersAndReadBackAsTheSameSettings) {
  using Args = std::vector<std::string>;
  struct Row {
    const char* name;
    Args given, written;
  };
  // --tef stands for 7=S and 11=T and is written only when both hold. Setting 11 back to F, its
  // default, leaves 7=S alone to write. A list of 8 has indexes 0 to 7, so there --tef can set
  // only parameter 7. The output order is the writer's own: --keys then --repeat comes back as
  // --repeat then --keys.
  const Row rows[] = {
      {"the defaults", {}, {}},
      {"the PIN-pad path by its values", {"--param", "7=S", "--param", "11=T"}, {"--tef"}},
      {"--tef with one value changed back", {"--tef", "--param", "11=F"}, {"--param", "7=S"}},
      {"a default written out", {"--param", "8=i:0", "--param", "0=Identificação do cliente"}, {}},
      {"each kind",
       {"--param", "1=d:2.5", "--param", "2=b:true", "--param", "3=null", "--param", "8=abc", "--param", "12=s:empty"},
       {"--param", "1=d:2.5", "--param", "2=b:true", "--param", "3=null", "--param", "8=abc", "--param", "12=s:empty"}},
      {"a short list", {"--params", "12", "--tef"}, {"--params", "12", "--tef"}},
      {"a list too short for the PIN-pad path", {"--params", "8", "--tef"}, {"--params", "8", "--param", "7=S"}},
      {"a longer list", {"--params", "20", "--param", "19=x"}, {"--params", "20", "--param", "19=x"}},
      {"host answers",
       {"--answer", "no", "--caps-lock", "on", "--pinpad", "d:2.5:123"},
       {"--answer", "no", "--caps-lock", "on", "--pinpad", "d:2.5:123"}},
      {"the PIN pad's error wins",
       {"--pinpad-error", "sem PinPad", "--pinpad", "0:1"},
       {"--pinpad-error", "sem PinPad"}},
      {"a scripted run", {"--keys", "", "--repeat", "3"}, {"--repeat", "3", "--keys", ""}},
      {"a value holding =", {"--param", "1=a=b", "--param", "2==x"}, {"--param", "1=a=b", "--param", "2==x"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Arguments(r.given), r.written);
    EXPECT_EQ(Arguments(r.written), r.written) << "reads back as the same settings";
  }
}

TEST(TillOptions, RefusesAParamWithoutAnIndexInTheList) {
  // Index 17 lies past the default list, and the long one does not fit an integer.
  for (const char* bad : {"-1=x", "-0x1=x", "x=1", "=1", "1", "17=x", "99999999999999999999=x"}) {
    std::string error;
    EXPECT_FALSE(ParseTillOptions({"--param", bad}, error).has_value()) << bad;
    EXPECT_NE(error.find("--param"), std::string::npos) << bad << ": " << error;
  }
}

TEST(ShellCommandLine, QuotesWhatTheShellWouldReadDifferently) {
  EXPECT_EQ(ShellCommandLine("till", {"--param", "8=i:3", "--keys", ""}), "till --param 8=i:3 --keys ''");
  // Single quotes keep $HOME and the braces literal. A quote cannot appear inside them, so the one
  // in it's closes the quoting, adds an escaped quote and opens it again.
  EXPECT_EQ(ShellCommandLine("/opt/a b/till", {"--param", "0=it's {Enter} $HOME"}),
            "'/opt/a b/till' --param '0=it'\\''s {Enter} $HOME'");
  EXPECT_EQ(ShellCommandLine("till", {"--param", "0=Título"}), "till --param '0=Título'");
}
}  // namespace
