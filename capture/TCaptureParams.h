#pragma once

#include <array>
#include <cstdint>

#include "capture/HostValues.h"
#include "rtl/AnsiString.h"
#include "rtl/Variant.h"

namespace Cli_Mox04526 {

// The host's values as one call converted them, by their index in the table
// of capture/HostValues.h.
class TCaptureParams {
 public:
  // Converts the values of the host's list (address of the first, index of
  // the last) that the table reads, in the table's order; an optional value
  // only when the list reaches it, else it takes its default. A list shorter
  // than the required rows, or none, raises ECaptureTooFewValues before
  // anything is read; a value that does not convert raises the conversion's
  // error; a Flag row never raises. Values past the table are ignored.
  static TCaptureParams Read(const Variant* Params, int Params_High);

  // The converted value of a Text row; of an Integer row; of a Flag row.
  const AnsiString& Text(int index) const { return texts_[static_cast<std::size_t>(index)]; }
  int32_t Integer(int index) const { return integers_[static_cast<std::size_t>(index)]; }
  bool Flag(int index) const { return integers_[static_cast<std::size_t>(index)] != 0; }

  // The rule of a Flag row, the host's "S" first as in its other flags:
  // "S", "s" or "1" (as text), true, or an integer not 0 turn it on; any
  // other value, of any kind, leaves it off. It never raises, so a host
  // whose longer list means something else there still gets its capture.
  static bool ReadFlag(const Variant& value) noexcept;

  // Whether the capture takes the PIN-pad path: "tef" is exactly "S" and
  // "pinpad" exactly "T" (same length, case significant, no trimming).
  bool ChoosesPinpad() const;

  // Whether the form shows the entry grouped: the "groupedEntry" flag.
  bool GroupsEntry() const;

  // Whether the form and its dialogs take the high-contrast look: the
  // "highContrast" flag.
  bool HighContrast() const;

 private:
  TCaptureParams() = default;

  std::array<AnsiString, kHostValues.size()> texts_;
  std::array<int32_t, kHostValues.size()> integers_{};
};

}  // namespace Cli_Mox04526
