#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TShape.h"

// A form read from the fixture resource, recording what its handlers see.
class TTestForm : public TForm {
  Q_OBJECT
 public:
  explicit TTestForm(TComponent* owner = nullptr);

  Q_INVOKABLE void FormCreate(TObject* Sender);
  Q_INVOKABLE void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  Q_INVOKABLE void FormKeyPress(TObject* Sender, char& Key);
  Q_INVOKABLE void LabelClick(TObject* Sender);

  std::vector<std::string> calls;
  // Runs inside FormKeyDown, after recording, so a test can abort or raise.
  std::function<void(Word& key)> onKeyDown;
  int createCount = 0;
};

// The same class name, but read from any stream, for the error tests.
class TBareForm : public TForm {
  Q_OBJECT
 public:
  explicit TBareForm(TComponent* owner = nullptr) : TForm(owner) {}
  Q_INVOKABLE void FormCreate(TObject* Sender) { (void)Sender; }
  Q_INVOKABLE void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) { (void)Sender, (void)Key, (void)Shift; }
  Q_INVOKABLE void FormKeyPress(TObject* Sender, char& Key) { (void)Sender, (void)Key; }
  Q_INVOKABLE void LabelClick(TObject* Sender) { (void)Sender; }
  Q_INVOKABLE void WrongSignature(int x) { (void)x; }
};
