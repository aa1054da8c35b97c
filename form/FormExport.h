#pragma once

// What the package exports of the form: the class a host reaches through
// Cli_Mox04526::frmDadosRuvo. The package's export list hides the rest.
#define FORM_API __attribute__((visibility("default")))
