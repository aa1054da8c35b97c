object frmDadosRuvo: TfrmDadosRuvo
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'frmDadosRuvo'
  ClientHeight = 384
  ClientWidth = 725
  Color = clBlack
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  KeyPreview = False
  Position = poScreenCenter
  ShowHint = True
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  OnKeyPress = FormKeyPress
  PixelsPerInch = 96
  TextHeight = 13
  object Shape1: TShape
    Left = 0
    Top = 0
    Width = 725
    Height = 384
    Align = alClient
    Pen.Color = 2907084
    Pen.Width = 2
  end
  object lblTexto: TLabel
    Left = 10
    Top = 19
    Width = 532
    Height = 28
    AutoSize = False
    Caption = 'Informe CPF ou CNPJ ou n'#250'mero do cart'#227'o RUVO'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
  object lblClienteRuvo: TLabel
    Left = 10
    Top = 56
    Width = 722
    Height = 45
    AutoSize = False
    Caption = 'lblClienteRuvo'
    Font.Charset = ANSI_CHARSET
    Font.Color = 8421504
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
  object Label1: TLabel
    Left = 669
    Top = 367
    Width = 49
    Height = 14
    Alignment = taRightJustify
    Caption = 'Mox04526'
    Font.Charset = ANSI_CHARSET
    Font.Color = 8421504
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object sbt1: TBlendedBitBtn
    Left = 10
    Top = 120
    Width = 57
    Height = 46
    Tag = 49
    Caption = '1'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWhite
    Font.Height = -24
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    OnClick = sbt1Click
    Brush.Color = 8421504
    Pen.Style = psClear
    Shape = stRoundRect
    DownColor = clWindowText
    DownFontColor = clWindow
    DisabledColor = 13421772
    DisabledFontColor = clWhite
  end
  object sbtq: TBlendedBitBtn
    Left = 10
    Top = 170
    Width = 57
    Height = 46
    Tag = 81
    Caption = 'q'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWhite
    Font.Height = -24
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    OnClick = sbt1Click
    Brush.Color = 8421504
    Pen.Style = psClear
    Shape = stRoundRect
    DownColor = clWindowText
    DownFontColor = clWindow
    DisabledColor = 13421772
    DisabledFontColor = clWhite
  end
  object sbta: TBlendedBitBtn
    Left = 10
    Top = 220
    Width = 57
    Height = 46
    Tag = 65
    Caption = 'a'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWhite
    Font.Height = -24
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    OnClick = sbt1Click
    Brush.Color = 8421504
    Pen.Style = psClear
    Shape = stRoundRect
    DownColor = clWindowText
    DownFontColor = clWindow
    DisabledColor = 13421772
    DisabledFontColor = clWhite
  end
  object msgPadrao: TMessages
    Left = 8
    Top = 8
    Messages.Strings = (
      'CPFCNPJ_INV|N'#250'mero de CPF/CNPJ inv'#225'lido.'
      'INF_CPF|Deseja informar o CPF/CNPJ no PinPad?'
      'RUVO_INV|N'#250'mero de cart'#227'o RUVO inv'#225'lido.'
      'RUVO_INF|C'#243'digo de identifica'#231#227'o do cliente deve ser informado.')
  end
end
