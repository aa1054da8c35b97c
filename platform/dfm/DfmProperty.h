#pragma once

#include "dfm/DfmValue.h"

#include <string>

namespace dfm {

// A stored property. Nested properties keep their dotted name ("Font.Name").
struct DfmProperty {
  std::string name;
  DfmValue value;

  friend bool operator==(const DfmProperty&, const DfmProperty&) = default;
};

}  // namespace dfm
