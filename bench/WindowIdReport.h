#pragma once

#include <QWindow>

#include <cstdio>
#include <memory>

#include "ExposeProbe.h"

namespace bench {

// Prints the X id of the first window exposed and painted, one line on
// standard output, for bench_keystroke_pixels to read.
inline std::unique_ptr<ExposeProbe> ReportWindowIdWhenPainted() {
  return std::make_unique<ExposeProbe>([told = false](QWindow* w) mutable {
    if (told) return;
    told = true;
    std::printf("%llu\n", static_cast<unsigned long long>(w->winId()));
    std::fflush(stdout);
  });
}

}  // namespace bench
