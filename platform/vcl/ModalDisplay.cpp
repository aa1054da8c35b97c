#include "vcl/ModalDisplay.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "ModalInputHold_p.h"
#include "vcl/ModalOwner.h"

struct TModalDisplay::Private {
  QPointer<QWidget> window;
  QPointer<QWindow> owner;
  std::optional<TModalInputHold> hold;
};

TModalDisplay::TModalDisplay(QWidget* window) : d_(std::make_unique<Private>()) {
  d_->window = window;
  d_->owner = AttachToModalOwner(window);
  // Another program's window named by handle is attached once the window maps.
  d_->hold.emplace(window, d_->owner != nullptr, d_->owner ? std::string() : ModalOwnerHandle());
}

TModalDisplay::~TModalDisplay() {
  d_->hold.reset();
  // The owner is looked up afresh for every display; none is kept after it.
  if (d_->window)
    if (QWindow* handle = d_->window->windowHandle()) handle->setTransientParent(nullptr);
}

QWindow* TModalDisplay::Owner() const {
  return d_->owner;
}

QString TModalDisplay::OwnerTitle() const {
  return d_->owner ? d_->owner->title() : QString();
}
