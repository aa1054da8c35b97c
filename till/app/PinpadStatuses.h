#pragma once

#include <span>

// The statuses the simulated PIN pad can leave, each with what it means to
// the till (Brazilian Portuguese, UTF-8). 0 hands back the text keyed; every
// other status gives the capture to the form, some after a dialog.
struct PinpadStatus {
  int code;
  const char* meaning;
};

std::span<const PinpadStatus> PinpadStatuses();
