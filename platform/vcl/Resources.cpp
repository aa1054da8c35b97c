/*
 * Keeps one process-wide list of resource tables, each tagged with the base address of the module
 * that holds it. A lookup turns the caller's address into a base the same way and searches the
 * tables that share it. One mutex guards the list, as modules may load or unload while another
 * thread looks something up.
 */
#include "vcl/Resources.h"

#ifndef _WIN32
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <mutex>

namespace {
struct ModuleTable {
  const void* base;
  const TResourceEntry* entries;
  std::size_t count;
};

// Built on first call, so a module registering during static initialization finds the list ready
// whatever the order of initializers.
std::vector<ModuleTable>& Tables() {
  static std::vector<ModuleTable> tables;
  return tables;
}

std::mutex& TablesMutex() {
  static std::mutex m;
  return m;
}

#ifndef _WIN32
const void* ModuleBase(const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) != 0) return info.dli_fbase;
  return nullptr;
}
#endif
}  // namespace

#ifdef _WIN32
// Resources_win.cpp
const void* ModuleBase(const void* address);
#endif

void RegisterModuleResources(const TResourceEntry* entries, std::size_t count) {
  std::lock_guard lock(TablesMutex());
  // The entries array's own address identifies the module, and the array is not copied, so it must
  // stay in place until it is unregistered.
  Tables().push_back({ModuleBase(entries), entries, count});
}

void UnregisterModuleResources(const TResourceEntry* entries) {
  std::lock_guard lock(TablesMutex());
  auto& t = Tables();
  t.erase(std::remove_if(t.begin(), t.end(), [&](const ModuleTable& m) { return m.entries == entries; }), t.end());
}

std::optional<std::span<const std::uint8_t>> FindResource(const void* addressInModule, std::string_view type,
                                                          std::string_view name) {
  const void* base = ModuleBase(addressInModule);
  // Without this, an address in no module would match tables whose own base came out null.
  if (!base) return std::nullopt;
  std::lock_guard lock(TablesMutex());
  for (const ModuleTable& m : Tables()) {
    if (m.base != base) continue;
    for (std::size_t i = 0; i < m.count; ++i)
      if (type == m.entries[i].type && name == m.entries[i].name)
        return std::span<const std::uint8_t>(m.entries[i].data, m.entries[i].size);
  }
  return std::nullopt;
}

// Unlike the span from FindResource, which points into the registered data, the strings returned
// here are copies and outlive the module.
std::vector<TResourceInfo> ListResources(const void* addressInModule) {
  std::vector<TResourceInfo> out;
  const void* base = ModuleBase(addressInModule);
  if (!base) return out;
  std::lock_guard lock(TablesMutex());
  for (const ModuleTable& m : Tables())
    if (m.base == base)
      for (std::size_t i = 0; i < m.count; ++i)
        out.push_back({m.entries[i].type, m.entries[i].name, m.entries[i].size});
  return out;
}

#ifndef _WIN32
const void* ModuleAddress(void* dlopenHandle) {
  link_map* map = nullptr;
  if (!dlopenHandle || dlinfo(dlopenHandle, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  return map->l_ld;  // the module's dynamic section lies inside it
}
#endif
