#pragma once

// What _cmn exports to the packages that use it, so the module and the host
// see one symbol and one type.
#if defined(_WIN32)
#if defined(_cmn_EXPORTS)
#define CMN_API __declspec(dllexport)
#else
#define CMN_API __declspec(dllimport)
#endif
#else
#define CMN_API __attribute__((visibility("default")))
#endif
