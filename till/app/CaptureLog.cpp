/*
 * Turns the calls it is told of into entries and hands them to the sink at once, keeping no list.
 * The only state besides the sink is pinpadCalled_: a PIN pad call sets it, the next form shown
 * uses it up, and the end of a capture, by text or by error, clears it.
 */
#include "CaptureLog.h"

namespace {
// Each number brings its own bar, so at least one text must come first: "A" and "B" with 3 give
// A|B|3.
std::string Joined(const std::vector<std::string>& texts, const std::vector<int32_t>& numbers) {
  std::string line;
  for (size_t i = 0; i < texts.size(); ++i) line += (i ? "|" : "") + texts[i];
  for (int32_t n : numbers) line += "|" + std::to_string(n);
  return line;
}
}  // namespace

std::string CaptureLog::Entry::ScriptedLine() const {
  switch (kind) {
    case Kind::Dialog: return "dialog: " + texts.at(0);
    case Kind::Answered: return {};  // never printed: see Scripted()
    case Kind::BusyOn: return "busy on: " + Joined(texts, numbers);
    case Kind::BusyOff: return "busy off";
    case Kind::Pinpad: return "pinpad: " + Joined(texts, numbers);
    case Kind::PinpadReturned: return "pinpad returned: " + Joined(texts, numbers);
    case Kind::FormTakesOver: return "form takes over";
    case Kind::FiscalReports: return "fiscal reports";
    // No prefix, unlike the other kinds: stdout carries just the text the capture gave back.
    case Kind::Returned: return texts.at(0);
    case Kind::Error: return "error: " + texts.at(0) + ": " + texts.at(1);
  }
  return {};
}

void CaptureLog::Dialog(const AnsiString& text) {
  sink_({Entry::Kind::Dialog, {text.ToUtf8()}, {}});
}

void CaptureLog::Answered(bool yes) {
  sink_({Entry::Kind::Answered, {yes ? "Sim" : "N\u00e3o"}, {}});
}

void CaptureLog::BusyOn(const AnsiString& text, int32_t a, int32_t b) {
  sink_({Entry::Kind::BusyOn, {text.ToUtf8()}, {a, b}});
}

void CaptureLog::BusyOff() {
  sink_({Entry::Kind::BusyOff, {}, {}});
}

void CaptureLog::Pinpad(const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
                        const AnsiString& t5, int32_t value) {
  pinpadCalled_ = true;
  sink_({Entry::Kind::Pinpad, {t1.ToUtf8(), t2.ToUtf8(), t3.ToUtf8(), t4.ToUtf8(), t5.ToUtf8()}, {value}});
}

void CaptureLog::PinpadReturned(const std::string& status, const AnsiString& text) {
  sink_({Entry::Kind::PinpadReturned, {status, text.ToUtf8()}, {}});
}

void CaptureLog::FormShown() {
  if (!pinpadCalled_) return;
  // Using the flag up logs one hand-over per PIN pad call, however many forms show afterwards.
  pinpadCalled_ = false;
  sink_({Entry::Kind::FormTakesOver, {}, {}});
}

void CaptureLog::FiscalReports() {
  sink_({Entry::Kind::FiscalReports, {}, {}});
}

void CaptureLog::Returned(const AnsiString& retorno) {
  // Without this reset, a form in the next capture would be logged as taking over from a PIN pad
  // which that capture never called.
  pinpadCalled_ = false;
  sink_({Entry::Kind::Returned, {retorno.ToUtf8()}, {}});
}

void CaptureLog::Error(const std::string& className, const std::string& message) {
  pinpadCalled_ = false;
  sink_({Entry::Kind::Error, {className, message}, {}});
}
