#pragma once

#include <map>

#include <QDialog>
#include <QTimer>

#include "MensagemArgs.h"
#include "rtl/AnsiString.h"

class QKeyEvent;
class QWindow;
class QPaintEvent;
class QPalette;
class TBlendedBitBtn;

// Mensagem's built-in dialog: a borderless, touch-sized white panel with the
// capture form's orange-red edge and grey rounded keys, transient for the
// modal window showing (the capture form) or the till's window, titled and
// named by the capture's title. Its keys take the focus, the default one
// first: Return or Space answers with the focused key, Tab and the arrows
// move between them, Esc answers "Não" or "OK"; a time closes it with the
// default answer, counting down on the default key.
class TMensagemDialog : public QDialog {
  Q_OBJECT
 public:
  // Shows the dialog modally and returns its answer. EInvalidOperation when
  // there is no QApplication to show it with.
  static bool Run(const MensagemArgs& args);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void reject() override;

 private:
  explicit TMensagemDialog(const MensagemArgs& args);
  TBlendedBitBtn* AddKey(const char* name, const char* caption, bool answer);
  void Answer(bool answer);
  void Tick();
  void ShowCountdown();
  void PlaceOnScreen(const QWindow* owner);
  // Recolours the text, the icon and the keys from `palette`: WindowText
  // writes, Button and ButtonText make the icon and the keys, Highlight and
  // HighlightedText a held key.
  void TakeColours(const QPalette& palette);

  TTipoMsg tipo_ = tmInformacao;
  bool answer_ = true;
  bool defaultAnswer_ = true;
  bool cancelAnswer_ = true;
  QWidget* panel_ = nullptr;
  TBlendedBitBtn* defaultKey_ = nullptr;
  std::map<const TBlendedBitBtn*, bool> answers_;
  AnsiString defaultCaption_;
  int remaining_ = 0;
  QTimer countdown_;
};
