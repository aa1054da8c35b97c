#include "TMensagemDialog.h"

#include <optional>
#include <string>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "host/TBlendedBitBtn.h"
#include "rtl/SysUtils.h"
#include "vcl/EventGuard.h"
#include "vcl/ModalDisplay.h"
#include "vcl/VclErrors.h"

namespace {
// The capture form's look: its edge colour, and its keys' grey and white.
const QColor kEdge(0xCC, 0x5B, 0x2C);
constexpr TColor kKeyGrey = 0x808080;
constexpr int kEdgeWidth = 2;
constexpr int kWidth = 560;
constexpr int kKeyWidth = 150;
constexpr int kKeyHeight = 56;

// The icon of `kind`: a disc in the kind's colour with a white symbol, or
// in the given colours.
QPixmap KindIcon(TTipoMsg kind, std::optional<QColor> disc = {}, QColor ink = Qt::white) {
  QColor color(0x2C, 0x6E, 0xCC);
  QString symbol = QStringLiteral("i");
  switch (kind) {
    case tmPergunta: symbol = QStringLiteral("?"); break;
    case tmAviso:
      color = QColor(0xE0, 0xA0, 0x00);
      symbol = QStringLiteral("!");
      break;
    case tmErro:
      color = kEdge;
      symbol = QString(QChar(0x00D7));
      break;
    default: break;
  }
  if (disc) color = *disc;
  QPixmap pixmap(56, 56);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(QRectF(2, 2, 52, 52));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(34);
  font.setBold(true);
  p.setFont(font);
  p.setPen(ink);
  p.drawText(QRectF(0, 0, 56, 56), Qt::AlignCenter, symbol);
  return pixmap;
}

QLabel* TextLabel(QWidget* parent, const char* name, const AnsiString& text, int pixels, bool bold, QColor color) {
  auto* label = new QLabel(text.ToUnicode(), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->setVisible(!text.IsEmpty());
  return label;
}

TColor ToTColor(const QColor& c) {
  return static_cast<TColor>(c.red() | c.green() << 8 | c.blue() << 16);
}

// The palette the window `owner` set for itself (a high-contrast capture
// form does), when it is one of this application's; else none.
const QPalette* OwnPaletteOf(const QWindow* owner) {
  if (!owner) return nullptr;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == owner && w->testAttribute(Qt::WA_SetPalette)) return &w->palette();
  return nullptr;
}
}  // namespace

bool TMensagemDialog::Run(const MensagemArgs& args) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw EInvalidOperation(AnsiString::FromUtf8("Não há aplicação para exibir a mensagem"));
  TMensagemDialog dialog(args);
  // Over the capture form, or the till's window before the form shows: the
  // window system keeps it there and centres it there.
  TModalDisplay display(&dialog);
  // Named by the capture's title, which a screen reader reads first.
  QString title = args.Titulo.ToUnicode();
  if (title.isEmpty()) title = display.OwnerTitle();
  dialog.setWindowTitle(title);
  dialog.setAccessibleName(title);
  dialog.PlaceOnScreen(display.Owner());
  // Over a window with colours of its own, in those: its text and keys.
  if (const QPalette* palette = OwnPaletteOf(display.Owner())) dialog.TakeColours(*palette);
  if (SameText(args.Bipe, "S")) QApplication::beep();
  // The default key holds the focus, so Return answers with it and a screen
  // reader says it first; with no window manager nobody else gives the
  // dialog the keyboard.
  dialog.defaultKey_->setFocus(Qt::OtherFocusReason);
  dialog.exec();
  return dialog.answer_;
}

TMensagemDialog::TMensagemDialog(const MensagemArgs& args) : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("dlgMensagem"));
  setModal(true);
  // The panel keeps its size; a compositor that fills the screen with a
  // window of no owner (a kiosk's) gets it centred on the form's black.
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("pnlMensagem"));
  panel_->setFixedWidth(kWidth);
  panel_->setMinimumHeight(240);
  auto* outer = new QGridLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel_, 0, 0, Qt::AlignCenter);

  auto* column = new QVBoxLayout(panel_);
  column->setContentsMargins(28, 24, 28, 24);
  column->setSpacing(16);
  column->addWidget(TextLabel(this, "lblTitulo", args.Titulo, 18, true, Qt::black));

  auto* body = new QHBoxLayout;
  body->setSpacing(20);
  tipo_ = args.Tipo;
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("imgTipo"));
  icon->setPixmap(KindIcon(args.Tipo));
  icon->setAlignment(Qt::AlignTop);
  body->addWidget(icon, 0, Qt::AlignTop);
  auto* text = new QVBoxLayout;
  text->setSpacing(8);
  text->addWidget(TextLabel(this, "lblTexto", args.Texto, 21, false, Qt::black));
  text->addWidget(TextLabel(this, "lblDetalhe", args.Detalhe, 16, false, QColor(128, 128, 128)));
  body->addLayout(text, 1);
  column->addLayout(body);
  column->addStretch(1);

  auto* keys = new QHBoxLayout;
  keys->setSpacing(12);
  keys->addStretch(1);
  if (SameText(args.SimNao, "S") || args.Tipo == tmPergunta) {
    defaultAnswer_ = !SameText(args.Padrao, "N");
    cancelAnswer_ = false;
    TBlendedBitBtn* sim = AddKey("btnSim", "Sim", true);
    TBlendedBitBtn* nao = AddKey("btnNao", "Não", false);
    keys->addWidget(sim);
    keys->addWidget(nao);
    defaultKey_ = defaultAnswer_ ? sim : nao;
  } else {
    defaultKey_ = AddKey("btnOK", "OK", true);
    keys->addWidget(defaultKey_);
  }
  // Read as the default button by assistive technology, and said: a screen
  // reader speaks a key's description, not its default state.
  defaultKey_->setProperty("default", true);
  defaultKey_->setAccessibleDescription(QString::fromUtf8("Padrão: Enter"));
  keys->addStretch(1);
  column->addLayout(keys);

  answer_ = defaultAnswer_;
  remaining_ = args.Tempo;
  if (remaining_ > 0) {
    defaultCaption_ = defaultKey_->Caption();
    ShowCountdown();
    countdown_.setInterval(1000);
    connect(&countdown_, &QTimer::timeout, this, [this] { GuardedCall([this] { Tick(); }); });
    countdown_.start();
  }
}

void TMensagemDialog::TakeColours(const QPalette& palette) {
  for (const char* name : {"lblTitulo", "lblTexto", "lblDetalhe"}) {
    auto* label = findChild<QLabel*>(QString::fromLatin1(name));
    QPalette own = label->palette();
    own.setColor(QPalette::WindowText, palette.color(QPalette::WindowText));
    label->setPalette(own);
  }
  findChild<QLabel*>(QStringLiteral("imgTipo"))
      ->setPixmap(KindIcon(tipo_, palette.color(QPalette::Button), palette.color(QPalette::ButtonText)));
  for (TBlendedBitBtn* key : findChildren<TBlendedBitBtn*>()) {
    key->Brush()->SetColor(ToTColor(palette.color(QPalette::Button)));
    key->Font()->SetColor(ToTColor(palette.color(QPalette::ButtonText)));
    key->SetDownColor(ToTColor(palette.color(QPalette::Highlight)));
    key->SetDownFontColor(ToTColor(palette.color(QPalette::HighlightedText)));
  }
}

TBlendedBitBtn* TMensagemDialog::AddKey(const char* name, const char* caption, bool answer) {
  auto* key = new TBlendedBitBtn(nullptr);
  key->setParent(this);
  key->setObjectName(QString::fromLatin1(name));
  key->SetName(AnsiString(name));
  key->setFixedSize(kKeyWidth, kKeyHeight);
  key->SetCaption(AnsiString::FromUtf8(caption));
  key->SetParentFont(false);
  key->Font()->SetName("Arial");
  key->Font()->SetHeight(-21);
  key->Font()->SetColor(clWhite);
  key->Brush()->SetColor(kKeyGrey);
  key->Pen()->SetStyle(Vcl::psClear);
  key->SetShape(Vcl::stRoundRect);
  key->SetDownColor(clWindowText);
  key->SetDownFontColor(clWindow);
  key->OnClick = [this, answer](TObject*) { Answer(answer); };
  // Unlike the form's keys, a dialog's keys take the focus: Tab moves
  // between them and a screen reader speaks each one.
  key->setFocusPolicy(Qt::StrongFocus);
  answers_[key] = answer;
  return key;
}

// The timer stops before the dialog closes, so no later tick can overwrite the chosen answer.
void TMensagemDialog::Answer(bool answer) {
  answer_ = answer;
  countdown_.stop();
  done(QDialog::Accepted);
}

// With a time of 3 the caption shows (3), (2), (1); the third tick brings the count to 0 and gives
// the default answer.
void TMensagemDialog::Tick() {
  if (--remaining_ <= 0)
    Answer(defaultAnswer_);
  else
    ShowCountdown();
}

void TMensagemDialog::ShowCountdown() {
  defaultKey_->SetCaption(defaultCaption_ + AnsiString((" (" + std::to_string(remaining_) + ")").c_str()));
}

void TMensagemDialog::keyPressEvent(QKeyEvent* e) {
  GuardedCall([&] {
    e->accept();
    // A held key's repeats must not answer a dialog that opened under it.
    if (e->isAutoRepeat()) return;
    // Return and Space answer with the key that holds the focus (the
    // default one until Tab moves it).
    const auto focused = answers_.find(qobject_cast<TBlendedBitBtn*>(focusWidget()));
    const bool answer = focused != answers_.end() ? focused->second : defaultAnswer_;
    switch (e->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space: Answer(answer); break;
      case Qt::Key_Escape: Answer(cancelAnswer_); break;
      case Qt::Key_Left: focusNextPrevChild(false); break;
      case Qt::Key_Right: focusNextPrevChild(true); break;
      default: break;
    }
  });
}

// The inherited reject would end exec with answer_ still at the default, which can be yes on a
// question.
void TMensagemDialog::reject() {
  // The window system's close request counts as Esc.
  Answer(cancelAnswer_);
}

void TMensagemDialog::paintEvent(QPaintEvent*) {
  GuardedCall([&] {
    QPainter p(this);
    const QRect panel = panel_->geometry();
    if (panel != rect()) p.fillRect(rect(), Qt::black);
    p.fillRect(panel, kEdge);
    p.fillRect(panel.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth), Qt::white);
  });
}

void TMensagemDialog::PlaceOnScreen(const QWindow* owner) {
  adjustSize();
  // A Wayland compositor places every window itself, over its owner.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  QRect area;
  if (owner && owner->isVisible() && owner->geometry().isValid() && !owner->geometry().isEmpty())
    area = owner->frameGeometry();
  else if (QScreen* screen = QGuiApplication::primaryScreen())
    area = screen->availableGeometry();
  if (area.isValid()) move(area.center() - rect().center());
}
