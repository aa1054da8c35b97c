#pragma once

// What _cmn exports to the packages that use it, so the module and the host
// see one symbol and one type.
#define CMN_API __attribute__((visibility("default")))
