#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/VclExport.h"

// Resources embedded in a library or program at build time (see
// add_embedded_resources in cmake/EmbeddedResources.cmake). Each module registers its
// table when it is loaded and withdraws it when unloaded; lookups name a
// module by any address inside it.
struct TResourceEntry {
  const char* type;
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

struct TResourceInfo {
  std::string type;
  std::string name;
  std::size_t size;
};

VCL_API void RegisterModuleResources(const TResourceEntry* entries, std::size_t count);
VCL_API void UnregisterModuleResources(const TResourceEntry* entries);

// The resource of that type and name in the module holding `addressInModule`.
VCL_API std::optional<std::span<const std::uint8_t>> FindResource(const void* addressInModule, std::string_view type,
                                                                  std::string_view name);
VCL_API std::vector<TResourceInfo> ListResources(const void* addressInModule);
// An address inside the shared library opened as `dlopenHandle`.
VCL_API const void* ModuleAddress(void* dlopenHandle);
