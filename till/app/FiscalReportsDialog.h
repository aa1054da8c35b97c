#pragma once

#include <QDialog>

// The host's fiscal reports (F1 on the capture form): a list to choose from.
class FiscalReportsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FiscalReportsDialog(QWidget* parent);
};
