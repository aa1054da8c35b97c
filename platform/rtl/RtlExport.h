#pragma once

// The library is built with hidden visibility; everything the host or a package
// uses is marked with RTL_API so that host, package and layer share one symbol and
// one type identity (exception types above all: a host catches them by type).
#define RTL_API __attribute__((visibility("default")))
