/*
 * The constructor loads the streamed form; KeyClick appends each sender to clicked.
 */
#include "TKeyForm.h"

TKeyForm::TKeyForm(TComponent* owner) : TForm(owner) {
  InitFromResource();
}

void TKeyForm::KeyClick(TObject* Sender) {
  clicked.push_back(Sender);
}
