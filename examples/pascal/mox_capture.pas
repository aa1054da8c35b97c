{ The capture module's C interface (c_api/mox_capture.h) for Free Pascal
  in Delphi mode (and Delphi): records laid out as C lays them out, cdecl
  callbacks, external declarations. Copy this unit into the till. }
unit mox_capture;

{$IFDEF FPC}
{$mode delphi}
{$packrecords c}
{$ELSE}
{$ALIGN 8}
{$MINENUMSIZE 4}
{$ENDIF}

interface

const
  MOX_LIBRARY = 'mox_capture';

  { The header this unit was written from. Pascal names are not case
    sensitive, so the header's MOX_VERSION_NUMBER would be the function
    mox_version_number: the number this unit was built for is
    MOX_UNIT_VERSION_NUMBER; compare mox_version_number with it. }
  MOX_VERSION_MAJOR = 6;
  MOX_VERSION_MINOR = 25;
  MOX_VERSION_PATCH = 11;
  MOX_VERSION_TWEAK = 0;
  MOX_UNIT_VERSION_NUMBER = (MOX_VERSION_MAJOR shl 24) or (MOX_VERSION_MINOR shl 16) or
                            (MOX_VERSION_PATCH shl 8) or MOX_VERSION_TWEAK;

  MOX_OK = 0;
  MOX_E_ARGUMENT = 1;
  MOX_E_RESULT_BUFFER = 2;
  MOX_E_TOO_FEW_VALUES = 3;
  MOX_E_CONVERSION = 4;
  MOX_E_THREAD = 5;
  MOX_E_BUSY = 6;
  MOX_E_NO_APPLICATION = 7;
  MOX_E_HOST = 8;
  MOX_E_MODULE = 9;
  MOX_E_FAILED = 10;
  MOX_E_PROCESS = 11;
  MOX_E_STOPPED = 12;

  MOX_EMPTY = 0;
  MOX_NULL = 1;
  MOX_INTEGER = 2;
  MOX_REAL = 3;
  MOX_BOOLEAN = 4;
  MOX_TEXT = 5;

  { Positions in the till's list. }
  MOX_VALUE_TITLE = 0;
  MOX_VALUE_TEF = 7;
  MOX_VALUE_BUSY_VALUE1 = 8;
  MOX_VALUE_BUSY_VALUE2 = 9;
  MOX_VALUE_TIMED_STATUS_DIALOGS = 10;
  MOX_VALUE_PINPAD = 11;
  MOX_VALUE_PINPAD_TEXT1 = 12;
  MOX_VALUE_PINPAD_TEXT2 = 13;
  MOX_VALUE_PINPAD_TEXT3 = 14;
  MOX_VALUE_PINPAD_TEXT4 = 15;
  MOX_VALUE_PINPAD_TEXT5 = 16;
  MOX_VALUE_COUNT = 17;
  MOX_VALUE_GROUPED_ENTRY = 17;  { optional: 'S' shows the entry grouped }
  MOX_VALUE_HIGH_CONTRAST = 18;  { optional, after 17: 'S' draws the form in high contrast }

  MOX_ERROR_CLASS_SIZE = 64;
  MOX_ERROR_MESSAGE_SIZE = 512;
  MOX_RESULT_MIN_SIZE = 17;

type
{$IFNDEF FPC}
  SizeUInt = NativeUInt;
{$ENDIF}
  TMoxValue = record
    kind: Int32;
    boolean: Int32;
    integer: Int64;
    real: Double;
    text: PAnsiChar; { UTF-8 }
  end;
  PMoxValue = ^TMoxValue;

  TMoxError = record
    code: Int32;
    class_name: array[0..MOX_ERROR_CLASS_SIZE - 1] of AnsiChar;
    message: array[0..MOX_ERROR_MESSAGE_SIZE - 1] of AnsiChar;
  end;
  PMoxError = ^TMoxError;

  { Each callback returns 0 when it did its work, anything else for an error
    whose text it may write into message (MoxFail). }
  TMoxCheck = function(context: Pointer; text: PAnsiChar; valid: PInt32; message: PAnsiChar;
    message_size: SizeUInt): Int32; cdecl;
  TMoxBusyOn = function(context: Pointer; text: PAnsiChar; value1, value2: Int32; message: PAnsiChar;
    message_size: SizeUInt): Int32; cdecl;
  TMoxBusyOff = function(context: Pointer; message: PAnsiChar; message_size: SizeUInt): Int32; cdecl;
  TMoxPinpadRead = function(context: Pointer; texts: PPAnsiChar; value: Int32; status: PInt32; text: PAnsiChar;
    text_size: SizeUInt; message: PAnsiChar; message_size: SizeUInt): Int32; cdecl;
  TMoxFiscalReports = function(context: Pointer; key: PWord; message: PAnsiChar;
    message_size: SizeUInt): Int32; cdecl;

  { size: SizeOf(TMoxHost). }
  TMoxHost = record
    size: UInt32;
    context: Pointer;
    cpf_ok: TMoxCheck;
    cnpj_ok: TMoxCheck;
    busy_on: TMoxBusyOn;
    busy_off: TMoxBusyOff;
    pinpad_read: TMoxPinpadRead;
    fiscal_reports: TMoxFiscalReports;
  end;
  PMoxHost = ^TMoxHost;

function mox_version: PAnsiChar; cdecl; external MOX_LIBRARY;
function mox_version_number: UInt32; cdecl; external MOX_LIBRARY;
function mox_error_name(code: Int32): PAnsiChar; cdecl; external MOX_LIBRARY;
{ Ends the running capture (MOX_E_STOPPED); any thread, a signal handler too. }
procedure mox_stop; cdecl; external MOX_LIBRARY;
procedure mox_stop_from_signal; cdecl; external MOX_LIBRARY;
function mox_set_host(host: PMoxHost; error: PMoxError): Int32; cdecl; external MOX_LIBRARY;
function mox_cria_dados_ruvo(values: PMoxValue; count: SizeUInt; result: PAnsiChar; result_size: SizeUInt;
  error: PMoxError): Int32; cdecl; external MOX_LIBRARY;
{ Builds the form at the till's start-up: the first capture then costs what a later one does. }
function mox_prepara_dados_ruvo(error: PMoxError): Int32; cdecl; external MOX_LIBRARY;
function mox_shutdown(error: PMoxError): Int32; cdecl; external MOX_LIBRARY;
{ The till's window: on Windows its HWND (Form.Handle), on X11 its window id. }
function mox_set_owner_window(window: UInt64; error: PMoxError): Int32; cdecl; external MOX_LIBRARY;

{ A text value; s must stay alive (and unchanged) while the value is used. }
function MoxText(const s: RawByteString): TMoxValue;
function MoxInteger(i: Int64): TMoxValue;
{ Writes s (UTF-8, cut to fit) and its NUL into a buffer of the module's. }
procedure MoxWrite(buffer: PAnsiChar; size: SizeUInt; const s: RawByteString);
{ A callback's failure: its message written, the error code returned. }
function MoxFail(message: PAnsiChar; size: SizeUInt; const s: RawByteString): Int32;

implementation

uses
  Math;

function MoxText(const s: RawByteString): TMoxValue;
begin
  FillChar(Result, SizeOf(Result), 0);
  Result.kind := MOX_TEXT;
  Result.text := PAnsiChar(s);
end;

function MoxInteger(i: Int64): TMoxValue;
begin
  FillChar(Result, SizeOf(Result), 0);
  Result.kind := MOX_INTEGER;
  Result.integer := i;
end;

procedure MoxWrite(buffer: PAnsiChar; size: SizeUInt; const s: RawByteString);
var
  n: SizeUInt;
begin
  n := Length(s);
  if n > size - 1 then
    n := size - 1;
  if n > 0 then
    Move(s[1], buffer^, n);
  buffer[n] := #0;
end;

function MoxFail(message: PAnsiChar; size: SizeUInt; const s: RawByteString): Int32;
begin
  MoxWrite(message, size, s);
  Result := 1;
end;

initialization
  { Free Pascal traps floating-point exceptions that C code leaves masked;
    Qt's drawing relies on them being masked, as every C program has them. }
  SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow, exPrecision]);
end.
