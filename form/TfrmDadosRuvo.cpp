#include "form/TfrmDadosRuvo.h"

#include "form/AccessibleNames.h"
#include "form/CardSwipe.h"
#include "form/EntryDisplay.h"
#include "form/EntryRejection.h"

#include <array>
#include <string>

#include "host/CmnChecks.h"
#include "host/Trad.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/SysUtils.h"
#include "validation/IdentifierKinds.h"
#include "vcl/Keyboard.h"

namespace {
// What a typed or tapped character puts into the entry: a letter in upper
// case whatever case the keys show, and only what some kind of identifier
// may hold; 0 for every other character (c-cedilla included).
constexpr std::array<char, 256> kEntryCharacter = [] {
  std::array<char, 256> map{};
  for (int key = 0; key < 256; ++key) {
    const char upper = static_cast<char>(key >= 'a' && key <= 'z' ? key - ('a' - 'A') : key);
    map[static_cast<std::size_t>(key)] = validation::AnyKindAdmits(upper) ? upper : 0;
  }
  return map;
}();

// The keys whose code is a letter's: "A" to "Z" and c-cedilla, each coded
// as its upper-case character (the form resource says which keys these are).
constexpr bool IsLetterCode(int code) {
  return (code >= 'A' && code <= 'Z') || code == 0xC7;
}

// Shows the letter keys in upper or lower case; only their captions change.
void Relabel(TfrmDadosRuvo& form, bool upper) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    TComponent* component = form.Components(i);
    if (!IsLetterCode(component->Tag())) continue;
    if (auto* key = dynamic_cast<TControl*>(component)) {
      // Upper to lower case is +32 in Windows-1252 for both ranges.
      const char letter = static_cast<char>(upper ? component->Tag() : component->Tag() + ('a' - 'A'));
      key->SetCaption(AnsiString(std::string(1, letter)));
    }
  }
}

// Shift and Caps Lock are toggles: checked (drawn pressed) while on.
void ShowCaseKeys(TfrmDadosRuvo& form) {
  form.sbtShift->SetChecked(form.FShift);
  form.sbtCapsLock->SetChecked(form.FCapsLock);
}
}  // namespace

TfrmDadosRuvo::TfrmDadosRuvo(TComponent* Owner) : TForm(Owner) {
  InitFromResource();
  NameKeysForAssistiveTechnology(*this);
  sbtShift->SetCheckable(true);
  sbtCapsLock->SetCheckable(true);
  // The entry line is what a screen reader reads and follows: a read-only
  // text field described by the prompt, focused while the form shows.
  lblClienteRuvo->SetShowsEntry(true);
  lblClienteRuvo->setAccessibleDescription(lblTexto->Caption().ToUnicode());
  SetAccessibleFocus(lblClienteRuvo);
}

void TfrmDadosRuvo::FormCreate(TObject* Sender) {
  (void)Sender;
  Trad(this);
}

void TfrmDadosRuvo::InicializaForm(const Variant* Params, int Params_High) {
  (void)Params_High;
  FTitulo = Params[0].ToAnsiString();
  NameEntryForAssistiveTechnology(*lblClienteRuvo, FTitulo, lblTexto->Caption());
  SetCaption(WindowTitle(FTitulo));
  FRetorno = AnsiString();
  SetGroupedEntry(*this, false);
  ShowEntry(*this, AnsiString());
  // Shift off and Caps Lock as the keyboard's own toggle, whatever the last
  // capture left; the letter keys show upper case exactly when it is on.
  FShift = false;
  FCapsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
  Relabel(*this, FCapsLock);
  ShowCaseKeys(*this);
}

void TfrmDadosRuvo::sbtShiftClick(TObject* Sender) {
  (void)Sender;
  FShift = !FShift;
  Relabel(*this, FCapsLock != FShift);
  ShowCaseKeys(*this);
  AnnounceToggle(*this, sbtShift->Caption(), FShift);
}

void TfrmDadosRuvo::sbtCapsLockClick(TObject* Sender) {
  (void)Sender;
  FShift = false;
  FCapsLock = !FCapsLock;
  Relabel(*this, FCapsLock);
  ShowCaseKeys(*this);
  AnnounceToggle(*this, sbtCapsLock->Caption(), FCapsLock);
}

// The click of every character key (digits, letters, space, punctuation):
// the key's code goes to the form's key-press event, so a tap and a typed
// character meet the same rule in FormKeyPress.
void TfrmDadosRuvo::sbt1Click(TObject* Sender) {
  char key = static_cast<char>(static_cast<TComponent*>(Sender)->Tag() & 0xFF);
  DoKeyPress(Sender, key);
}

void TfrmDadosRuvo::FormKeyPress(TObject* Sender, char& Key) {
  if (CardSwipe::Of(*this).TakeKeyPress(Sender, Key)) return;
  const AnsiString text = EntryText(*this);
  const char typed = kEntryCharacter[static_cast<unsigned char>(Key)];
  if (typed != 0 && static_cast<std::size_t>(text.Length()) < validation::kMaxIdentifierLength)
    ShowEntry(*this, text + typed);
  else if (static_cast<unsigned char>(Key) >= ' ')  // the control characters of Backspace, Enter, Esc are no refusal
    AnnounceRefused(*this);
}

void TfrmDadosRuvo::sbtBackSpaceClick(TObject* Sender) {
  (void)Sender;
  const AnsiString text = EntryText(*this);
  if (!text.IsEmpty()) ShowEntry(*this, text.SubString(0, text.Length() - 1));
}

void TfrmDadosRuvo::sbtLimparClick(TObject* Sender) {
  (void)Sender;
  ShowEntry(*this, AnsiString());
}

void TfrmDadosRuvo::sbtSairClick(TObject* Sender) {
  (void)Sender;
  Close();
}

void TfrmDadosRuvo::sbtEnterClick(TObject* Sender) {
  (void)Sender;
  const AnsiString text = EntryText(*this);
  if (EmptyString(text)) RejeitaEntrada(*msgPadrao, FTitulo, validation::Rejection::EmptyEntry);
  ValidaEntrada(*msgPadrao, FTitulo, text);
  FRetorno = text;
  const validation::TIdentifierKind* kind = validation::KindOf(text.bytes());
  AnnounceAccepted(*this, kind ? kind->name : std::string_view(), SpokenEntry(text));
  Close();
}

void TfrmDadosRuvo::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if (CardSwipe::Of(*this).TakeKeyDown(Sender, Key, Shift)) {
    Key = 0;  // held back as part of a card swipe: handled
    return;
  }
  switch (Key) {
    case VK_BACK: sbtBackSpaceClick(sbtBackSpace); break;
    case VK_RETURN: sbtEnterClick(sbtEnter); break;
    case VK_SHIFT: sbtShiftClick(sbtShift); break;
    case VK_CAPITAL: sbtCapsLockClick(sbtCapsLock); break;
    case VK_ESCAPE: sbtSairClick(sbtSair); break;
    case VK_DELETE: sbtLimparClick(sbtLimpar); break;
    case VK_F1: RelFiscais(this, Sender, Key); break;
    default: break;
  }
  if (Key == VK_F4 && Shift == TShiftState{ssAlt}) Key = 0;
}
