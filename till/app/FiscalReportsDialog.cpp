/*
 * Builds a window with a list of four report names above a button whose click ends the dialog with
 * Accepted; the layout places both, and the dialog, as their parent, deletes them.
 */
#include "FiscalReportsDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FiscalReportsDialog::FiscalReportsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Relatórios fiscais"));
  auto* layout = new QVBoxLayout(this);
  auto* list = new QListWidget(this);
  list->addItems({QStringLiteral("Leitura X"), QStringLiteral("Redução Z"), QStringLiteral("Leitura da memória fiscal"),
                  QStringLiteral("Espelho MFD")});
  layout->addWidget(list);
  auto* close = new QPushButton(QStringLiteral("Fechar"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close);
  resize(320, 240);
}
