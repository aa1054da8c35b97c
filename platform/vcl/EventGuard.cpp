/*
 * Shows exceptions through the installed presenter, or the default one while that is empty; with
 * both empty, nothing is shown.
 */
#include "vcl/EventGuard.h"

#include "EventGuard_p.h"

namespace {
TExceptionPresenter& Presenter() {
  static TExceptionPresenter presenter;
  return presenter;
}

// Built on first call, so ErrorBox.cpp can register during static initialisation, whatever the
// order of files.
TExceptionPresenter& DefaultPresenter() {
  static TExceptionPresenter presenter;
  return presenter;
}
}  // namespace

void SetDefaultExceptionPresenter(TExceptionPresenter presenter) {
  DefaultPresenter() = std::move(presenter);
}

void SetExceptionPresenter(TExceptionPresenter presenter) {
  Presenter() = std::move(presenter);
}

void ShowException(const Exception& e) noexcept {
  try {
    if (Presenter())
      Presenter()(e);
    else if (DefaultPresenter())
      DefaultPresenter()(e);
  } catch (...) {
    // A presenter that fails has nowhere left to report to.
  }
}
