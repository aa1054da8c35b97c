#pragma once

// Screenshots of a Wayland compositor (grim, through its screen-copy
// protocol), and the host kit's dialogs judged in them: the kiosk group
// (cage) and the Wayland group (sway) share them.
#include <cstdlib>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include "../capture/PackageHost.h"

// What the compositor shows, through its screen-copy protocol; uncompressed,
// so shots follow each other closely.
inline QImage Screenshot() {
  const QString file = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + "/shot.ppm";
  QFile::remove(file);
  QProcess grim;
  grim.start("grim", {"-t", "ppm", file});
  if (!grim.waitForStarted(5000)) return {};
  for (int i = 0; i < 500 && grim.state() != QProcess::NotRunning; ++i) QTest::qWait(5);
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

inline bool IsFrame(QRgb c) {  // the panel's orange-red edge, #CC5B2C
  return std::abs(qRed(c) - 204) < 16 && std::abs(qGreen(c) - 91) < 16 && std::abs(qBlue(c) - 44) < 16;
}

// Saves `shot` where the environment variable names a file, if it does.
inline void Keep(const char* variable, const QImage& shot) {
  if (const char* file = std::getenv(variable)) shot.save(QString::fromLocal8Bit(file));
}

// A host kit dialog's panel at `panel`: its orange-red edge all round and
// white just inside it.
inline bool DialogPanelAt(const QImage& shot, const QRect& panel) {
  if (!shot.rect().contains(panel)) return false;
  for (int x = panel.left(); x <= panel.right(); ++x)
    if (!IsFrame(shot.pixel(x, panel.top())) || !IsFrame(shot.pixel(x, panel.bottom()))) return false;
  for (int y = panel.top(); y <= panel.bottom(); ++y)
    if (!IsFrame(shot.pixel(panel.left(), y)) || !IsFrame(shot.pixel(panel.right(), y))) return false;
  const QRect inside = panel.adjusted(3, 3, -3, -3);
  for (const QPoint& p : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
    if (shot.pixel(p) != qRgb(255, 255, 255)) return false;
  return true;
}

// Watches for a host kit dialog over the capture; once it shows, takes
// screenshots until its panel stands whole and centred on the output (or a
// few seconds pass), keeps the last, and answers it with Esc.
class DialogWatch {
 public:
  DialogWatch() {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
  }
  bool Done() const { return done_; }
  bool Centred() const { return centred_; }
  const QImage& Shot() const { return shot_; }
  QString Title() const { return title_; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || done_ || busy_) return;
    busy_ = true;
    QWidget* panel = dialog->findChild<QWidget*>("pnlMensagem");
    for (int i = 0; i < 100 && panel && !centred_; ++i) {
      shot_ = Screenshot();
      const QRect expected(QPoint((shot_.width() - panel->width()) / 2, (shot_.height() - panel->height()) / 2),
                           panel->size());
      centred_ = DialogPanelAt(shot_, expected);
    }
    title_ = dialog->windowTitle();
    done_ = true;
    QTest::keyClick(dialog, Qt::Key_Escape);
    busy_ = false;
  }

  QTimer poll_;
  bool done_ = false, centred_ = false, busy_ = false;
  QImage shot_;
  QString title_;
};

class DialogShotsHost : public PackageHost {
 protected:
  // The rejection over the form, and the PIN-pad question before it (with
  // no window of the host's to belong to), each shown by the host kit's own
  // dialog: titled as the capture, whole and centred on the output, never
  // at the corner or the whole height of the screen. The shots are kept
  // where the two environment variables say.
  void CheckDialogsCentred(const char* keepRejection, const char* keepQuestion) {
    SetMensagemPresenter(nullptr);
    DialogWatch rejection;
    WhenShown([&](TForm& form) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
      Type(form, "123");
      QTimer::singleShot(0, &form, [&form] { Key(form, Qt::Key_Return, "\r"); });
      for (int i = 0; i < 1000 && !rejection.Done(); ++i) QTest::qWait(10);
      form.Close();
    });
    AnsiString r;
    Call(Params(), r);
    EXPECT_TRUE(rejection.Done()) << "the rejection showed";
    EXPECT_TRUE(rejection.Centred()) << "the rejection stands centred over the form";
    EXPECT_EQ(rejection.Title(), QString::fromUtf8("Identificação do cliente")) << "titled as the capture";
    Keep(keepRejection, rejection.Shot());

    DialogWatch question;  // answered with Esc: "Não", then the form
    WhenShown([](TForm& form) { form.Close(); });
    Call(TefParams(), r);
    EXPECT_TRUE(question.Done()) << "the PIN-pad question showed";
    EXPECT_TRUE(question.Centred()) << "the question stands centred";
    EXPECT_EQ(question.Title(), QString::fromUtf8("Identificação do cliente"));
    Keep(keepQuestion, question.Shot());
  }
};
