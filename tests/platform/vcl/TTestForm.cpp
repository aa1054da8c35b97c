/*
 * Loads the fixture form and logs each handler call as a short string, such as "down:115:2" for
 * Alt+F4, which tests compare in order.
 */
#include "TTestForm.h"

TTestForm::TTestForm(TComponent* owner) : TForm(owner) {
  // FormCreate runs during this call and writes to calls and createCount, which are initialised by
  // now.
  InitFromResource();
}

void TTestForm::FormCreate(TObject* Sender) {
  ++createCount;
  calls.push_back(std::string("create:") + (Sender == this ? "self" : "other"));
}

void TTestForm::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  calls.push_back("down:" + std::to_string(Key) + ":" + std::to_string(Shift.Bits()) +
                  (Sender == this ? "" : ":other"));
  if (onKeyDown) onKeyDown(Key);
}

void TTestForm::FormKeyPress(TObject* Sender, char& Key) {
  (void)Sender;
  calls.push_back("press:" + std::to_string(static_cast<unsigned char>(Key)));
}

void TTestForm::LabelClick(TObject* Sender) {
  calls.push_back("click:" + std::string(Sender ? static_cast<TComponent*>(Sender)->Name().c_str() : "null"));
}
