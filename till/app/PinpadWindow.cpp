/*
 * Lays out a keypad whose digit keys append to a string through Press, while Anula and Entra end
 * the dialog as rejected or accepted. Entra takes whatever has been keyed, even nothing, and the
 * result is read through Digits().
 */
#include "PinpadWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PinpadWindow::PinpadWindow(const QStringList& connection) : display_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("PinPad"));
  setStyleSheet(
      QStringLiteral("QDialog{background:#202020;} QLabel{color:#e0e0e0;}"
                     "QPushButton{min-width:56px;min-height:44px;font-size:18px;border-radius:6px;"
                     "background:#505050;color:white;}"));
  auto* layout = new QVBoxLayout(this);
  auto* details = new QLabel(QStringLiteral("Conexão: %1").arg(connection.join(QStringLiteral(" | "))), this);
  details->setWordWrap(true);
  layout->addWidget(details);
  layout->addWidget(new QLabel(QStringLiteral("Digite o CPF/CNPJ e tecle Entra"), this));
  display_->setStyleSheet(QStringLiteral("font-size:22px;background:#a8c890;color:black;padding:6px;"));
  display_->setMinimumHeight(40);
  layout->addWidget(display_);
  auto* grid = new QGridLayout;
  for (int d = 1; d <= 9; ++d) {
    auto* b = new QPushButton(QString::number(d), this);
    // d is captured by value, because the loop has ended by the time a key is clicked.
    connect(b, &QPushButton::clicked, this, [this, d] { Press(QString::number(d)); });
    // 6 lands in row 1, column 2; row 3 stays free for Anula, 0 and Entra.
    grid->addWidget(b, (d - 1) / 3, (d - 1) % 3);
  }
  auto* anula = new QPushButton(QStringLiteral("Anula"), this);
  anula->setStyleSheet(QStringLiteral("background:#b03030;"));
  connect(anula, &QPushButton::clicked, this, &QDialog::reject);
  auto* zero = new QPushButton(QStringLiteral("0"), this);
  connect(zero, &QPushButton::clicked, this, [this] { Press(QStringLiteral("0")); });
  auto* entra = new QPushButton(QStringLiteral("Entra"), this);
  entra->setStyleSheet(QStringLiteral("background:#308030;"));
  connect(entra, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(anula, 3, 0);
  grid->addWidget(zero, 3, 1);
  grid->addWidget(entra, 3, 2);
  layout->addLayout(grid);
}

void PinpadWindow::Press(const QString& digit) {
  // A CNPJ has 14 digits and a CPF 11, so further keys are ignored.
  if (digits_.size() >= 14) return;
  digits_ += digit;
  // Only the display is masked, digits_ keeps the full number: 12345 shows as ***45.
  display_->setText(QString(digits_.size(), QChar('*')).left(digits_.size() - 2) + digits_.right(2));
}
