#include "CaptureLogView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int kLineRole = Qt::UserRole;
const int kStreamRole = Qt::UserRole + 1;
}  // namespace

CaptureLogView::CaptureLogView(QWidget* parent) : QWidget(parent), list_(new QListWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  list_->setFont(QFont(QStringLiteral("monospace")));
  list_->setAccessibleName(QStringLiteral("Registro das chamadas"));
  layout->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  auto* clear = new QPushButton(QStringLiteral("&Limpar"), this);
  auto* copy = new QPushButton(QStringLiteral("Co&piar registro"), this);
  buttons->addStretch(1);
  buttons->addWidget(clear);
  buttons->addWidget(copy);
  layout->addLayout(buttons);
  connect(clear, &QPushButton::clicked, list_, &QListWidget::clear);
  connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Text()); });
}

void CaptureLogView::Append(CaptureLog::Stream stream, const std::string& line) {
  const QString text = QString::fromStdString(line);
  auto* item = new QListWidgetItem(list_);
  item->setData(kLineRole, text);
  item->setData(kStreamRole, int(stream));
  if (stream == CaptureLog::Stream::Out) {
    QFont bold = list_->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setText(text.isEmpty() ? QStringLiteral("(texto vazio devolvido)") : text);
    item->setToolTip(QStringLiteral("texto devolvido ao caixa (saída padrão)"));
  } else {
    item->setText(text);
  }
  list_->scrollToBottom();
}

QStringList CaptureLogView::Lines(CaptureLog::Stream stream) const {
  QStringList lines;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->data(kStreamRole).toInt() == int(stream)) lines << list_->item(i)->data(kLineRole).toString();
  return lines;
}

QString CaptureLogView::Text() const {
  QString text;
  for (int i = 0; i < list_->count(); ++i) text += list_->item(i)->data(kLineRole).toString() + QLatin1Char('\n');
  return text;
}
