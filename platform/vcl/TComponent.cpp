/*
 * Implements the ownership tree: a component enters its owner's list on construction and leaves it
 * on destruction. Lookups by index or name cover direct children only.
 */
#include "vcl/TComponent.h"

#include <algorithm>
#include <string>

#include <QMetaObject>
#include <QObject>

#include "rtl/SysUtils.h"

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

// The loop ends because each child's destructor removes it from this list. A component deleted on
// its own leaves its owner's list the same way, so it is not deleted twice.
TComponent::~TComponent() {
  // Newest first, as the owner made them; each leaves the list itself.
  while (!components_.empty()) delete components_.back();
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw Exception(AnsiString::FromUtf8("Índice de componente fora dos limites (" + std::to_string(index) + ")"));
  return components_[static_cast<size_t>(index)];
}

// Only A to Z are folded; accented letters must match byte for byte.
static bool SameTextAscii(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  // Without this check an empty name would match the first unnamed component.
  if (name.IsEmpty()) return nullptr;
  for (TComponent* c : components_)
    if (SameTextAscii(c->Name().bytes(), name.bytes())) return c;
  return nullptr;
}

const char* TComponent::ClassName() {
  // The meta-object call is virtual, so this names the most derived class declared with Q_OBJECT.
  return PropertyObject()->metaObject()->className();
}

bool TComponent::BindEvent(std::string_view, QObject*, const QMetaMethod&) {
  return false;
}
