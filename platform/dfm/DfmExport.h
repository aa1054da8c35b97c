#pragma once

// The library is built with hidden visibility; what the component layer, the
// converter and the tests use is marked DFM_API.
#define DFM_API __attribute__((visibility("default")))
