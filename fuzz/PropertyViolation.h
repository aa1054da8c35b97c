#pragma once

#include <stdexcept>
#include <string>

namespace fuzz {

// A property a fuzz target checks did not hold for the input.
class PropertyViolation : public std::logic_error {
 public:
  explicit PropertyViolation(const std::string& what) : std::logic_error(what) {}
};

// Raises PropertyViolation with `what` unless `holds`.
inline void Require(bool holds, const std::string& what) {
  if (!holds) throw PropertyViolation(what);
}

}  // namespace fuzz
