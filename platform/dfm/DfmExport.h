#pragma once

// The library is built with hidden visibility; what the component layer, the
// converter and the tests use is marked DFM_API.
#if defined(_WIN32)
#if defined(dfm_EXPORTS)
#define DFM_API __declspec(dllexport)
#else
#define DFM_API __declspec(dllimport)
#endif
#else
#define DFM_API __attribute__((visibility("default")))
#endif
