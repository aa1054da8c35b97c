#!/usr/bin/env bash
# The demo till's command line, scripted on the offscreen platform: what it
# prints on stdout and stderr and how it exits, one row per case.
set -u
till=$1
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
failures=0 passed=0

# run NAME EXPECTED_STATUS EXPECTED_STDOUT -- ARGS...; stderr lines checked after with `expect_stderr`.
run() {
  local name=$1 status=$2 stdout=$3
  shift 4
  current=$name
  timeout 60 "$till" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  grep -v '^QStandardPaths' "$work/err" >"$work/err.clean"
  if [ "$got" != "$status" ] || [ "$(cat "$work/out")" != "$stdout" ]; then
    echo "FAIL $name: status $got (want $status), stdout [$(cat "$work/out")] (want [$stdout])"
    sed 's/^/  stderr: /' "$work/err.clean"
    failures=$((failures + 1))
  else
    passed=$((passed + 1))
  fi
}

# The stderr of the last run, exactly, line by line.
expect_stderr() {
  local want
  want=$(printf '%s\n' "$@")
  if [ "$(cat "$work/err.clean")" != "$want" ]; then
    echo "FAIL $current: stderr differs"
    diff <(echo "$want") "$work/err.clean" | sed 's/^/  /'
    failures=$((failures + 1))
  fi
}

run "card number confirmed" 0 "6298970123456784" -- --keys '6298970123456784{Enter}'
expect_stderr

run "rejected then left with Esc" 0 "" -- --keys '123{Enter}{Esc}'
expect_stderr "dialog: Número de CPF/CNPJ inválido."

run "empty Enter, then a number" 0 "6298971000000000" -- --keys '{Enter}6298971000000000{Enter}'
expect_stderr "dialog: Código de identificação do cliente deve ser informado."

run "taps on the on-screen keys" 0 "52998224725" -- \
  --keys '{tap:sbt5}{tap:sbt2}{tap:sbt9}{tap:sbt9}{tap:sbt8}{tap:sbt2}{tap:sbt2}{tap:sbt4}{tap:sbt7}{tap:sbt2}{tap:sbt5}{tap:sbt5}{tap:sbtBackSpace}{tap:sbtEnter}'
expect_stderr

run "a CNPJ with letters typed in lower case" 0 "12ABC34501DE35" -- --keys '12abc34501de35{Enter}'
expect_stderr

run "a CNPJ with letters and a wrong check digit" 0 "" -- --keys '12ABC34501DE36{Enter}{Esc}'
expect_stderr "dialog: Número de CPF/CNPJ inválido."

run "grouped on request, returned as typed" 0 "12ABC34501DE35" -- --grouped --keys '12abc34501de35{Enter}'
expect_stderr

run "high contrast on request, with the entry grouped" 0 "52998224725" -- --high-contrast --grouped \
  --keys '52998224725{Enter}'
expect_stderr

run "letter keys tapped in either case" 0 "AA345678000114" -- \
  --keys '{tap:sbta}{tap:sbtShift}{tap:sbta}345678000114{Enter}'
expect_stderr

run "F1 asks for the fiscal reports" 0 "" -- --keys '12{F1}{Esc}'
expect_stderr "fiscal reports"

run "PIN pad delivers" 0 "52998224725" -- --tef --answer yes --pinpad '0:52998224725' \
  --param 8=i:3 --param 9=i:4 --param 12=host --param 16=porta
expect_stderr "dialog: Deseja informar o CPF/CNPJ no PinPad?" \
  "busy on:         Aguardando digitação do CPF/CNPJ no PinPad...|3|4" "pinpad: host||||porta|0" \
  "pinpad returned: 0|52998224725" "busy off"

run "PIN pad fails, the form takes over" 0 "11222333000181" -- --tef --answer yes --pinpad 8 \
  --keys '11222333000181{Enter}'
expect_stderr "dialog: Deseja informar o CPF/CNPJ no PinPad?" \
  "busy on:         Aguardando digitação do CPF/CNPJ no PinPad...|0|0" "pinpad: |||||0" "pinpad returned: 8|" \
  "busy off" "dialog: O TEF não está habilitado neste caixa." "form takes over"

run "question answered no" 0 "" -- --tef --answer no --keys '{Esc}'
expect_stderr "dialog: Deseja informar o CPF/CNPJ no PinPad?"

run "error inside the PIN pad reaches the host" 1 "" -- --tef --answer yes --pinpad-error 'PinPad desconectado'
expect_stderr "dialog: Deseja informar o CPF/CNPJ no PinPad?" \
  "busy on:         Aguardando digitação do CPF/CNPJ no PinPad...|0|0" "pinpad: |||||0" "busy off" \
  "error: Exception: PinPad desconectado"

run "a status that is not a whole number, the form takes over" 0 "" -- --tef --answer yes \
  --pinpad d:2.5:52998224725 --keys '{Esc}'
expect_stderr "dialog: Deseja informar o CPF/CNPJ no PinPad?" \
  "busy on:         Aguardando digitação do CPF/CNPJ no PinPad...|0|0" "pinpad: |||||0" \
  "pinpad returned: d:2.5|52998224725" "busy off" "form takes over"

run "text that reads as a kind, written with s:" 0 "" -- --param 0=s:null --keys '{Esc}'
expect_stderr

run "a value that does not convert" 1 "" -- --param 8=abc --keys '{Esc}'
grep -q '^error: EVariantTypeCastError: ' "$work/err.clean" || { echo "FAIL $current: no conversion error"; failures=$((failures + 1)); }

run "a short list" 1 "" -- --params 16
grep -q '^error: Exception: A lista de parâmetros deve ter pelo menos 17 valores' "$work/err.clean" ||
  { echo "FAIL $current: no short-list error"; failures=$((failures + 1)); }

run "a pause in the script, the form left up" 0 "52998224725" -- --keys '529982{wait:300}24725{Enter}'
expect_stderr

run "three captures in one process" 0 "$(printf '52998224725\n52998224725\n52998224725')" -- \
  --repeat 3 --keys '52998224725{Enter}'
expect_stderr

run "screenshot of the form" 0 "" -- --caps-lock on --screenshot "$work/form.png" --keys '{Esc}'
[ "$(head -c 8 "$work/form.png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] ||
  { echo "FAIL $current: no PNG written"; failures=$((failures + 1)); }

# A session with no runtime folder (a root shell, a service): the till makes
# its own, so Qt says nothing, and removes it at exit.
current="no runtime folder" got=0
mkdir "$work/tmp"
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" timeout 60 "$till" --keys '52998224725{Enter}' >"$work/out" 2>"$work/err" || got=$?
if [ "$got" != 0 ] || [ "$(cat "$work/out")" != 52998224725 ] || [ -s "$work/err" ] || [ -n "$(ls -A "$work/tmp")" ]; then
  echo "FAIL $current: status $got, stdout [$(cat "$work/out")], stderr [$(cat "$work/err")], left: $(ls -A "$work/tmp")"
  failures=$((failures + 1))
else
  passed=$((passed + 1))
fi

run "an unknown option" 2 "" -- --frobnicate
grep -q 'till --help' "$work/err.clean" || { echo "FAIL $current: no pointer to --help"; failures=$((failures + 1)); }

# --help and -h print the usage on stdout, every option of README.md's synopsis in it, and run nothing.
for help in --help -h; do
  current=$help got=0
  timeout 60 "$till" "$help" >"$work/out" 2>"$work/err" || got=$?
  if [ "$got" != 0 ] || ! head -1 "$work/out" | grep -q '^usage: till '; then
    echo "FAIL $current: status $got, stdout [$(head -1 "$work/out")]"
    failures=$((failures + 1))
  else
    for option in --package --params --param --tef --keys --answer --caps-lock --repeat --screenshot --pinpad --pinpad-error; do
      grep -q -- "^  $option " "$work/out" || { echo "FAIL $current: $option not described"; failures=$((failures + 1)); }
    done
    passed=$((passed + 1))
  fi
done
run "an unknown key in the script" 2 "" -- --keys '{Banana}'
for bad in '{wait:}' '{wait:0}' '{wait:-5}' '{wait:1.5}' '{wait:600001}'; do
  run "refused pause: $bad" 2 "" -- --keys "$bad{Esc}"
  expect_stderr "till: $bad in --keys: a pause from 1 to 600000 ms"
done
for bad in '--param 0=☃' '--param 8=i:x' '--pinpad i:x' '--pinpad 0:☃' '--pinpad-error ☃'; do
  # shellcheck disable=SC2086 # each row is an option and its value
  run "refused: $bad" 2 "" -- $bad --keys '{Esc}'
  grep -q '^till: --' "$work/err.clean" || { echo "FAIL $current: no usage error"; failures=$((failures + 1)); }
done

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
