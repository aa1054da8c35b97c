#pragma once

#include "vcl/TForm.h"

// A root for the form reader: published handlers under the names the capture
// form's resource binds, doing nothing, so a stream built like that resource
// reads to the end.
class TFuzzForm : public TForm {
  Q_OBJECT

 public:
  explicit TFuzzForm(TComponent* Owner) : TForm(Owner) {}

  Q_INVOKABLE void sbt1Click(TObject*) {}
  Q_INVOKABLE void sbtSairClick(TObject*) {}
  Q_INVOKABLE void sbtShiftClick(TObject*) {}
  Q_INVOKABLE void sbtCapsLockClick(TObject*) {}
  Q_INVOKABLE void sbtLimparClick(TObject*) {}
  Q_INVOKABLE void sbtBackSpaceClick(TObject*) {}
  Q_INVOKABLE void sbtEnterClick(TObject*) {}
  Q_INVOKABLE void FormKeyDown(TObject*, Word&, TShiftState) {}
  Q_INVOKABLE void FormKeyPress(TObject*, char&) {}
  Q_INVOKABLE void FormCreate(TObject*) {}
};
