#pragma once

#include <string>

#include <QWidget>

#include "CaptureCall.h"
#include "CaptureLog.h"
#include "HostServices.h"
#include "TillOptions.h"

class CaptureLogView;
class CommandLineView;
class ParameterEditor;
class PinpadEditor;
class QComboBox;
class QLabel;
class QPushButton;

// The till's window, a workbench for the capture module: the host's list,
// the PIN pad's behaviour and the Caps Lock state at the start, a button
// that runs a capture, the live log of the host calls, and the command line
// that repeats the settings as a scripted run.
class TillWindow : public QWidget {
  Q_OBJECT
 public:
  // `options` give the first settings; `program` heads the command line.
  TillWindow(CriaDadosRuvoFn cria, void* package, const TillOptions& options, std::string program);

  // The settings as a scripted run takes them; nullopt while a field is wrong.
  std::optional<TillOptions> Settings() const;

  // Builds the capture form before the first capture (PrepareCaptureModule);
  // an error shows in the log.
  void PrepareCapture(void* package);

 private:
  void Capture();
  void SettingsChanged();

  CriaDadosRuvoFn cria_;
  const std::string package_;
  const std::string program_;
  const std::string screenshot_;  // saved after each capture when set
  ParameterEditor* parameters_;
  PinpadEditor* pinpad_;
  QComboBox* capsLock_;
  QPushButton* capture_;
  QLabel* problem_;
  CaptureLogView* logView_;
  CommandLineView* command_;
  CaptureLog log_;
  HostServices host_;
  std::optional<bool> screenAnswer_;  // the last capture's on-screen answer, while the question is shown
};
