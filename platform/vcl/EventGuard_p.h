#pragma once

#include "vcl/EventGuard.h"

// The presenter used while no host or test installed one: the error box
// (ErrorBox.cpp) registers itself here as the library loads, so the guard,
// which the modal machinery itself relies on, never calls up into it.
void SetDefaultExceptionPresenter(TExceptionPresenter presenter);
