#pragma once

// The layer is shared by the host and every package: one class registry, one
// Application, one identity per type. Only what carries this mark is exported.
#define VCL_API __attribute__((visibility("default")))
