#pragma once

namespace validation {

// Why the form turns an entry down: one case for each dialog it shows. The
// form's table (form/EntryRejection.h) gives each its catalogue key and
// dialog kind.
enum class Rejection {
  None,              // accepted
  EmptyEntry,        // Enter with nothing typed (the host's EmptyString)
  InvalidCard,       // 16 characters that are no loyalty card number
  InvalidCpfOrCnpj,  // any other length, or no CPF or CNPJ
};

}  // namespace validation
