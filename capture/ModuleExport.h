#pragma once

// What the package exports of the entry point; its export list
// (Pkg_Mox04526.map) hides the rest.
#define MOX_EXPORT __attribute__((visibility("default")))
