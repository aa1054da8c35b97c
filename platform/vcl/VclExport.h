#pragma once

// The layer is shared by the host and every package: one class registry, one
// Application, one identity per type. Only what carries this mark is exported.
#if defined(_WIN32)
#if defined(vcl_EXPORTS)
#define VCL_API __declspec(dllexport)
#else
#define VCL_API __declspec(dllimport)
#endif
#else
#define VCL_API __attribute__((visibility("default")))
#endif
