/*
 * Shows a command and its note, and keeps the widget from jumping in height as notes change. Both
 * SetCommand and a resize end in ReserveNoteRoom, which measures the current note and the tallest
 * one so far at the present width.
 */
#include "CommandLineView.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

CommandLineView::CommandLineView(QWidget* parent)
    : QWidget(parent), command_(new QPlainTextEdit(this)), note_(new QLabel(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  command_->setReadOnly(true);
  command_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Room for about four lines, with 12 pixels over for the frame and margins; longer commands
  // scroll.
  command_->setMaximumHeight(command_->fontMetrics().lineSpacing() * 4 + 12);
  command_->setFont(QFont(QStringLiteral("monospace")));
  command_->setAccessibleName(QStringLiteral("Linha de comando"));
  note_->setWordWrap(true);
  note_->setStyleSheet(QStringLiteral("color:palette(placeholder-text);"));
  auto* copy = new QPushButton(QStringLiteral("Copi&ar comando"), this);
  layout->addWidget(command_, 0, 0);
  layout->addWidget(copy, 0, 1, Qt::AlignTop);
  layout->addWidget(note_, 1, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  connect(copy, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(command_->toPlainText()); });
}

void CommandLineView::SetCommand(const QString& command, const QString& note) {
  command_->setPlainText(command);
  // The note must be set before room is reserved, because the measuring reads it back from the
  // label.
  note_->setText(note);
  ReserveNoteRoom();
}

void CommandLineView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ReserveNoteRoom();
}

void CommandLineView::ReserveNoteRoom() {
  if (!isVisible()) return;  // laid out once shown, at its real width
  const QRect line(0, 0, width(), 0);
  auto height = [&](const QString& text) {
    return text.isEmpty() ? 0 : note_->fontMetrics().boundingRect(line, Qt::TextWordWrap, text).height();
  };
  // The text is remembered, not its height, because wrapping changes with the width. If a note
  // needs 48 pixels and the next one 16, the minimum stays 48; a wider view measures the
  // remembered note again and may need less.
  if (height(note_->text()) >= height(tallestNote_)) tallestNote_ = note_->text();
  note_->setMinimumHeight(height(tallestNote_));
}

QString CommandLineView::Command() const {
  return command_->toPlainText();
}
