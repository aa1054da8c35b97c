#pragma once

// The stand-in _cmn library is built with hidden visibility; what the module
// and the host use carries this mark, so both see one symbol and one type.
#define CMN_API __attribute__((visibility("default")))
