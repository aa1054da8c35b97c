#pragma once

#include <vector>

#include "rtl/AnsiString.h"
#include "vcl/TPersistent.h"

// An ordered list of 8-bit texts, streamed as Strings = ( ... ).
class VCL_API TStrings : public TPersistent {
  Q_OBJECT
 public:
  using TPersistent::TPersistent;
  bool ReadProperty(std::string_view name, const dfm::DfmValue& value) override;

  int Count() const { return static_cast<int>(items_.size()); }
  const AnsiString& operator[](int index) const;  // EStringListError out of range
  void Add(const AnsiString& s) { items_.push_back(s); }
  const std::vector<AnsiString>& Items() const { return items_; }

 private:
  std::vector<AnsiString> items_;
};
