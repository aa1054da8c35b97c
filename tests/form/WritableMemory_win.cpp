// Whether `needle` is anywhere in the memory this process may write, as
// bytes or as UTF-16 (FormCardSwipeTest.cpp): Windows' twin of the search
// through /proc/self/mem, region by region with VirtualQuery; a region that
// cannot be read is skipped.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

bool WritableMemoryHolds(std::string_view needle) {
  std::vector<char> chunk;
  MEMORY_BASIC_INFORMATION region{};
  const char* address = nullptr;
  bool found = false;
  while (!found && VirtualQuery(address, &region, sizeof region) == sizeof region) {
    address = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    const DWORD writable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    if (region.State != MEM_COMMIT || !(region.Protect & writable) || (region.Protect & PAGE_GUARD) ||
        region.RegionSize > (SIZE_T{1} << 30))
      continue;
    chunk.resize(region.RegionSize);
    SIZE_T n = 0;
    if (!ReadProcessMemory(GetCurrentProcess(), region.BaseAddress, chunk.data(), chunk.size(), &n) || n == 0) continue;
    // The chunk read into is writable memory too: search only the copy.
    // The UTF-16 form is made after the read and wiped before the next one,
    // so no region holds it when read.
    const std::string_view bytes(chunk.data(), n);
    std::string utf16;
    for (char c : needle) utf16 += std::string{c, '\0'};
    found = bytes.find(needle) != std::string_view::npos || bytes.find(utf16) != std::string_view::npos;
    std::fill(utf16.begin(), utf16.end(), 0);
  }
  return found;
}
