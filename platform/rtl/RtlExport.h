#pragma once

// The library is built with hidden visibility; everything the host or a package
// uses is marked with RTL_API so that host, package and layer share one symbol and
// one type identity (exception types above all: a host catches them by type).
#if defined(_WIN32)
#if defined(rtl_EXPORTS)
#define RTL_API __declspec(dllexport)
#else
#define RTL_API __declspec(dllimport)
#endif
#else
#define RTL_API __attribute__((visibility("default")))
#endif
