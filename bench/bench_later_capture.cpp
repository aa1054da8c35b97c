// Later captures, with the form already built: the reset and show a capture
// begins with, and one keystroke from a QKeyEvent to the entry line, beside
// the same keystroke in a plain-Qt window of the form's 57 widgets.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

#include <chrono>
#include <string>
#include <vector>

#include "ExposeProbe.h"
#include "PlainQtForm.h"
#include "form/TfrmDadosRuvo.h"
#include "vcl/Keyboard.h"

namespace {
using Clock = std::chrono::steady_clock;

std::vector<Variant> ResetParams() {
  std::vector<Variant> p(17);
  p[0] = Variant(AnsiString("Identifica\xE7\xE3o do cliente"));
  return p;
}

TfrmDadosRuvo& Form() {
  static TfrmDadosRuvo* form = [] {
    SetCapsLockToggle(false);
    return new TfrmDadosRuvo(nullptr);
  }();
  return *form;
}

// One press and release, as the window system delivers a key.
void Keystroke(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}

// What a capture does before the customer types: InicializaForm, then the
// modal show, timed until the form is exposed and painted. The form is
// closed again outside the measured interval.
void BM_ResetAndShow(benchmark::State& state) {
  TfrmDadosRuvo& form = Form();
  const std::vector<Variant> params = ResetParams();
  Clock::time_point start, painted;
  ExposeProbe probe([&](QWindow* window) {
    if (window != form.windowHandle()) return;
    painted = Clock::now();
    form.Close();
  });
  for (auto _ : state) {
    painted = {};
    start = Clock::now();
    form.InicializaForm(params.data(), static_cast<int>(params.size()) - 1);
    form.ShowModal();
    if (painted == Clock::time_point{}) {
      state.SkipWithError("the form was not exposed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
  }
}
BENCHMARK(BM_ResetAndShow)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The reset alone, on the hidden form: the part of the above that is the
// module's own work rather than the toolkit's show and paint.
void BM_ResetOnly(benchmark::State& state) {
  TfrmDadosRuvo& form = Form();
  const std::vector<Variant> params = ResetParams();
  for (auto _ : state) form.InicializaForm(params.data(), static_cast<int>(params.size()) - 1);
}
BENCHMARK(BM_ResetOnly)->Unit(benchmark::kMicrosecond);

// Sixteen digits fill the entry line and Delete clears it: seventeen
// keystrokes per iteration, each changing the line. With `paint` set, each
// keystroke also waits for the repaint it scheduled.
void Keystrokes(benchmark::State& state, bool paint) {
  TfrmDadosRuvo& form = Form();
  const std::vector<Variant> params = ResetParams();
  form.InicializaForm(params.data(), static_cast<int>(params.size()) - 1);
  bool exposed = false;
  {
    ExposeProbe probe([&](QWindow* window) { exposed = exposed || window == form.windowHandle(); });
    form.show();
    while (!exposed) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  static const QString digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) {
      Keystroke(&form, Qt::Key(Qt::Key_0 + i % 10), digits[i % 10]);
      if (paint) QCoreApplication::processEvents();
    }
    if (form.lblClienteRuvo->Caption().Length() != 16) {
      state.SkipWithError("the digits did not reach the entry line");
      break;
    }
    Keystroke(&form, Qt::Key_Delete, QString());
    if (paint) QCoreApplication::processEvents();
  }
  form.hide();
  QCoreApplication::processEvents();
  state.counters["per_keystroke"] =
      benchmark::Counter(17.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_KeystrokeToEntryLine(benchmark::State& state) {
  Keystrokes(state, false);
}
void BM_KeystrokeToPaintedEntryLine(benchmark::State& state) {
  Keystrokes(state, true);
}
BENCHMARK(BM_KeystrokeToEntryLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeToPaintedEntryLine)->Unit(benchmark::kMicrosecond);

// The plain-Qt side: the form's 57 widgets as a QFrame, QLabels and
// QPushButtons, and a key handler that does what the form's does for a digit
// or Delete: append the digit to the entry label, or empty it.
class PlainQtEntry : public QObject {
 public:
  explicit PlainQtEntry(QLabel* entry) : entry_(entry) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && entry_->text().size() < 16)
      entry_->setText(entry_->text() + QChar(u'0' + (key - Qt::Key_0)));
    else if (key == Qt::Key_Delete)
      entry_->clear();
    return true;
  }

 private:
  QLabel* entry_;
};

void BM_PlainQtKeystrokeToPaintedEntryLine(benchmark::State& state) {
  QDialog dialog;
  QLabel* entry = bench::AddPlainQtControls(dialog);
  PlainQtEntry keys(entry);
  dialog.installEventFilter(&keys);
  bool exposed = false;
  {
    ExposeProbe probe([&](QWindow* window) { exposed = exposed || window == dialog.windowHandle(); });
    dialog.show();
    while (!exposed) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  static const QString digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) {
      Keystroke(&dialog, Qt::Key(Qt::Key_0 + i % 10), digits[i % 10]);
      QCoreApplication::processEvents();
    }
    if (entry->text().size() != 16) {
      state.SkipWithError("the digits did not reach the entry label");
      break;
    }
    Keystroke(&dialog, Qt::Key_Delete, QString());
    QCoreApplication::processEvents();
  }
  dialog.hide();
  QCoreApplication::processEvents();
  state.counters["per_keystroke"] =
      benchmark::Counter(17.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainQtKeystrokeToPaintedEntryLine)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete &Form();
  return 0;
}
