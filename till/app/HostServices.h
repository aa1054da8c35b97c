#pragma once

#include <memory>
#include <optional>

#include "PinpadBehaviour.h"

class BusyIndicator;
class CaptureLog;
class QObject;

// The till's side of the module's host calls: it fills the host's procedure
// variables and dialog presenters for as long as it lives, and writes every
// call to the log. Scripted, dialogs close by themselves (a question with
// the set answer, no by default) and nothing is shown; on screen, dialogs,
// the busy indicator playing the package's SHOWAVI animation, the PIN-pad
// window and the fiscal reports are shown for a person.
class HostServices {
 public:
  enum class Presentation { Scripted, OnScreen };

  HostServices(CaptureLog& log, Presentation presentation, void* package);
  ~HostServices();
  HostServices(const HostServices&) = delete;
  HostServices& operator=(const HostServices&) = delete;

  // What the PIN pad does from the next call on.
  void SetPinpad(const PinpadBehaviour& pinpad) { pinpad_ = pinpad; }
  // The answer to the module's questions; unset, a question is shown on
  // screen (scripted: answered no).
  void SetAnswer(std::optional<bool> answer) {
    answer_ = answer;
    screenAnswer_.reset();
  }
  // The answer a person gave on screen to the last question shown, if any;
  // SetAnswer forgets it.
  std::optional<bool> ScreenAnswer() const { return screenAnswer_; }

 private:
  void InstallMensagemPresenter();
  void Pinpad(Variant& retorno);

  CaptureLog& log_;
  const Presentation presentation_;
  void* const package_;
  PinpadBehaviour pinpad_;
  std::optional<bool> answer_;
  std::optional<bool> screenAnswer_;
  std::unique_ptr<BusyIndicator> busy_;
  std::unique_ptr<QObject> formWatch_;  // logs the module's form showing
};
