#pragma once

#include <QString>

class QKeyEvent;

// Dead keys and the Compose key, for the platforms whose Qt delivers them
// raw to a window that takes no input method (X11, Wayland, offscreen): the
// system's compose table for the user's locale turns a sequence into the
// character it stands for, as a keyboard driver that composes would.
namespace KeyComposition {

// What a key that would type `typed` (its own text, possibly empty) gives
// once the pending sequence is taken into account.
struct TStep {
  bool swallowed = false;  // a dead key, or a key in the middle of a sequence
  QString text;            // the composed text, or the key's own when nothing composes
};

// Feeds a key that carries text, or a dead or Compose key. A key that breaks
// a sequence ends it and gives its own text: a digit typed after a stray
// accent still types.
TStep Feed(const QKeyEvent& e, const QString& typed);

// Ends any pending sequence (a control key or a command chord came).
void Cancel();

}  // namespace KeyComposition
