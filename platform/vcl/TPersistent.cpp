/*
 * Claims no streamed property by default, so overriders handle only their own.
 */
#include "vcl/TPersistent.h"

bool TPersistent::ReadProperty(std::string_view, const dfm::DfmValue&) {
  return false;
}
