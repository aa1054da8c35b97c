// What a speech engine makes of what the form announces: espeak-ng's
// Brazilian Portuguese voice, asked for its phonemes (espeak-ng -v pt-br -q
// -x), hears every character of each kind's example one by one, in order,
// and no separator read as a word ("menos", "barra", "ponto") nor a number
// read as thousands, whether the entry line groups the text or not. The
// line's own grouped text fails the same check, so it proves something.
// Skipped only where espeak-ng is not installed (script/bootstrap installs it).
#include <QProcess>
#include <QStandardPaths>

#include <string>

#include "FormFixture.h"
#include "form/EntryDisplay.h"
#include "validation/IdentifierKinds.h"
#include "vcl/AccessibleName.h"

namespace {
// espeak-ng's phonemes for `text`, with what varies with the neighbours
// taken out: stress and pause marks, and the voicing of a final s.
std::string Phonemes(const QString& text) {
  QProcess espeak;
  espeak.start("espeak-ng", {"-v", "pt-br", "-q", "-x", text});
  espeak.waitForFinished(30000);
  std::string plain;
  for (char c : espeak.readAllStandardOutput().toStdString()) {
    if (std::string_view("',#_:;!-\n ").find(c) != std::string_view::npos) continue;
    plain += c == 'z' ? 's' : c == 'w' ? 'U' : c;
  }
  return plain;
}

// Whether the phonemes of each character of `typed`, said alone, come in
// `heard` in order.
bool HearsEachCharacter(const std::string& heard, const std::string& typed) {
  std::size_t at = 0;
  for (char c : typed) {
    const std::string alone = Phonemes(QString(QLatin1Char(c)));
    at = heard.find(alone, at);
    if (at == std::string::npos) return false;
    at += alone.size();
  }
  return true;
}

// The words no announcement may hold, by their phonemes.
std::string SeparatorWordHeard(const std::string& heard) {
  for (const char* word : {"menos", "barra", "ponto", "traço", "hífen", "mil", "milhões", "vírgula"})
    if (heard.find(Phonemes(QString::fromUtf8(word))) != std::string::npos) return word;
  return {};
}

class SpokenEntry : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    if (QStandardPaths::findExecutable("espeak-ng").isEmpty()) GTEST_SKIP() << "espeak-ng is not installed";
  }
  std::string Said() const { return form->property(kLastAnnouncementProperty).toString().toStdString(); }
};

TEST_F(SpokenEntry, EspeakHearsEveryCharacterOfEveryKindAndNoSeparatorWord) {
  for (const validation::TIdentifierKind& kind : validation::kIdentifierKinds) {
    const std::string example(kind.example);
    for (bool grouped : {false, true}) {
      const std::string row = std::string(kind.name) + (grouped ? ", grouped" : ", as typed");
      std::string typing, accepted;
      Reset();
      SetGroupedEntry(*form, grouped);
      RunModal([&] {
        Type(example);
        typing = Said();
        Tap("sbtEnter");
        accepted = Said();
      });
      for (const std::string& said : {typing, accepted}) {
        const std::string heard = Phonemes(QString::fromStdString(said));
        EXPECT_TRUE(HearsEachCharacter(heard, example)) << row << ": " << said;
        EXPECT_EQ(SeparatorWordHeard(heard), "") << row << ": " << said;
      }
      EXPECT_EQ(accepted.rfind(QString::fromUtf8("Aceito: ").toStdString() + std::string(kind.name), 0), 0u)
          << row << ": the kind is named";
    }
  }
  // The check catches what the grouped line would have said.
  const std::string shown = validation::Grouped("52998224725");
  EXPECT_EQ(SeparatorWordHeard(Phonemes(QString::fromStdString(shown))), "menos") << shown;
  EXPECT_FALSE(HearsEachCharacter(Phonemes("12.ABC.345/01DE-35"), "12ABC34501DE35"));
}
}  // namespace
