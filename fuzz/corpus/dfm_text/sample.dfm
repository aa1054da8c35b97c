object frmSample: TfrmSample
  Left = 0
  Top = -8
  ClientWidth = 725
  Tag = 100000
  Serial = 5000000000
  Counter = $0000000000000007
  BorderStyle = bsNone
  Caption = 'Exemplo'#231#227'o'
  Hint = 'It''s'#13#10'two lines'
  Empty = ''
  Color = clBlack
  Font.Color = 2907084
  Font.Height = -24
  Font.Style = [fsBold, fsItalic]
  Anchors = []
  Enabled = False
  Visible = True
  PopupMenu = nil
  ActiveControl = frmOther.Edit1
  Ratio = 0.1
  Scale = 1.5s
  Price = 12.5c
  Stamp = 45000.25d
  Exact = 0.30000000000000004r
  Euro = 'pre'#231'o '#8364'5'
  Wide = 'plain'w
  Utf = 'A'#231#8364#128512u
  LongCaption =
    'Esta legenda tem mais de sessenta e quatro bytes, ent'#227'o o dump a' +
    ' corta em peda'#231'os.'
  OnKeyDown = FormKeyDown
  object Shape1: TShape
    Align = alClient
    Pen.Color = 2907084
    Pen.Width = 2
  end
  inherited Panel1: TPanel [2]
    object sbtSair: TBlendedBitBtn
      Glyph.Data = {
        46000000424D46000000000000003E0000002800000002000000020000000100
        010000000000080000000000000000000000000000000000000000000000FFFF
        FF004000000080000000}
    end
  end
  inline Frame1: TFrame1
  end
  object TTimer
    Interval = 250
  end
  object msgPadrao: TMessages
    Messages.Strings = (
      'CPFCNPJ_INV|N'#250'mero de CPF/CNPJ inv'#225'lido.'
      'INF_CPF|Deseja informar o CPF/CNPJ no PinPad?'
      'RUVO_INF|C'#243'digo de identifica'#231#227'o do cliente deve ser informado e' +
        ' confirmado.')
    Columns = <
      item
        Caption = 'first'
        Width = 10
      end
      item [3]
        Values = (
          1
          'two'
          (
            3))
      end>
    NoColumns = <>
    NoStrings = ()
    NoData = {}
  end
end
