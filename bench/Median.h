#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The middle value; the mean of the two middle ones for an even count.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
