#pragma once

#include <string_view>

#include <QObject>

#include "vcl/VclExport.h"

namespace dfm {
struct DfmValue;
}

// An object a form resource can fill. Plain properties go through Qt's
// meta-object system; values that need checking while read (pictures,
// string lists) go through ReadProperty, which may raise EReadError.
class VCL_API TPersistent : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Returns false when this object has no such streamed property.
  virtual bool ReadProperty(std::string_view name, const dfm::DfmValue& value);
};
