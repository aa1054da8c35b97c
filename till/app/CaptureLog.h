#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rtl/AnsiString.h"

// What a capture leaves, one entry per host call in call order, then the
// returned text or the error that reached the host. Scripted runs print each
// entry as one line (the returned text on stdout, the rest on stderr); the
// window shows them in Portuguese. Texts are kept as the module passed them,
// as UTF-8.
class CaptureLog {
 public:
  enum class Stream { Out, Err };

  struct Entry {
    enum class Kind {
      Dialog,
      Answered,
      BusyOn,
      BusyOff,
      Pinpad,
      PinpadReturned,
      FormTakesOver,
      FiscalReports,
      Returned,
      Error
    };
    Kind kind;
    // Dialog, BusyOn, Returned: the text; Answered: "Sim" or "Não"; Pinpad: its five texts;
    // PinpadReturned: the status (as --pinpad writes it), then the text;
    // Error: the exception's class, then its message.
    std::vector<std::string> texts;
    // BusyOn: its two numbers; Pinpad: its value.
    std::vector<int32_t> numbers;

    Stream stream() const { return kind == Kind::Returned ? Stream::Out : Stream::Err; }
    // Whether a scripted run prints it: not the answer to a question, which
    // --answer already gives there.
    bool Scripted() const { return kind != Kind::Answered; }
    // The line a scripted run prints, e.g. "busy on: TEXT|3|4".
    std::string ScriptedLine() const;
  };
  using Sink = std::function<void(const Entry&)>;

  explicit CaptureLog(Sink sink) : sink_(std::move(sink)) {}

  void Dialog(const AnsiString& text);
  // The answer to the question the last Dialog asked: true "Sim", false "Não".
  void Answered(bool yes);
  void BusyOn(const AnsiString& text, int32_t a, int32_t b);
  void BusyOff();
  void Pinpad(const AnsiString& t1, const AnsiString& t2, const AnsiString& t3, const AnsiString& t4,
              const AnsiString& t5, int32_t value);
  void PinpadReturned(const std::string& status, const AnsiString& text);
  // The module's form shows: logged only once a PIN pad was called in this
  // capture (a status other than 0, or Anula), so a reader sees the hand-over.
  void FormShown();
  void FiscalReports();
  void Returned(const AnsiString& retorno);
  void Error(const std::string& className, const std::string& message);

 private:
  Sink sink_;
  bool pinpadCalled_ = false;  // since the last capture ended
};
