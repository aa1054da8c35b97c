// Contrast measured from what each look draws: the form and, over it, the
// host kit's dialog. A text's ratio is its ink (the commonest colour of its
// rectangle other than the ground) against its ground (the commonest); a
// key's edge is its fill against the form's ground just outside it.
#include <cmath>
#include <cstdlib>
#include <map>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "FormFixture.h"
#include "form/HighContrast.h"
#include "host/Mensagem.h"

namespace {
double Luminance(QRgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Ratio(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour of `r` in `shot`, other than `except`.
QRgb Commonest(const QImage& shot, const QRect& area, std::optional<QRgb> except = {}) {
  const QRect r = area & shot.rect();
  std::map<QRgb, int> counts;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (const QRgb c = shot.pixel(x, y) | 0xFF000000; c != except) ++counts[c];
  QRgb best = 0;
  int most = -1;
  for (const auto& [c, n] : counts)
    if (n > most) most = n, best = c;
  return best;
}

double TextRatio(const QImage& shot, const QRect& r) {
  const QRgb ground = Commonest(shot, r);
  return Ratio(ground, Commonest(shot, r, ground));
}

// Saves `shot` as DIR/NAME.png where MOX_CONTRAST_SHOTS names a folder DIR.
void Keep(const QImage& shot, const std::string& name) {
  if (const char* dir = std::getenv("MOX_CONTRAST_SHOTS"))
    shot.save(QString::fromStdString(dir + ("/" + name) + ".png"));
}

struct Measured {
  std::string what;
  double ratio;
};

// Every text of the form (labels, key captions and pictures) and every key's edge.
void MeasureForm(const TfrmDadosRuvo& form, std::vector<Measured>& texts, std::vector<Measured>& edges) {
  const QImage shot = const_cast<TfrmDadosRuvo&>(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
  Keep(shot, HasHighContrast(form) ? "high-contrast-form" : "default-form");
  for (int i = 0; i < form.ComponentCount(); ++i) {
    TComponent* c = form.Components(i);
    auto* w = qobject_cast<QWidget*>(c->PropertyObject());
    if (!w || !w->isVisible()) continue;
    const std::string name = c->Name().bytes();
    if (auto* key = dynamic_cast<TBlendedBitBtn*>(c)) {
      if (key->Caption().IsEmpty() && key->Glyph()->Empty()) continue;  // the space bar
      const QRect r = w->geometry();
      edges.push_back({name, Ratio(Commonest(shot, r), shot.pixel(r.left() - 1, r.center().y()))});
    } else if (auto* label = dynamic_cast<TLabel*>(c); !label || label->Caption().IsEmpty()) {
      continue;  // the frame, the catalogue
    }
    // Inside the frame's 2 px edge, which the entry line reaches.
    texts.push_back({name, TextRatio(shot, w->geometry() & shot.rect().adjusted(2, 2, -2, -2))});
  }
}

// The dialog's title, message, detail and icon, and its keys' captions and edges.
void MeasureDialog(QWidget* dialog, const char* look, std::vector<Measured>& texts, std::vector<Measured>& edges) {
  const QImage shot = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Keep(shot, look + std::string("-dialog"));
  for (QLabel* label : dialog->findChildren<QLabel*>())
    texts.push_back(
        {label->objectName().toStdString(), TextRatio(shot, QRect(label->mapTo(dialog, QPoint()), label->size()))});
  for (TBlendedBitBtn* key : dialog->findChildren<TBlendedBitBtn*>()) {
    const QRect r(key->mapTo(dialog, QPoint()), key->size());
    texts.push_back({key->objectName().toStdString(), TextRatio(shot, r.adjusted(8, 8, -8, -8))});
    edges.push_back(
        {key->objectName().toStdString(), Ratio(Commonest(shot, r), shot.pixel(r.left() - 2, r.center().y()))});
  }
}

class FormContrast : public FormFixture {
 protected:
  // The form with a character typed, Shift held down (the down look) and,
  // over it, a question with a detail in the built-in dialog.
  void Measure() {
    SetMensagemPresenter(nullptr);
    RunModal([&] {
      (void)QTest::qWaitForWindowExposed(form);
      Type("52998224725");
      Tap("sbtShift");
      MeasureForm(*form, texts, edges);
      QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, form);
        (void)QTest::qWaitForWindowExposed(dialog);
        MeasureDialog(dialog, HasHighContrast(*form) ? "high-contrast" : "default", texts, edges);
        QTest::keyClick(dialog, Qt::Key_Escape);
      });
      Mensagem(AnsiString("Confirma?"), AnsiString("Detalhe da pergunta"), AnsiString("N"), AnsiString("S"), tmErro,
               AnsiString("S"), AnsiString("Identifica\xE7\xE3o"), 0, nullptr);
    });
  }

  double Lowest(const std::vector<Measured>& list, std::string* which) const {
    double lowest = 1e9;
    for (const Measured& m : list)
      if (m.ratio < lowest) lowest = m.ratio, *which = m.what;
    return lowest;
  }

  std::vector<Measured> texts, edges;
};

TEST_F(FormContrast, HighContrastGivesEveryTextFourAndAHalfAndEveryEdgeThree) {
  ApplyHighContrast(*form);
  Measure();
  ASSERT_GT(texts.size(), 55u);  // labels, keys, the dialog's texts and keys
  for (const Measured& m : texts) EXPECT_GE(m.ratio, 4.5) << m.what;
  for (const Measured& m : edges) EXPECT_GE(m.ratio, 3.0) << m.what;
}

TEST_F(FormContrast, DefaultLookKeepsItsGreyKeysAndEntryLine) {
  Measure();
  std::string which;
  // White on #808080 and #808080 on white: the look hosts know, below 4.5:1.
  EXPECT_LT(Lowest(texts, &which), 4.5);
  for (const Measured& m : texts)
    if (m.what == "lblClienteRuvo" || m.what == "sbt1") EXPECT_NEAR(m.ratio, 3.95, 0.01) << m.what;
}

TEST_F(FormContrast, TheLookIsGivenOnceAndSaid) {
  EXPECT_FALSE(HasHighContrast(*form));
  ApplyHighContrast(*form);
  ApplyHighContrast(*form);
  EXPECT_TRUE(HasHighContrast(*form));
  EXPECT_EQ(Key("sbt1")->Brush()->Color(), clBlack);
  EXPECT_EQ(form->lblClienteRuvo->Font()->Color(), clBlack);
}
}  // namespace
