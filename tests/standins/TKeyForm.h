#pragma once

#include <vector>

#include "vcl/TForm.h"

// A small form read from its resource: two keys and a catalogue, set the way
// the capture form sets them, with a click handler that records its senders.
class TKeyForm : public TForm {
  Q_OBJECT
 public:
  explicit TKeyForm(TComponent* owner = nullptr);

  Q_INVOKABLE void KeyClick(TObject* Sender);

  std::vector<TObject*> clicked;
};
