#pragma once

#include <string_view>

namespace bench {

// The host's CPF and CNPJ tests behind the core's callback type, built the
// way the form builds them: the text copied into the host's AnsiString.
bool HostCpfOk(std::string_view text);
bool HostCnpjOk(std::string_view text);

}  // namespace bench
