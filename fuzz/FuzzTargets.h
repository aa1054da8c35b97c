#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets' bodies, shared by the libFuzzer programs (built with
// clang) and the replay test, which runs the seed corpus and every kept
// regression through them on the normal build. Each accepts any bytes: the
// layer's Exception for bad input is expected; a broken property raises
// PropertyViolation; anything else escaping is a fault of the code under test.
namespace fuzz {

// dfm::ReadBinary; for what parses, the writer's round trips, and the form
// reader building a form from it.
void DfmReader(const std::uint8_t* data, std::size_t size);
// dfm::ParseText; what parses converts to TPF0 and reads back to the same tree.
void DfmTextConverter(const std::uint8_t* data, std::size_t size);
// Variants of every kind built from the bytes; ToAnsiString, ToInt32 and
// comparison agree with each other and with a copy.
void VariantConversions(const std::uint8_t* data, std::size_t size);
// The card and CPF/CNPJ cores, numeric and lettered CNPJs included, against
// reference implementations.
void CheckCores(const std::uint8_t* data, std::size_t size);
// The capture form through the package's entry point: key events, taps and
// close requests on its window, captures one after another; the entry, the
// ways the form closes and what the host receives keep the form's rules.
void CaptureForm(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
