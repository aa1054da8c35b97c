#pragma once

#include <string_view>

#include "vcl/VclExport.h"

class TComponent;

using TComponentFactory = TComponent* (*)(TComponent* owner);

// One registry for the whole process: the host and every package register
// the component classes their form resources name.
VCL_API void RegisterComponentClass(std::string_view className, TComponentFactory factory);
VCL_API void UnregisterComponentClass(std::string_view className);
// Null when no class of that name is registered.
VCL_API TComponentFactory FindComponentClass(std::string_view className);

// Registers T under its meta-object class name for the life of this object;
// a library keeps one at namespace scope per class it provides.
template <typename T>
class TComponentClassRegistration {
 public:
  TComponentClassRegistration() {
    RegisterComponentClass(T::staticMetaObject.className(),
                           [](TComponent* owner) -> TComponent* { return new T(owner); });
  }
  ~TComponentClassRegistration() { UnregisterComponentClass(T::staticMetaObject.className()); }
};
