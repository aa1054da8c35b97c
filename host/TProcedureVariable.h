#pragma once

#include <functional>
#include <string>
#include <utility>

#include "host/SulExport.h"
#include "rtl/Exception.h"

template <typename Signature>
class TProcedureVariable;

// A variable of a host package that holds a procedure: the host assigns it,
// the module reads it at the moment of each call. Unset when the package
// loads; calling it then raises Exception naming the variable, so a host that
// forgot to fill it gets a clear error instead of a crash.
template <typename... Args>
class SUL_TYPE TProcedureVariable<void(Args...)> {
 public:
  using Procedure = std::function<void(Args...)>;

  explicit TProcedureVariable(const char* name) : name_(name) {}
  TProcedureVariable(const TProcedureVariable&) = delete;
  TProcedureVariable& operator=(const TProcedureVariable&) = delete;

  // An empty procedure unsets the variable.
  TProcedureVariable& operator=(Procedure procedure) {
    procedure_ = std::move(procedure);
    return *this;
  }
  explicit operator bool() const noexcept { return static_cast<bool>(procedure_); }
  const char* Name() const noexcept { return name_; }

  void operator()(Args... args) const {
    if (!procedure_)
      throw Exception(AnsiString::FromUtf8(std::string("Procedimento ") + name_ + " não definido pelo host"));
    // A copy, so a procedure that reassigns the variable keeps running intact.
    Procedure procedure = procedure_;
    procedure(std::forward<Args>(args)...);
  }

 private:
  const char* name_;
  Procedure procedure_;
};
