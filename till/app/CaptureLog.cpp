#include "CaptureLog.h"

void CaptureLog::Dialog(const AnsiString& text) {
  sink_(Stream::Err, "dialog: " + text.ToUtf8());
}

void CaptureLog::BusyOn(const AnsiString& text, int32_t a, int32_t b) {
  sink_(Stream::Err, "busy on: " + text.ToUtf8() + "|" + std::to_string(a) + "|" + std::to_string(b));
}

void CaptureLog::BusyOff() {
  sink_(Stream::Err, "busy off");
}

void CaptureLog::Pinpad(const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
                        const AnsiString& t5, int32_t value) {
  sink_(Stream::Err, "pinpad: " + t1.ToUtf8() + "|" + t2.ToUtf8() + "|" + t3.ToUtf8() + "|" + t4.ToUtf8() + "|" +
                         t5.ToUtf8() + "|" + std::to_string(value));
}

void CaptureLog::FiscalReports() {
  sink_(Stream::Err, "fiscal reports");
}

void CaptureLog::Returned(const AnsiString& retorno) {
  sink_(Stream::Out, retorno.ToUtf8());
}

void CaptureLog::Error(const std::string& className, const std::string& message) {
  sink_(Stream::Err, "error: " + className + ": " + message);
}
