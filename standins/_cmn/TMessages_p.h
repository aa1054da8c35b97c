#pragma once

#include "vcl/TStrings.h"

// The state of a TMessages: its lines, "KEY|text" each.
class TMessagesPrivate {
 public:
  TStrings messages;
};
