/*
 * Shows a dialog that stands in for a PIN pad and collects up to 14 digits. The on-screen buttons
 * and the keyboard lead to the same few operations: Press and TakeBack change the digits and
 * redraw the display, accept and reject end the dialog. The digits stay in place however it ends,
 * so a caller must look at the dialog's result before using them. StandClearOf has to come before
 * the window is shown.
 */
#include "PinpadWindow.h"

#include <algorithm>

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const int kMaxDigits = 14;  // a CNPJ

// The texts the module passed, numbered as the host's values 12 to 16; an
// empty one shows as «» so that the reader sees it was passed empty.
QString ConnectionTexts(const QStringList& connection) {
  // The first text gives "Texto 1 (valor 12)". The passed text goes in with the last arg(), so a
  // "%1" inside it is not taken for a placeholder.
  QStringList lines;
  for (int i = 0; i < connection.size(); ++i)
    lines << QStringLiteral("Texto %1 (valor %2): «%3»").arg(i + 1).arg(12 + i).arg(connection[i]);
  return lines.join('\n');
}
}  // namespace

PinpadWindow::PinpadWindow(const QStringList& connection) : display_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("PinPad"));
  setStyleSheet(
      QStringLiteral("QDialog{background:#202020;} QLabel{color:#e0e0e0;}"
                     "QPushButton{min-width:56px;min-height:44px;font-size:18px;border-radius:6px;"
                     "background:#505050;color:white;}"));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Textos de conexão recebidos:"), this);
  auto* details = new QLabel(ConnectionTexts(connection), this);
  details->setAccessibleName(QStringLiteral("Textos de conexão"));
  layout->addWidget(heading);
  layout->addWidget(details);
  layout->addWidget(new QLabel(QStringLiteral("Digite o CPF/CNPJ e tecle Entra"), this));
  display_->setStyleSheet(QStringLiteral("font-size:22px;background:#a8c890;color:black;padding:6px;"));
  display_->setMinimumHeight(40);
  display_->setAccessibleName(QStringLiteral("Visor do PinPad"));
  layout->addWidget(display_);

  // Buttons take no focus: every key goes to the PIN pad itself, and Enter
  // never clicks the digit pressed last.
  auto* grid = new QGridLayout;
  auto button = [this, grid](const QString& text, int row, int column, const QString& colour = QString(),
                             int columns = 1) {
    auto* b = new QPushButton(text, this);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    if (!colour.isEmpty()) b->setStyleSheet(QStringLiteral("background:%1;").arg(colour));
    grid->addWidget(b, row, column, 1, columns);
    return b;
  };
  // Digits 1 to 9 fill rows 0 to 2 from the top left, and 0 sits in the middle of row 3. For 7, (7
  // - 1) / 3 is row 2 and (7 - 1) % 3 is column 0.
  for (int d = 0; d <= 9; ++d) {
    const QChar digit(char16_t(u'0' + d));
    QPushButton* b = button(digit, d == 0 ? 3 : (d - 1) / 3, d == 0 ? 1 : (d - 1) % 3);
    connect(b, &QPushButton::clicked, this, [this, digit] { Press(digit); });
  }
  connect(button(QStringLiteral("Anula"), 3, 0, QStringLiteral("#b03030")), &QPushButton::clicked, this,
          &QDialog::reject);
  connect(button(QStringLiteral("Corrige"), 3, 2, QStringLiteral("#b0a030")), &QPushButton::clicked, this,
          &PinpadWindow::TakeBack);
  QPushButton* entra = button(QStringLiteral("Entra"), 4, 0, QStringLiteral("#308030"), 3);
  connect(entra, &QPushButton::clicked, this, &QDialog::accept);
  layout->addLayout(grid);
  // With no button taking focus, the dialog must accept it itself to receive the keys.
  setFocusPolicy(Qt::StrongFocus);
}

void PinpadWindow::StandClearOf(const QRect& area) {
  // Room for a window manager's title bar and borders around the window.
  constexpr int kFrame = 48, kGap = 16;
  // Null when the centre of the area lies on no screen.
  const QScreen* screen = QGuiApplication::screenAt(area.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect room = screen->availableGeometry();
  // The window has not been shown yet, so the layout must give it its size before size() is read.
  adjustSize();
  const QSize framed = size() + QSize(kFrame / 3, kFrame);
  const int x = std::clamp(area.center().x() - framed.width() / 2, room.left(), room.right() - framed.width());
  // For a 200x500 window, framed 216x548, on a free 1920x1080 screen: an area at 700,100 of
  // 400x300 ends at 399, and 399 + 16 + 548 fits, so the window goes to y 415. An area at 700,300
  // of 400x400 leaves too little room below and above, so it goes beside it, at 1115,300.
  if (area.bottom() + kGap + framed.height() <= room.bottom()) return move(x, area.bottom() + kGap);
  if (area.top() - kGap - framed.height() >= room.top()) return move(x, area.top() - kGap - framed.height());
  const int y = std::clamp(area.top(), room.top(), room.bottom() - framed.height());
  if (area.right() + kGap + framed.width() <= room.right()) return move(area.right() + kGap, y);
  // The last resort is the left side. Where that is too narrow, the window stays at the screen's
  // left edge and may cover part of the area.
  move(std::max(room.left(), area.left() - kGap - framed.width()), y);
}

QString PinpadWindow::Shown() const {
  return QString(digits_.size(), QChar('*'));
}

void PinpadWindow::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // isDigit() is also true for the digits of other scripts; the limit of 128 lets through just 0
  // to 9.
  if (text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128) return Press(text[0]);
  switch (event->key()) {
    case Qt::Key_Backspace: return TakeBack();
    case Qt::Key_Return:
    // Accepts whatever was keyed, even nothing; the length is not checked here.
    case Qt::Key_Enter: return accept();
    default: QDialog::keyPressEvent(event);  // Esc: Anula
  }
}

void PinpadWindow::Press(QChar digit) {
  // A digit past the fourteenth is dropped and the display stays as it is.
  if (digits_.size() >= kMaxDigits) return;
  digits_ += digit;
  display_->setText(Shown());
}

void PinpadWindow::TakeBack() {
  // On an empty string chop does nothing, so no check is needed.
  digits_.chop(1);
  display_->setText(Shown());
}
