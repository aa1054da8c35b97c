#include "form/CardSwipe.h"

#include <QEvent>

#include "form/EntryDisplay.h"
#include "form/EntryRejection.h"
#include "form/MagneticStripe.h"
#include "form/TfrmDadosRuvo.h"
#include "validation/RuvoCard.h"
#include "vcl/EventGuard.h"
#include "vcl/Keyboard.h"

namespace {
// Overwrites memory that held a card's tracks; the compiler may not drop it
// as a dead store.
void Overwrite(void* data, std::size_t size) {
  auto* p = static_cast<volatile unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) p[i] = 0;
}

bool InBurst(std::int64_t gap) {
  return gap >= 0 && gap <= CardSwipe::kBurstGapMs;
}
}  // namespace

CardSwipe& CardSwipe::Of(TfrmDadosRuvo& form) {
  if (auto* swipe = form.findChild<CardSwipe*>(QString(), Qt::FindDirectChildrenOnly)) return *swipe;
  return *new CardSwipe(form);
}

CardSwipe::CardSwipe(TfrmDadosRuvo& form) : QObject(&form), form_(form) {
  silence_.setSingleShot(true);
  silence_.setInterval(kBurstGapMs);
  connect(&silence_, &QTimer::timeout, this, [this] { GuardedCall([this] { Finish(); }); });
  form_.installEventFilter(this);
}

CardSwipe::~CardSwipe() {
  Wipe();
}

bool CardSwipe::TakeKeyDown(TObject* sender, Word key, TShiftState shift) {
  if (replaying_ || sender != &form_) return false;
  const bool inBurst = InBurst(MillisecondsSincePreviousKey());
  if (holding_ && !inBurst) GuardedCall([this] { Finish(); });
  if (!holding_) {
    // A swipe gives back the Shift the form had before its first key.
    if (!inBurst) shiftAtBurstStart_ = form_.FShift;
    return false;
  }
  if (keyCount_ == kMaxKeys) {
    GuardedCall([this] { Finish(); });
    return false;
  }
  keys_[keyCount_++] = {key, shift.Bits(), true, false};
  Hold();
  return true;
}

bool CardSwipe::TakeKeyPress(TObject* sender, char key) {
  if (replaying_ || sender != &form_) return false;
  if (!holding_) {
    if (key != '%' && key != ';') return false;
    holding_ = true;
    keys_[keyCount_++] = {0, 0, false, true};
    chars_[charCount_++] = key;
    Hold();
    return true;
  }
  // The character of the key-down held last; a character without a
  // key-down of its own is held as a key of its own.
  if (keyCount_ == 0 || keys_[keyCount_ - 1].typed) {
    if (keyCount_ == kMaxKeys) return false;
    keys_[keyCount_++] = {0, 0, false, false};
  }
  keys_[keyCount_ - 1].typed = true;
  chars_[charCount_++] = key;
  Hold();
  return true;
}

void CardSwipe::Hold() {
  silence_.start();
}

bool CardSwipe::eventFilter(QObject* watched, QEvent* event) {
  // A capture that ends while a burst is held keeps nothing of it.
  if (watched == &form_ && event->type() == QEvent::Hide && holding_) {
    silence_.stop();
    holding_ = false;
    Wipe();
  }
  return QObject::eventFilter(watched, event);
}

void CardSwipe::Finish() {
  silence_.stop();
  if (!holding_) return;
  holding_ = false;
  TStripeRead read = ReadMagneticStripe({chars_.data(), charCount_});
  if (read.kind == TStripeRead::Kind::NotAStripe) {
    Replay();
    return;
  }
  Wipe();
  // The keys' own handlers, through the keys as a tap reaches them.
  if (form_.FShift != shiftAtBurstStart_) form_.sbtShift->Click();
  const bool loyaltyCard = read.kind == TStripeRead::Kind::Card && validation::IsRuvoCardNumber(read.Number());
  const bool confirm = read.returns > 0;
  if (loyaltyCard) {
    const AnsiString number(read.number.data(), read.length);
    Overwrite(&read, sizeof read);
    ShowEntry(form_, number);
    if (confirm) form_.sbtEnter->Click();
    return;
  }
  Overwrite(&read, sizeof read);
  RejeitaEntrada(*form_.msgPadrao, form_.FTitulo, validation::Rejection::InvalidCard);
}

void CardSwipe::Replay() {
  // The keys go on as they came; the form may close on one of them (Enter,
  // Esc), and then the rest go nowhere.
  replaying_ = true;
  std::size_t typed = 0;
  for (std::size_t i = 0; i < keyCount_ && form_.isVisible(); ++i) {
    const THeldKey& held = keys_[i];
    if (held.downHeld) {
      Word key = held.key;
      GuardedCall([&] { form_.DoKeyDown(&form_, key, TShiftState::FromBits(held.shift)); });
    }
    if (held.typed) {
      char ch = chars_[typed++];
      GuardedCall([&] { form_.DoKeyPress(&form_, ch); });
      Overwrite(&ch, sizeof ch);
    }
  }
  replaying_ = false;
  Wipe();
}

void CardSwipe::Wipe() {
  Overwrite(chars_.data(), sizeof chars_);
  Overwrite(keys_.data(), sizeof keys_);
  keyCount_ = charCount_ = 0;
}
