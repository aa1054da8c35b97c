#pragma once
// What the process packages export: their procedure variables carry this
// mark, so the module and the host share one variable. Each process package
// includes only its own header, so one mark serves both. SUL_TYPE marks the
// variables' class template: one type identity on ELF, nothing to export on
// Windows (a template is instantiated where it is used).
#if defined(_WIN32)
#if defined(Pkg_Sul00071_EXPORTS) || defined(Pkg_Sul00072_EXPORTS)
#define SUL_API __declspec(dllexport)
#else
#define SUL_API __declspec(dllimport)
#endif
#define SUL_TYPE
#else
#define SUL_API __attribute__((visibility("default")))
#define SUL_TYPE SUL_API
#endif
