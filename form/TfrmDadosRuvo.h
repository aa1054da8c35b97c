#pragma once

#include "host/TBlendedBitBtn.h"
#include "host/TMessages.h"
#include "form/FormExport.h"
#include "rtl/AnsiString.h"
#include "rtl/Variant.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"

// The touch-screen capture form. Its layout, key codes and catalogue come
// from the form resource TFRMDADOSRUVO, the one place the keys are written;
// the reader fills the component fields below (declared as properties) and
// binds the published handlers by name. Only the components the code uses
// have a field; the others are reached through their Tag or their name.
class FORM_API TfrmDadosRuvo : public TForm {
  Q_OBJECT
  Q_PROPERTY(TLabel* lblTexto MEMBER lblTexto)
  Q_PROPERTY(TLabel* lblClienteRuvo MEMBER lblClienteRuvo)
  Q_PROPERTY(TMessages* msgPadrao MEMBER msgPadrao)
  Q_PROPERTY(TBlendedBitBtn* sbtSair MEMBER sbtSair)
  Q_PROPERTY(TBlendedBitBtn* sbtShift MEMBER sbtShift)
  Q_PROPERTY(TBlendedBitBtn* sbtCapsLock MEMBER sbtCapsLock)
  Q_PROPERTY(TBlendedBitBtn* sbtBackSpace MEMBER sbtBackSpace)
  Q_PROPERTY(TBlendedBitBtn* sbtLimpar MEMBER sbtLimpar)
  Q_PROPERTY(TBlendedBitBtn* sbtEnter MEMBER sbtEnter)

 public:
  TLabel* lblTexto = nullptr;        // the prompt
  TLabel* lblClienteRuvo = nullptr;  // the entry line: its caption is the text typed
  TMessages* msgPadrao = nullptr;    // every dialog text, by key
  // The keys the physical keyboard's control keys act through (FormKeyDown).
  TBlendedBitBtn* sbtSair = nullptr;
  TBlendedBitBtn* sbtShift = nullptr;
  TBlendedBitBtn* sbtCapsLock = nullptr;
  TBlendedBitBtn* sbtBackSpace = nullptr;
  TBlendedBitBtn* sbtLimpar = nullptr;
  TBlendedBitBtn* sbtEnter = nullptr;

  AnsiString FRetorno;     // text accepted by the last successful confirmation
  AnsiString FTitulo;      // title of the form's dialogs: Params[0] as text
  bool FCapsLock = false;  // Caps Lock state of the on-screen keyboard
  bool FShift = false;     // Shift state of the on-screen keyboard

  explicit TfrmDadosRuvo(TComponent* Owner);

  Q_INVOKABLE void sbt1Click(TObject* Sender);
  Q_INVOKABLE void sbtSairClick(TObject* Sender);
  Q_INVOKABLE void sbtShiftClick(TObject* Sender);
  Q_INVOKABLE void sbtCapsLockClick(TObject* Sender);
  Q_INVOKABLE void sbtLimparClick(TObject* Sender);
  Q_INVOKABLE void sbtBackSpaceClick(TObject* Sender);
  Q_INVOKABLE void sbtEnterClick(TObject* Sender);
  Q_INVOKABLE void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  Q_INVOKABLE void FormKeyPress(TObject* Sender, char& Key);
  Q_INVOKABLE void FormCreate(TObject* Sender);

  // Resets the form for a capture; reads only Params[0].
  void InicializaForm(const Variant* Params, int Params_High);
  // Accept the entry text, or show the rejection and raise the silent abort.
  void Vd_CartaoRuvo();
  void Vd_CPFCNPJ();
};
