/*
 * Shows log entries as coloured paragraphs and keeps the entries themselves beside the text.
 * Append feeds both: Described words the entry for the document, while Lines goes back to the
 * stored entries for the scripted wording, so the headings from BeginCapture appear in Text but
 * not in Lines. The scroll bar's two signals share follow_ to decide whether the view moves when
 * its range changes.
 */
#include "CaptureLogView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QVBoxLayout>

namespace {
using Kind = CaptureLog::Entry::Kind;

// A text the module passed, exactly as passed: spaces at either end stay
// inside the marks, and an empty text shows as «».
QString Quoted(const std::string& text) {
  return QStringLiteral("«") + QString::fromStdString(text) + QStringLiteral("»");
}

// Reads texts and numbers by position with at(), so an entry must be filled as its kind requires;
// a missing element throws std::out_of_range.
QString Described(const CaptureLog::Entry& e) {
  switch (e.kind) {
    case Kind::Dialog: return QStringLiteral("Diálogo: %1").arg(Quoted(e.texts.at(0)));
    case Kind::Answered: return QStringLiteral("Resposta: %1").arg(QString::fromStdString(e.texts.at(0)));
    case Kind::BusyOn:
      return QStringLiteral("Indicador de espera ligado: %1, valores %2 e %3")
          .arg(Quoted(e.texts.at(0)))
          .arg(e.numbers.at(0))
          .arg(e.numbers.at(1));
    case Kind::BusyOff: return QStringLiteral("Indicador de espera desligado");
    case Kind::Pinpad: {
      QStringList texts;
      for (const std::string& t : e.texts) texts << Quoted(t);
      return QStringLiteral("PinPad chamado com os textos %1 e o valor %2")
          .arg(texts.join(QStringLiteral(", ")))
          .arg(e.numbers.at(0));
    }
    case Kind::PinpadReturned:
      return QStringLiteral("PinPad devolveu o status %1 e o texto %2")
          .arg(QString::fromStdString(e.texts.at(0)))
          .arg(Quoted(e.texts.at(1)));
    case Kind::FormTakesOver: return QStringLiteral("O formulário assume a captura");
    case Kind::FiscalReports: return QStringLiteral("Relatórios fiscais pedidos (F1)");
    case Kind::Returned:
      // An empty result is said in words as well, since bare marks are easily overlooked.
      return e.texts.at(0).empty() ? QStringLiteral("Devolvido ao caixa: texto vazio «»")
                                   : QStringLiteral("Devolvido ao caixa: %1").arg(Quoted(e.texts.at(0)));
    case Kind::Error:
      return QStringLiteral("Erro que chegou ao caixa: %1, %2")
          .arg(QString::fromStdString(e.texts.at(0)))
          .arg(Quoted(e.texts.at(1)));
  }
  return {};
}
}  // namespace

CaptureLogView::CaptureLogView(QWidget* parent) : QWidget(parent), view_(new QTextEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_->setReadOnly(true);
  view_->setLineWrapMode(QTextEdit::WidgetWidth);
  // With no horizontal scroll bar, a long text without spaces must break inside a word or its end
  // would be out of reach.
  view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setAccessibleName(QStringLiteral("Registro das chamadas"));
  layout->addWidget(view_, 1);
  auto* buttons = new QHBoxLayout;
  auto* clear = new QPushButton(QStringLiteral("&Limpar"), this);
  auto* copy = new QPushButton(QStringLiteral("Co&piar registro"), this);
  buttons->addStretch(1);
  buttons->addWidget(clear);
  buttons->addWidget(copy);
  layout->addLayout(buttons);
  connect(clear, &QPushButton::clicked, this, &CaptureLogView::Clear);
  connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Text()); });

  // Following the end survives the view shrinking (a problem line showing
  // above it) as well as the log growing; scrolling up stops it.
  QScrollBar* bar = view_->verticalScrollBar();
  // Growth changes the range but not the value, so follow_ still tells where the reader was. At
  // 200 of 200, a new maximum of 260 moves the bar to 260; at 150 of 200 it stays at 150.
  connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { follow_ = value >= bar->maximum(); });
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
    if (follow_) bar->setValue(max);
  });
}

void CaptureLogView::BeginCapture(const QString& path) {
  ++captures_;
  // The time and the path go into one arg call, which replaces both in a single pass, so a percent
  // sign in the path is not taken for a placeholder. The first heading gets no space above it.
  Add(QStringLiteral("Captura %1 — %2 — caminho: %3")
          .arg(captures_)
          .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), path),
      true, palette().color(QPalette::Highlight), captures_ > 1 ? 10 : 0);
}

void CaptureLogView::Append(const CaptureLog::Entry& entry) {
  entries_.push_back(entry);
  const QColor color = entry.kind == Kind::Error ? QColor(0xb0, 0x00, 0x20) : palette().color(QPalette::Text);
  Add(Described(entry), entry.kind == Kind::Returned, color, 0);
}

// Writes through a cursor of its own, which the view's read-only mode does not stop. Both formats
// are set afresh for each paragraph, so a bold heading or a red error does not carry over to the
// next one.
void CaptureLogView::Add(const QString& text, bool bold, const QColor& color, int spaceBefore) {
  QTextCursor cursor(view_->document());
  cursor.movePosition(QTextCursor::End);
  QTextBlockFormat block;
  block.setTopMargin(spaceBefore);
  QTextCharFormat chars;
  chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  chars.setForeground(color);
  // An empty document already has one block; inserting another would leave a blank line at the
  // top.
  if (view_->document()->isEmpty())
    cursor.setBlockFormat(block);
  else
    cursor.insertBlock(block);
  cursor.insertText(text, chars);
}

// Leaves captures_ alone, so numbering goes on: cleared after three captures, the log next shows
// number 4.
void CaptureLogView::Clear() {
  view_->clear();
  entries_.clear();
  follow_ = true;
}

// Works from the stored entries, so Clear empties this too. The Out stream yields the returned
// texts only.
QStringList CaptureLogView::Lines(CaptureLog::Stream stream) const {
  QStringList lines;
  for (const auto& e : entries_)
    if (e.Scripted() && e.stream() == stream) lines << QString::fromStdString(e.ScriptedLine());
  return lines;
}

QString CaptureLogView::Text() const {
  return view_->toPlainText() + QLatin1Char('\n');
}
