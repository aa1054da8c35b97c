#pragma once
// The person at the till, for the programs put together from the docs'
// blocks: types keys on the form once it shows, and answers the module's
// questions yes. A program that is still waiting after a minute ends.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "_cmn/MensagemPresenter.h"

inline void TypeWhenShown(std::string digits, size_t next = 0, int waits = 0) {
  QTimer::singleShot(1, [digits = std::move(digits), next, waits]() mutable {
    QWidget* form = QApplication::activeModalWidget();
    if (!form || !form->isVisible()) {
      if (waits > 60000) {
        std::fprintf(stderr, "the form never showed\n");
        std::_Exit(1);
      }
      return TypeWhenShown(std::move(digits), next, waits + 1);
    }
    const bool last = next == digits.size();
    const int code = last ? int(Qt::Key_Return) : int(Qt::Key_0) + (digits[next] - '0');
    const QString text = last ? QStringLiteral("\r") : QString(QChar(digits[next]));
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(form, &down);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(form, &up);
    if (!last) TypeWhenShown(std::move(digits), next + 1, 0);
  });
}

inline void AnswerYes() {
  SetMensagemPresenter([](const MensagemArgs&) { return true; });
}

inline bool Expect(const char* what, const AnsiString& got, const char* want) {
  const bool ok = got == AnsiString(want);
  std::printf("%s: %s\n", what, ok ? "ok" : ("FAILED, got \"" + got.ToUtf8() + "\"").c_str());
  return ok;
}
