#include "TillWindow.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "rtl/SysUtils.h"

TillWindow::TillWindow(CriaDadosRuvoFn cria, std::vector<Variant> params)
    : cria_(cria), params_(std::move(params)), results_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Caixa — demonstração"));
  auto* layout = new QVBoxLayout(this);
  auto* button = new QPushButton(QStringLiteral("Identificar cliente"), this);
  button->setMinimumHeight(56);
  layout->addWidget(button);
  layout->addWidget(results_);
  resize(420, 320);
  connect(button, &QPushButton::clicked, this, &TillWindow::Capture);
}

void TillWindow::Capture() {
  AnsiString retorno;
  try {
    cria_(params_.data(), static_cast<int>(params_.size()) - 1, retorno);
    results_->addItem(retorno.IsEmpty() ? QStringLiteral("(nenhum identificador)") : retorno.ToUnicode());
  } catch (const Exception& e) {
    results_->addItem(QStringLiteral("erro: %1: %2").arg(e.ClassName(), e.Message().ToUnicode()));
  } catch (const std::exception& e) {
    results_->addItem(QStringLiteral("erro: %1").arg(QString::fromUtf8(e.what())));
  }
  results_->scrollToBottom();
}
