// Writes the package's SHOWAVI animation to the file named on the command line.

#include "ShowAvi.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_showavi OUTPUT.avi\n");
    return 2;
  }
  const std::filesystem::path target(argv[1]);
  const std::filesystem::path partial(target.string() + ".part");
  try {
    const std::vector<std::uint8_t> data = ShowAvi::file();
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
      out.close();
      if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    // Renamed only when complete, so the build never sees half a file.
    std::filesystem::rename(partial, target);
    return 0;
  } catch (const std::exception& e) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    std::fprintf(stderr, "make_showavi: %s\n", e.what());
    return 1;
  }
}
