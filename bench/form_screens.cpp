// Saves pictures of the capture form in six states on the current platform
// (offscreen by default), so a change meant to keep the form's look can be
// checked byte for byte: bench/form_screens_compare runs it before and after.
//   form_screens OUTDIR
// Writes OUTDIR/{empty,digits,shift,capslock,held,rejection}.png.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "form/TfrmDadosRuvo.h"
#include "vcl/Keyboard.h"

namespace {
std::string g_dir;
int g_failures = 0;

void Save(const QImage& image, const char* name) {
  const QString path = QString::fromStdString(g_dir) + "/" + name + ".png";
  if (image.isNull() || !image.save(path)) {
    std::fprintf(stderr, "form_screens: could not save %s\n", qPrintable(path));
    ++g_failures;
  }
}

// What the window shows: its backing store as last painted, not a fresh
// rendering, so a first paint that differs from later ones is seen too.
QImage Grab(QWidget* w) {
  // The repaints the last input scheduled, first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  QCoreApplication::processEvents();
  return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TBlendedBitBtn* Key(TfrmDadosRuvo& form, const char* name) {
  return dynamic_cast<TBlendedBitBtn*>(form.FindComponent(AnsiString(name)));
}

void Reset(TfrmDadosRuvo& form) {
  std::vector<Variant> params(17);
  params[0] = Variant(AnsiString("Identifica\xE7\xE3o do cliente"));
  form.InicializaForm(params.data(), 16);
}

// Shows the form modally, runs `script` once it is up, then closes it.
void WhileShown(TfrmDadosRuvo& form, const std::function<void()>& script) {
  QTimer::singleShot(0, [&] {
    (void)QTest::qWaitForWindowExposed(&form);
    script();
    if (form.Modal()) form.Close();
  });
  form.ShowModal();
}

void Tap(TfrmDadosRuvo& form, const char* name) {
  TBlendedBitBtn* key = Key(form, name);
  QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: form_screens OUTDIR\n");
    return 2;
  }
  g_dir = argv[1];
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  SetCapsLockToggle(false);
  TfrmDadosRuvo form(nullptr);

  Reset(form);
  WhileShown(form, [&] { Save(Grab(&form), "empty"); });

  Reset(form);
  WhileShown(form, [&] {
    for (char c : std::string("6298970123")) QTest::keyClick(&form, c);
    Save(Grab(&form), "digits");
  });

  Reset(form);
  WhileShown(form, [&] {
    Tap(form, "sbtShift");
    Save(Grab(&form), "shift");
  });

  Reset(form);
  WhileShown(form, [&] {
    Tap(form, "sbtCapsLock");
    Save(Grab(&form), "capslock");
  });

  Reset(form);
  WhileShown(form, [&] {
    TBlendedBitBtn* key = Key(form, "sbt5");
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    Save(Grab(&form), "held");
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
  });

  // A text of no kind, confirmed: the rejection dialog opens over the form.
  // The offscreen platform grabs one window at a time, so the dialog is
  // painted onto the form's picture where it stands.
  Reset(form);
  WhileShown(form, [&] {
    for (char c : std::string("123")) QTest::keyClick(&form, c);
    bool seen = false;
    std::function<void()> look = [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || dialog == &form) {
        QTimer::singleShot(1, look);
        return;
      }
      (void)QTest::qWaitForWindowExposed(dialog);
      QImage shot = Grab(&form);
      QPainter painter(&shot);
      painter.drawImage(dialog->geometry().topLeft() - form.geometry().topLeft(), Grab(dialog));
      painter.end();
      Save(shot, "rejection");
      seen = true;
      QTest::keyClick(dialog, Qt::Key_Escape);
    };
    QTimer::singleShot(0, look);
    QTest::keyClick(&form, Qt::Key_Return);
    if (!seen) {
      std::fprintf(stderr, "form_screens: no rejection dialog\n");
      ++g_failures;
    }
  });
  return g_failures ? 1 : 0;
}
