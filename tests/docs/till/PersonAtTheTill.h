#pragma once
// The person at the till, for the programs put together from the docs'
// blocks: types keys on the form once it shows, answers the module's
// questions yes, and notes what the till showed (each dialog, the form's
// window title). A program that is still waiting after a minute ends.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "_cmn/MensagemPresenter.h"

// What the till showed, in order.
struct Shown {
  std::vector<MensagemArgs> dialogs;
  QString formTitle;  // the window title of the form when it last showed
};

inline Shown& TillShowed() {
  static Shown shown;
  return shown;
}

// KEYS: digits as themselves, '\r' Enter, '\x7f' Delete (clears the entry).
inline void TypeWhenShown(std::string keys, size_t next = 0, int waits = 0) {
  QTimer::singleShot(1, [keys = std::move(keys), next, waits]() mutable {
    QWidget* form = QApplication::activeModalWidget();
    if (!form || !form->isVisible()) {
      if (waits > 60000) {
        std::fprintf(stderr, "the form never showed\n");
        std::_Exit(1);
      }
      return TypeWhenShown(std::move(keys), next, waits + 1);
    }
    if (next == keys.size()) return;
    TillShowed().formTitle = form->windowTitle();
    const char c = keys[next];
    const int code = c == '\r' ? int(Qt::Key_Return) : c == '\x7f' ? int(Qt::Key_Delete) : int(Qt::Key_0) + (c - '0');
    const QString text(QChar::fromLatin1(c));
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(form, &down);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(form, &up);
    TypeWhenShown(std::move(keys), next + 1, 0);
  });
}

inline void AnswerYes() {
  SetMensagemPresenter([](const MensagemArgs& m) {
    TillShowed().dialogs.push_back(m);
    return true;
  });
}

inline bool Expect(const char* what, const AnsiString& got, const char* want) {
  const bool ok = got == AnsiString(want);
  std::printf("%s: %s\n", what, ok ? "ok" : ("FAILED, got \"" + got.ToUtf8() + "\"").c_str());
  return ok;
}
