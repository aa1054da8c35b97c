#pragma once

#include "dfm/DfmValue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dfm {

struct DfmProperty;

// One item of a collection value: an optional order value (32-bit), then its properties.
struct DfmCollectionItem {
  std::optional<int32_t> order;
  std::vector<DfmProperty> properties;

  friend bool operator==(const DfmCollectionItem&, const DfmCollectionItem&) = default;
};

}  // namespace dfm
