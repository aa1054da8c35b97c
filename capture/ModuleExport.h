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

// A type defined in full in a header (the refusals): one identity across
// libraries on ELF; on Windows every module has its own copy, which the C++
// run-time matches by name when a host catches it.
#if defined(_WIN32)
#define MOX_HEADER_TYPE
#else
#define MOX_HEADER_TYPE MOX_EXPORT
#endif
