#include "TillWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "CaptureLogView.h"
#include "CommandLineView.h"
#include "ParameterEditor.h"
#include "PinpadEditor.h"
#include "TillCommandLine.h"
#include "vcl/Keyboard.h"
#include "vcl/ModalOwner.h"

namespace {
// Room left for a window manager's title bar and borders.
const QSize kFrameAllowance(16, 48);

// Values are the positions of the entries added to capsLock_, so both must keep the same order.
enum CapsLockChoice { CapsLockAsIs, CapsLockOn, CapsLockOff };

// The till's window reads as a window (a frame over AT-SPI), which a screen
// reader announces by its title; a plain widget's role is a filler.
QAccessibleInterface* TillWindowInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TillWindow"))
    if (auto* window = qobject_cast<TillWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
  return nullptr;
}

struct TillWindowInterfaceRegistration {
  TillWindowInterfaceRegistration() { QAccessible::installFactory(TillWindowInterface); }
  ~TillWindowInterfaceRegistration() { QAccessible::removeFactory(TillWindowInterface); }
} tillWindowInterfaceRegistration;

QGroupBox* Group(const QString& title, QWidget* content, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(content);
  return group;
}
}  // namespace

// Members are initialised in the order the class declares them: logView_ has to exist before log_
// can pass entries to it, and host_ takes log_, so their declarations must not be reordered.
TillWindow::TillWindow(CriaDadosRuvoFn cria, void* package, const TillOptions& options, std::string program)
    : cria_(cria),
      package_(options.package),
      program_(std::move(program)),
      screenshot_(options.screenshot),
      parameters_(new ParameterEditor(this)),
      pinpad_(new PinpadEditor(this)),
      capsLock_(new QComboBox(this)),
      capture_(new QPushButton(QStringLiteral("&Identificar cliente"), this)),
      problem_(new QLabel(this)),
      logView_(new CaptureLogView(this)),
      command_(new CommandLineView(this)),
      log_([this](const CaptureLog::Entry& entry) { logView_->Append(entry); }),
      host_(log_, HostServices::Presentation::OnScreen, package) {
  setWindowTitle(QStringLiteral("Caixa — bancada da captura do cliente"));
  capsLock_->setAccessibleName(QStringLiteral("Caps Lock no início"));
  capsLock_->addItems({QStringLiteral("como está no teclado"), QStringLiteral("ligado"), QStringLiteral("desligado")});
  capsLock_->setToolTip(
      QStringLiteral("Num display real (X11, Wayland) vale o estado do teclado; "
                     "nos demais casos o caixa o liga ou desliga antes de cada captura."));
  capture_->setMinimumHeight(capture_->sizeHint().height() * 2);
  problem_->setStyleSheet(QStringLiteral("color:#b00020;"));

  auto* form = new QWidget(this);
  auto* formLayout = new QFormLayout(form);
  formLayout->setContentsMargins(0, 0, 0, 0);
  formLayout->addRow(QStringLiteral("Caps &Lock no início:"), capsLock_);

  auto* right = new QVBoxLayout;
  right->addWidget(pinpad_);
  right->addWidget(Group(QStringLiteral("Formulário"), form, this));
  right->addWidget(capture_);
  right->addWidget(problem_);
  right->addWidget(Group(QStringLiteral("Registro das chamadas do caixa"), logView_, this), 1);
  right->addWidget(Group(QStringLiteral("Linha de comando que repete a captura sem janela"), command_, this));

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Group(QStringLiteral("Parâmetros passados ao módulo"), parameters_, this), 1);
  layout->addLayout(right, 1);

  parameters_->SetParams(options.params);
  pinpad_->SetAnswer(options.answer);
  if (options.pinpad) pinpad_->SetBehaviour(*options.pinpad);
  capsLock_->setCurrentIndex(!options.capsLock ? CapsLockAsIs : *options.capsLock ? CapsLockOn : CapsLockOff);

  // Connected only after the first settings are in place, so filling the controls does not run
  // SettingsChanged half-way; the single call below then brings button and command up to date.
  connect(parameters_, &ParameterEditor::Changed, this, &TillWindow::SettingsChanged);
  connect(pinpad_, &PinpadEditor::Changed, this, &TillWindow::SettingsChanged);
  connect(capsLock_, &QComboBox::currentIndexChanged, this, &TillWindow::SettingsChanged);
  connect(capture_, &QPushButton::clicked, this, &TillWindow::Capture);
  SettingsChanged();
  // Roomy where the screen allows, never larger than it: a till's screen may
  // be 1024 × 768, and the window manager's frame takes its share.
  QSize size = sizeHint().expandedTo(QSize(1100, 720));
  const QRect available = screen() ? screen()->availableGeometry() : QRect();
  // With a full 1024 × 768 available this gives at most 1008 × 720.
  if (available.isValid()) size = size.boundedTo(available.size() - kFrameAllowance);
  // The layout's minimum has the last word, so the controls are not squeezed below it.
  resize(size.expandedTo(minimumSizeHint()));
  // Centred, frame included, where the window system lets a program place its window.
  if (available.isValid()) {
    const QSize framed = this->size() + kFrameAllowance;
    // On an area 1920 wide, a window of 1100 counts as 1116 with its frame and starts 402 from the
    // left. The max keeps an oversized window at the top left corner instead of pushing it off the
    // screen.
    move(available.topLeft() + QPoint(std::max(0, available.width() - framed.width()) / 2,
                                      std::max(0, available.height() - framed.height()) / 2));
  }
}

void TillWindow::PrepareCapture(void* package) {
  PrepareCaptureModule(package, log_);
}

std::optional<TillOptions> TillWindow::Settings() const {
  auto params = parameters_->Params();
  auto pinpad = pinpad_->Behaviour();
  // One unreadable field in either editor is enough to leave no settings at all.
  if (!params || !pinpad) return std::nullopt;
  // repeat and screenshot keep their defaults here, so the command line does not mention them.
  TillOptions o;
  o.package = package_;
  o.params = std::move(*params);
  // A question left to the screen repeats as the answer given there last.
  o.answer = pinpad_->Answer() ? pinpad_->Answer() : screenAnswer_;
  if (capsLock_->currentIndex() != CapsLockAsIs) o.capsLock = capsLock_->currentIndex() == CapsLockOn;
  // The on-screen window cannot be written as an option, so it leaves pinpad unset.
  if (pinpad->kind != PinpadBehaviour::Kind::Window) o.pinpad = *pinpad;
  // The keys typed on the form are the person's: the script starts empty.
  o.keys = "";
  return o;
}

void TillWindow::SettingsChanged() {
  const auto settings = Settings();
  capture_->setEnabled(settings.has_value());
  problem_->setText(settings ? QString() : QStringLiteral("Corrija os campos marcados em vermelho para identificar."));
  problem_->setVisible(!settings);
  if (!settings) {
    command_->SetCommand(QString(), QString());
    return;
  }
  QStringList notes{QStringLiteral("Escreva em --keys as teclas do formulário, ex.: '6298970123456784{Enter}'.")};
  if (!pinpad_->Answer())
    notes << (screenAnswer_ ? QStringLiteral("--answer é a resposta dada na tela na última captura.")
                            : QStringLiteral("Sem --answer, a pergunta do PinPad é respondida com «não»."));
  if (pinpad_->Behaviour()->kind == PinpadBehaviour::Kind::Window)
    notes << QStringLiteral(
        "A janela do PinPad não tem equivalente na linha de comando: lá o PinPad responde "
        "com o status 5.");
  command_->SetCommand(QString::fromStdString(ShellCommandLine(program_, TillArguments(*settings))),
                       notes.join(QLatin1Char(' ')));
}

void TillWindow::Capture() {
  const auto settings = Settings();
  if (!settings) return;
  host_.SetAnswer(pinpad_->Answer());
  host_.SetPinpad(*pinpad_->Behaviour());
  if (settings->capsLock) SetCapsLockToggle(*settings->capsLock);
  logView_->BeginCapture(parameters_->PathName());
  CallCaptureModule(cria_, settings->params, log_);
  // An answer given on screen goes into the command line, so it repeats this run.
  screenAnswer_ = host_.ScreenAnswer();
  SettingsChanged();
  // The keyboard goes back to the key, however the capture was started (a
  // click, its shortcut from a field) and whatever window it ended in; with
  // no window manager nobody else gives it back.
  capture_->setFocus(Qt::OtherFocusReason);
  TakeInputFocus(this);
  // Again once the module's last window is gone: a window manager that
  // gives the focus to another window as it unmaps may answer after us.
  QTimer::singleShot(50, this, [this] {
    if (!isActiveWindow()) TakeInputFocus(this);
  });
  if (!screenshot_.empty()) grab().save(QString::fromStdString(screenshot_));
}
