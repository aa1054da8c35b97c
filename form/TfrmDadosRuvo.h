#pragma once

#include "host/TBlendedBitBtn.h"
#include "host/TMessages.h"
#include "form/FormExport.h"
#include "rtl/AnsiString.h"
#include "rtl/Variant.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TShape.h"

// The touch-screen capture form. Its layout, key codes and catalogue come
// from the form resource TFRMDADOSRUVO; the reader fills the component
// fields (declared as properties) and binds the published handlers by name.
class FORM_API TfrmDadosRuvo : public TForm {
  Q_OBJECT
  Q_PROPERTY(TLabel* lblTexto MEMBER lblTexto)
  Q_PROPERTY(TLabel* lblClienteRuvo MEMBER lblClienteRuvo)
  Q_PROPERTY(TMessages* msgPadrao MEMBER msgPadrao)
  Q_PROPERTY(TLabel* Label1 MEMBER Label1)
  Q_PROPERTY(TBlendedBitBtn* sbt1 MEMBER sbt1)
  Q_PROPERTY(TBlendedBitBtn* sbtq MEMBER sbtq)
  Q_PROPERTY(TBlendedBitBtn* sbta MEMBER sbta)
  Q_PROPERTY(TBlendedBitBtn* sbtz MEMBER sbtz)
  Q_PROPERTY(TBlendedBitBtn* sbtSair MEMBER sbtSair)
  Q_PROPERTY(TBlendedBitBtn* sbtShift MEMBER sbtShift)
  Q_PROPERTY(TBlendedBitBtn* sbtx MEMBER sbtx)
  Q_PROPERTY(TBlendedBitBtn* sbts MEMBER sbts)
  Q_PROPERTY(TBlendedBitBtn* sbtw MEMBER sbtw)
  Q_PROPERTY(TBlendedBitBtn* sbt2 MEMBER sbt2)
  Q_PROPERTY(TBlendedBitBtn* sbt3 MEMBER sbt3)
  Q_PROPERTY(TBlendedBitBtn* sbte MEMBER sbte)
  Q_PROPERTY(TBlendedBitBtn* sbtd MEMBER sbtd)
  Q_PROPERTY(TBlendedBitBtn* sbtc MEMBER sbtc)
  Q_PROPERTY(TBlendedBitBtn* sbtespaco MEMBER sbtespaco)
  Q_PROPERTY(TBlendedBitBtn* sbtv MEMBER sbtv)
  Q_PROPERTY(TBlendedBitBtn* sbtf MEMBER sbtf)
  Q_PROPERTY(TBlendedBitBtn* sbtr MEMBER sbtr)
  Q_PROPERTY(TBlendedBitBtn* sbt4 MEMBER sbt4)
  Q_PROPERTY(TBlendedBitBtn* sbt5 MEMBER sbt5)
  Q_PROPERTY(TBlendedBitBtn* sbtt MEMBER sbtt)
  Q_PROPERTY(TBlendedBitBtn* sbtg MEMBER sbtg)
  Q_PROPERTY(TBlendedBitBtn* sbtb MEMBER sbtb)
  Q_PROPERTY(TBlendedBitBtn* sbtn MEMBER sbtn)
  Q_PROPERTY(TBlendedBitBtn* sbth MEMBER sbth)
  Q_PROPERTY(TBlendedBitBtn* sbty MEMBER sbty)
  Q_PROPERTY(TBlendedBitBtn* sbt6 MEMBER sbt6)
  Q_PROPERTY(TBlendedBitBtn* sbt7 MEMBER sbt7)
  Q_PROPERTY(TBlendedBitBtn* sbtu MEMBER sbtu)
  Q_PROPERTY(TBlendedBitBtn* sbtj MEMBER sbtj)
  Q_PROPERTY(TBlendedBitBtn* sbtm MEMBER sbtm)
  Q_PROPERTY(TBlendedBitBtn* sbtCapsLock MEMBER sbtCapsLock)
  Q_PROPERTY(TBlendedBitBtn* sbtVirgula MEMBER sbtVirgula)
  Q_PROPERTY(TBlendedBitBtn* sbtk MEMBER sbtk)
  Q_PROPERTY(TBlendedBitBtn* sbti MEMBER sbti)
  Q_PROPERTY(TBlendedBitBtn* sbt8 MEMBER sbt8)
  Q_PROPERTY(TBlendedBitBtn* sbt9 MEMBER sbt9)
  Q_PROPERTY(TBlendedBitBtn* sbto MEMBER sbto)
  Q_PROPERTY(TBlendedBitBtn* sbtl MEMBER sbtl)
  Q_PROPERTY(TBlendedBitBtn* sbtPonto MEMBER sbtPonto)
  Q_PROPERTY(TBlendedBitBtn* sbtBarraD MEMBER sbtBarraD)
  Q_PROPERTY(TBlendedBitBtn* sbtBarraE MEMBER sbtBarraE)
  Q_PROPERTY(TBlendedBitBtn* sbtCCdil MEMBER sbtCCdil)
  Q_PROPERTY(TBlendedBitBtn* sbtp MEMBER sbtp)
  Q_PROPERTY(TBlendedBitBtn* sbt0 MEMBER sbt0)
  Q_PROPERTY(TBlendedBitBtn* sbtVoltar MEMBER sbtVoltar)
  Q_PROPERTY(TBlendedBitBtn* sbtAvancar MEMBER sbtAvancar)
  Q_PROPERTY(TBlendedBitBtn* sbtFiltro MEMBER sbtFiltro)
  Q_PROPERTY(TBlendedBitBtn* sbtBackSpace MEMBER sbtBackSpace)
  Q_PROPERTY(TBlendedBitBtn* sbtLimpar MEMBER sbtLimpar)
  Q_PROPERTY(TBlendedBitBtn* sbt_ MEMBER sbt_)
  Q_PROPERTY(TBlendedBitBtn* sbtEnter MEMBER sbtEnter)
  Q_PROPERTY(TShape* Shape1 MEMBER Shape1)

 public:
  TLabel* lblTexto = nullptr;
  TLabel* lblClienteRuvo = nullptr;
  TMessages* msgPadrao = nullptr;
  TLabel* Label1 = nullptr;
  TBlendedBitBtn *sbt1 = nullptr, *sbtq = nullptr, *sbta = nullptr, *sbtz = nullptr, *sbtSair = nullptr,
                 *sbtShift = nullptr, *sbtx = nullptr, *sbts = nullptr, *sbtw = nullptr, *sbt2 = nullptr,
                 *sbt3 = nullptr, *sbte = nullptr, *sbtd = nullptr, *sbtc = nullptr, *sbtespaco = nullptr,
                 *sbtv = nullptr, *sbtf = nullptr, *sbtr = nullptr, *sbt4 = nullptr, *sbt5 = nullptr, *sbtt = nullptr,
                 *sbtg = nullptr, *sbtb = nullptr, *sbtn = nullptr, *sbth = nullptr, *sbty = nullptr, *sbt6 = nullptr,
                 *sbt7 = nullptr, *sbtu = nullptr, *sbtj = nullptr, *sbtm = nullptr, *sbtCapsLock = nullptr,
                 *sbtVirgula = nullptr, *sbtk = nullptr, *sbti = nullptr, *sbt8 = nullptr, *sbt9 = nullptr,
                 *sbto = nullptr, *sbtl = nullptr, *sbtPonto = nullptr, *sbtBarraD = nullptr, *sbtBarraE = nullptr,
                 *sbtCCdil = nullptr, *sbtp = nullptr, *sbt0 = nullptr, *sbtVoltar = nullptr, *sbtAvancar = nullptr,
                 *sbtFiltro = nullptr, *sbtBackSpace = nullptr, *sbtLimpar = nullptr, *sbt_ = nullptr,
                 *sbtEnter = nullptr;
  TShape* Shape1 = nullptr;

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
