/*
 * Keeps a process-wide map from class names to component factories.
 */
#include "vcl/ClassRegistry.h"

#include <map>
#include <string>

namespace {
std::map<std::string, TComponentFactory, std::less<>>& Registry() {
  // Built on first use, so static registration objects elsewhere can call in whatever their
  // initialization order.
  static std::map<std::string, TComponentFactory, std::less<>> registry;
  return registry;
}
}  // namespace

void RegisterComponentClass(std::string_view className, TComponentFactory factory) {
  // A repeated name replaces the earlier factory.
  Registry()[std::string(className)] = factory;
}

void UnregisterComponentClass(std::string_view className) {
  auto& r = Registry();
  if (auto it = r.find(className); it != r.end()) r.erase(it);
}

TComponentFactory FindComponentClass(std::string_view className) {
  const auto& r = Registry();
  auto it = r.find(className);
  return it == r.end() ? nullptr : it->second;
}
