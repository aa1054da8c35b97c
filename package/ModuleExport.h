#pragma once

// What the package exports; its export list (Pkg_Mox04526.map) hides the rest.
#define MOX_EXPORT __attribute__((visibility("default")))
