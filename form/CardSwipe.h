#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <cstddef>
#include <cstdint>

#include "vcl/TComponent.h"
#include "vcl/Types.h"

class TfrmDadosRuvo;

// A card reader in keyboard mode types the card's tracks as one burst of
// keys. From a start sentinel ('%' or ';') typed on the keyboard on, the
// form's keys are held back while they keep coming at most kBurstGapMs
// apart; when the burst ends (a longer gap, or that long without a key) it
// is read as a stripe (form/MagneticStripe.h):
//   - a loyalty card: its number becomes the entry, and a Return among the
//     tracks confirms it once, as if typed and Enter pressed;
//   - any other card, or a stripe read badly: the card rejection, and
//     nothing of it is shown or kept;
//   - not a stripe (a person typing): every key goes on to the form as it
//     came, key-downs and characters, in order.
// The keys held back are overwritten once the burst is read.
class CardSwipe : public QObject {
  Q_OBJECT

 public:
  // Keys of a swipe come at most this far apart (a reader types one every
  // 0 to 10 ms; a person rarely types two keys within it).
  static constexpr int kBurstGapMs = 100;

  // The form's, made on the first key.
  static CardSwipe& Of(TfrmDadosRuvo& form);

  // Called first by the form's key handlers: true when the key is held back.
  bool TakeKeyDown(TObject* sender, Word key, TShiftState shift);
  bool TakeKeyPress(TObject* sender, char key);

  ~CardSwipe() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CardSwipe(TfrmDadosRuvo& form);
  void Hold();
  void Finish();
  void Replay();
  void Wipe();

  struct THeldKey {
    Word key;
    std::uint8_t shift;
    bool downHeld;  // false for the start sentinel, whose key-down went on before the burst was seen
    bool typed;     // a character came with it (the next one in chars_)
  };
  static constexpr std::size_t kMaxKeys = 400;  // both tracks with their Shift keys, and room

  TfrmDadosRuvo& form_;
  QTimer silence_;
  bool holding_ = false;
  bool replaying_ = false;
  bool shiftAtBurstStart_ = false;
  std::size_t keyCount_ = 0, charCount_ = 0;
  std::array<THeldKey, kMaxKeys> keys_{};
  std::array<char, kMaxKeys> chars_{};
};
