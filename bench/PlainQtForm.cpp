/*
 * Builds the capture form from stock Qt widgets, one for each entry of kControls. The dialog owns
 * them all, and the caller gets back only the entry line's label, or null if the table names none.
 * Unlike the drawn form, it leaves colours and pictures to the style and keeps every label at its
 * table bounds.
 */
#include "PlainQtForm.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <cstring>

#include "FontWarmup.h"
#include "FormGeometry.h"

namespace bench {

QLabel* AddPlainQtControls(QDialog& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  dialog.setFixedSize(kFormWidth, kFormHeight);
  dialog.setStyleSheet(QString());
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, Qt::black);
  dialog.setPalette(palette);
  // The black palette colour shows only where the dialog fills its own background.
  dialog.setAutoFillBackground(true);
  QLabel* entry = nullptr;
  for (const ControlGeometry& c : kControls) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case Kind::Shape: {
        auto* frame = new QFrame(&dialog);
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(2);
        w = frame;
        break;
      }
      case Kind::Label: {
        auto* label = new QLabel(QString::fromUtf8(c.caption), &dialog);
        // The entry line is found by name and emptied of its caption.
        if (std::strcmp(c.name, "lblClienteRuvo") == 0) {
          label->clear();
          entry = label;
        }
        w = label;
        break;
      }
      case Kind::Button: w = new QPushButton(QString::fromUtf8(c.caption), &dialog); break;
    }
    w->setFont(PlainQtFont(c.fontName, c.fontPixels, c.bold));
    w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(c.left, c.top, c.width, c.height);
  }
  return entry;
}

}  // namespace bench
