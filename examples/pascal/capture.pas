{ A till in Free Pascal: captures once on the form and once through its own
  PIN pad, then shows the error one bad value gets. }
program capture;

{$mode delphi}

uses
  mox_capture;

const
  { UTF-8 of the texts, spelt as bytes so no source code page changes them. }
  TITLE = 'Identifica'#$C3#$A7#$C3#$A3'o do cliente';
  BAD_TITLE = 'Identifica'#$C3#$A7#$C3#$A3'o '#$C4#$80; { a letter Windows-1252 lacks }

function BusyOn(context: Pointer; text: PAnsiChar; value1, value2: Int32; message: PAnsiChar;
  message_size: SizeUInt): Int32; cdecl;
begin
  WriteLn(StdErr, 'busy on: ', text, '|', value1, '|', value2);
  Result := 0;
end;

function BusyOff(context: Pointer; message: PAnsiChar; message_size: SizeUInt): Int32; cdecl;
begin
  WriteLn(StdErr, 'busy off');
  Result := 0;
end;

function PinpadRead(context: Pointer; texts: PPAnsiChar; value: Int32; status: PInt32; text: PAnsiChar;
  text_size: SizeUInt; message: PAnsiChar; message_size: SizeUInt): Int32; cdecl;
begin
  status^ := 0;
  MoxWrite(text, text_size, '52998224725');
  Result := 0;
end;

{ The MOX_VALUE_COUNT values a till passes: title, the PIN-pad switches, the
  busy indicator's integers, the status dialogs' timeout switch and the PIN
  pad's five texts; the rest unused. }
procedure TillValues(var values: array of TMoxValue; pinpad: Boolean; const title: RawByteString);
var
  i: Integer;
begin
  for i := 0 to High(values) do
    values[i] := MoxText('');
  values[MOX_VALUE_TITLE] := MoxText(title);
  if pinpad then
  begin
    values[MOX_VALUE_TEF] := MoxText('S');
    values[MOX_VALUE_PINPAD] := MoxText('T');
  end
  else
  begin
    values[MOX_VALUE_TEF] := MoxText('N');
    values[MOX_VALUE_PINPAD] := MoxText('F');
  end;
  values[MOX_VALUE_BUSY_VALUE1] := MoxInteger(0);
  values[MOX_VALUE_BUSY_VALUE2] := MoxInteger(0);
  values[MOX_VALUE_TIMED_STATUS_DIALOGS] := MoxInteger(0);
end;

function Capture(const what: string; var values: array of TMoxValue): Boolean;
var
  identifier: array[0..63] of AnsiChar;
  error: TMoxError;
begin
  Result := mox_cria_dados_ruvo(@values[0], Length(values), @identifier[0], SizeOf(identifier), @error) = MOX_OK;
  if Result then
    WriteLn(what, ': ', PAnsiChar(@identifier[0]))
  else
    WriteLn(what, ': error ', error.code, ' ', PAnsiChar(@error.class_name[0]), ': ', PAnsiChar(@error.message[0]));
  Flush(Output);
end;

var
  host: TMoxHost;
  values: array[0..MOX_VALUE_COUNT - 1] of TMoxValue;
  ok: Boolean;
begin
  WriteLn('module ', mox_version);
  if mox_version_number < MOX_UNIT_VERSION_NUMBER then
  begin
    WriteLn('the library is older than this till was built for');
    Halt(1);
  end;
  FillChar(host, SizeOf(host), 0);
  host.size := SizeOf(host);
  host.busy_on := BusyOn;
  host.busy_off := BusyOff;
  host.pinpad_read := PinpadRead;
  if mox_set_host(@host, nil) <> MOX_OK then
    Halt(1);
  { At start-up: the first customer waits no longer than the next. Without
    it the capture builds the form, and reports its own error. }
  mox_prepara_dados_ruvo(nil);

  TillValues(values, False, TITLE);
  ok := Capture('form', values);
  TillValues(values, True, TITLE);
  ok := Capture('pinpad', values) and ok;
  TillValues(values, False, BAD_TITLE);
  ok := not Capture('bad value', values) and ok;
  mox_shutdown(nil);
  if not ok then
    Halt(1);
end.
