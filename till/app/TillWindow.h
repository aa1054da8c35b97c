#pragma once

#include <vector>

#include <QWidget>

#include "rtl/AnsiString.h"
#include "rtl/Variant.h"

class QListWidget;

// The till's own window: a button that starts a capture and the results.
class TillWindow : public QWidget {
  Q_OBJECT
 public:
  using CriaDadosRuvoFn = void (*)(const Variant*, int, AnsiString&);
  TillWindow(CriaDadosRuvoFn cria, std::vector<Variant> params);

 private:
  void Capture();

  CriaDadosRuvoFn cria_;
  std::vector<Variant> params_;
  QListWidget* results_;
};
