/*
 * Fills the list from a form's Strings value and gives range-checked access to it. An unknown
 * property name returns false, while a malformed value throws.
 */
#include "vcl/TStrings.h"

#include <string>

#include "dfm/DfmValue.h"
#include "rtl/SysUtils.h"

bool TStrings::ReadProperty(std::string_view name, const dfm::DfmValue& value) {
  if (name != "Strings") return false;
  if (value.type != dfm::ValueType::List)
    throw EReadError(AnsiString::FromUtf8("Strings deve ser uma lista de textos"));
  // Built aside and moved in last, so a bad item leaves the old texts in place.
  std::vector<AnsiString> items;
  items.reserve(value.list.size());
  for (const auto& item : value.list) {
    if (!item.IsString()) throw EReadError(AnsiString::FromUtf8("Strings deve conter apenas textos"));
    items.push_back(item.AsAnsiString());
  }
  items_ = std::move(items);
  return true;
}

const AnsiString& TStrings::operator[](int index) const {
  if (index < 0 || index >= Count())
    throw Exception(AnsiString::FromUtf8("Índice de lista fora dos limites (" + std::to_string(index) + ")"));
  return items_[static_cast<size_t>(index)];
}
