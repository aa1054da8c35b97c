#pragma once

// The few calls of <dlfcn.h> the tests make, on Windows' loader
// (WindowsLibrary.cpp), so a test loads the package as a till there does.
// Kept apart from <windows.h>, whose macros meet the layer's names.
#define RTLD_NOW 2
#define RTLD_LOCAL 0
#define RTLD_DEFAULT nullptr

void* dlopen(const char* path, int flags);
// With RTLD_DEFAULT: the symbol in any module of the process.
void* dlsym(void* library, const char* name);
int dlclose(void* library);
const char* dlerror();
