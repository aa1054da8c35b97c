#pragma once

// What the package exports of the form: the class a host reaches through
// Cli_Mox04526::frmDadosRuvo. The package's export list hides the rest.
#if defined(_WIN32)
#if defined(MOX_PACKAGE_BUILD)
#define FORM_API __declspec(dllexport)
#else
#define FORM_API __declspec(dllimport)
#endif
#else
#define FORM_API __attribute__((visibility("default")))
#endif
