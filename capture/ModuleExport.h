#pragma once

// What the package exports of the entry point; its export list
// (Pkg_Mox04526.map) hides the rest.
#if defined(_WIN32)
#if defined(MOX_PACKAGE_BUILD)
#define MOX_EXPORT __declspec(dllexport)
#else
#define MOX_EXPORT __declspec(dllimport)
#endif
#else
#define MOX_EXPORT __attribute__((visibility("default")))
#endif
