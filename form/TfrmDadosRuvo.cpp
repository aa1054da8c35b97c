#include "form/TfrmDadosRuvo.h"

#include "form/AccessibleNames.h"
#include "form/EntryRejection.h"

#include "host/CmnChecks.h"
#include "host/Trad.h"
#include "host/Pkg_Sul00072.h"
#include "rtl/SysUtils.h"
#include "vcl/Keyboard.h"

namespace {
constexpr int kMaxEntryLength = 16;

// What a typed or tapped character puts into the entry: a digit as it is, a
// plain letter in upper case whatever case the keys show (a CNPJ may hold
// upper-case letters); 0 for every other character, c-cedilla included.
constexpr char EntryCharacter(char key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
  if (key >= 'a' && key <= 'z') return static_cast<char>(key - ('a' - 'A'));
  return 0;
}

// Shows the letter keys and the c-cedilla key in upper or lower case.
void Relabel(TfrmDadosRuvo& form, bool upper) {
  char name[] = "sbtA";
  char caption[] = "A";
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    name[3] = letter;
    caption[0] = upper ? letter : static_cast<char>(letter + ('a' - 'A'));
    if (auto* key = dynamic_cast<TControl*>(form.FindComponent(AnsiString(name)))) key->SetCaption(AnsiString(caption));
  }
  form.sbtCCdil->SetCaption(AnsiString(upper ? "\xC7" : "\xE7"));
}
}  // namespace

TfrmDadosRuvo::TfrmDadosRuvo(TComponent* Owner) : TForm(Owner) {
  InitFromResource();
  NameKeysForAssistiveTechnology(*this);
}

void TfrmDadosRuvo::FormCreate(TObject* Sender) {
  (void)Sender;
  Trad(this);
}

void TfrmDadosRuvo::InicializaForm(const Variant* Params, int Params_High) {
  (void)Params_High;
  FTitulo = Params[0].ToAnsiString();
  NameEntryForAssistiveTechnology(*this);
  FRetorno = AnsiString();
  lblClienteRuvo->SetCaption(AnsiString());
  FShift = false;
  sbtShiftClick(sbtShift);
  FCapsLock = (1 ^ (GetKeyState(VK_CAPITAL) & 1)) != 0;
  sbtCapsLockClick(sbtCapsLock);
}

void TfrmDadosRuvo::sbtShiftClick(TObject* Sender) {
  (void)Sender;
  FShift = !FShift;
  Relabel(*this, FCapsLock != FShift);
  ShowCaseKeys(*this);
}

void TfrmDadosRuvo::sbtCapsLockClick(TObject* Sender) {
  (void)Sender;
  FShift = false;
  FCapsLock = !FCapsLock;
  Relabel(*this, FCapsLock);
  ShowCaseKeys(*this);
}

void TfrmDadosRuvo::sbt1Click(TObject* Sender) {
  char key = static_cast<char>(static_cast<TComponent*>(Sender)->Tag() & 0xFF);
  DoKeyPress(Sender, key);
}

void TfrmDadosRuvo::FormKeyPress(TObject* Sender, char& Key) {
  (void)Sender;
  const AnsiString& text = lblClienteRuvo->Caption();
  const char typed = EntryCharacter(Key);
  if (typed != 0 && text.Length() < kMaxEntryLength) lblClienteRuvo->SetCaption(text + typed);
}

void TfrmDadosRuvo::sbtBackSpaceClick(TObject* Sender) {
  (void)Sender;
  const AnsiString& text = lblClienteRuvo->Caption();
  if (!text.IsEmpty()) lblClienteRuvo->SetCaption(text.SubString(0, text.Length() - 1));
}

void TfrmDadosRuvo::sbtLimparClick(TObject* Sender) {
  (void)Sender;
  lblClienteRuvo->SetCaption(AnsiString());
}

void TfrmDadosRuvo::sbtSairClick(TObject* Sender) {
  (void)Sender;
  Close();
}

void TfrmDadosRuvo::sbtEnterClick(TObject* Sender) {
  (void)Sender;
  const AnsiString text = lblClienteRuvo->Caption();
  if (EmptyString(text)) RejeitaEntrada(*msgPadrao, FTitulo, validation::Rejection::EmptyEntry);
  if (text.Length() == 16)
    Vd_CartaoRuvo();
  else
    Vd_CPFCNPJ();
  FRetorno = text;
  Close();
}

void TfrmDadosRuvo::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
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
