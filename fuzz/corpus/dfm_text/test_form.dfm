object TestForm: TTestForm
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'Teste'
  ClientHeight = 120
  ClientWidth = 200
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
  object Frame: TShape
    Left = 0
    Top = 0
    Width = 200
    Height = 120
    Align = alClient
    Pen.Color = 2907084
    Pen.Width = 2
  end
  object lblTitulo: TLabel
    Left = 10
    Top = 8
    Width = 180
    Height = 20
    AutoSize = False
    Caption = 'Atualiza'#231#227'o'
    Font.Charset = ANSI_CHARSET
    Font.Color = 8421504
    Font.Height = -16
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    WordWrap = True
  end
  object lblCodigo: TLabel
    Tag = 7
    Left = 150
    Top = 100
    Width = 40
    Height = 14
    Alignment = taRightJustify
    Caption = 'X1'
    OnClick = LabelClick
  end
end
