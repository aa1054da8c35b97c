#pragma once

#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"
#include "vcl/VclExport.h"

class QObject;
class QMetaMethod;

// Base of everything a form resource creates. A component is owned by
// another component, which destroys it; owned components are kept in
// creation order. Not a QObject itself: visual controls are QWidgets and
// non-visual components QObjects, and each reports the QObject that carries
// its published properties.
class VCL_API TComponent {
 public:
  explicit TComponent(TComponent* owner);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const AnsiString& Name() const { return name_; }
  void SetName(const AnsiString& name) { name_ = name; }
  int Tag() const { return tag_; }  // default 0
  void SetTag(int tag) { tag_ = tag; }
  TComponent* Owner() const { return owner_; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;  // Exception when out of range
  // Owned component by name, letters compared without regard to case; null if none.
  TComponent* FindComponent(const AnsiString& name) const;

  // Design-time position of a non-visual component, kept from the resource.
  int DesignLeft = 0;
  int DesignTop = 0;

  virtual QObject* PropertyObject() = 0;
  const char* ClassName();

  // Binds the event property `event` to `handler` of `target`. Returns false
  // when this component has no such event; raises EReadError when the
  // handler's parameters do not fit the event.
  virtual bool BindEvent(std::string_view event, QObject* target, const QMetaMethod& handler);
  // Runs once the whole resource is read, before the form's creation event.
  virtual void Loaded() {}
  // True while the form reader is still setting the component's properties;
  // cleared just before Loaded(). Work that depends on several properties
  // (a label's size from its caption and font) waits for Loaded() instead
  // of being redone at each one.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

 private:
  AnsiString name_;
  int tag_ = 0;
  TComponent* owner_ = nullptr;
  bool loading_ = false;
  std::vector<TComponent*> components_;
};

using TObject = TComponent;
