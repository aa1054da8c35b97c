#pragma once

#include <QString>

#include <memory>

#include "vcl/VclExport.h"

class QWidget;
class QWindow;

// The one step that shows a top-level window modally over the till, on
// every window system. Made before the window shows and ended after it has
// hidden, it makes the window belong to its owner (ModalOwnerFor, or the
// window the till named by number or by handle), so it stays above that
// window; with no owner the window asks to stay above every window. Once
// the window maps it takes the keyboard focus, holds the input where the
// window system allows (a tap or key aimed at another program reaches
// nothing), and takes the focus back whenever a window it does not own
// takes it; a dialog over it keeps the focus. At the end the focus goes
// back to the window that had it.
class VCL_API TModalDisplay {
 public:
  explicit TModalDisplay(QWidget* window);
  ~TModalDisplay();
  TModalDisplay(const TModalDisplay&) = delete;
  TModalDisplay& operator=(const TModalDisplay&) = delete;

  // The owner when it is a window Qt knows (this application's, or one the
  // till named by number); null otherwise.
  QWindow* Owner() const;
  // The owner's title; empty when it has none or is not known by title.
  QString OwnerTitle() const;

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};
