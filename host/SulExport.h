#pragma once

// What the process packages export: their procedure variables carry this
// mark, so the module and the host share one variable.
#define SUL_API __attribute__((visibility("default")))
