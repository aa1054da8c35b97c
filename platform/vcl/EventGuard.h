#pragma once

#include <exception>
#include <functional>

#include "rtl/SysUtils.h"
#include "vcl/VclExport.h"

// Shows an exception that a handler raised. The default presenter opens a
// modal error box; hosts and tests may install their own.
using TExceptionPresenter = std::function<void(const Exception&)>;
VCL_API void SetExceptionPresenter(TExceptionPresenter presenter);  // empty restores the default
VCL_API void ShowException(const Exception& e) noexcept;

// The one edge between Qt and handlers: EAbort is dropped silently, any
// other exception is shown, and nothing propagates into Qt.
template <typename F>
void GuardedCall(F&& f) noexcept {
  try {
    f();
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    ShowException(Exception(AnsiString::FromUtf8(e.what())));
  } catch (...) {
    ShowException(Exception(AnsiString::FromUtf8("Erro desconhecido")));
  }
}
