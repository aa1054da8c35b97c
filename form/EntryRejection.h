#pragma once

class TfrmDadosRuvo;

// Turns the entry down: one dialog with the catalogue text for `key` and the
// form's title, then the silent abort, so the form stays open as it was.
// Enter on an empty entry and both checks reject alike.
[[noreturn]] void RejeitaEntrada(TfrmDadosRuvo& form, const char* key);
