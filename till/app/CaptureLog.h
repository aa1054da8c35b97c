#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rtl/AnsiString.h"

// The lines a capture leaves, one per host call in call order, then the
// returned text or the error that reached the host. Scripted runs print
// them (the returned text on stdout, the rest on stderr); the window lists
// them. Texts are written as UTF-8.
class CaptureLog {
 public:
  enum class Stream { Out, Err };
  using Sink = std::function<void(Stream, const std::string& line)>;

  explicit CaptureLog(Sink sink) : sink_(std::move(sink)) {}

  void Dialog(const AnsiString& text);
  void BusyOn(const AnsiString& text, int32_t a, int32_t b);
  void BusyOff();
  void Pinpad(const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
              const AnsiString& t5, int32_t value);
  void FiscalReports();
  void Returned(const AnsiString& retorno);
  void Error(const std::string& className, const std::string& message);

 private:
  Sink sink_;
};
