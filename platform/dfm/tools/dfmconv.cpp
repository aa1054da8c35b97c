// dfmconv: converts a form resource between its text source and its binary
// "TPF0" stream. The build runs "to-binary" to make the stream a package embeds.
//
//   dfmconv to-binary IN.dfm OUT.bin
//   dfmconv to-text IN.bin OUT.dfm
//
// On any error: "dfmconv: MESSAGE" on stderr, exit status 1, and OUT untouched
// (the result is written to a temporary file beside it and renamed into place).

#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmText.h"
#include "rtl/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <filesystem>
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure(path + ": não foi possível abrir: " + std::strerror(errno));
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Failure(path + ": erro de leitura");
  return data;
}

void WriteFileAtomically(const std::string& path, std::string_view data) {
  const std::string temporary = path + ".tmp." + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw Failure(temporary + ": não foi possível criar: " + std::strerror(errno));
    out.write(data.data(), std::streamsize(data.size()));
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      throw Failure(temporary + ": erro de gravação");
    }
  }
#ifdef _WIN32
  // Windows' rename refuses an existing target; this one replaces it.
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    throw Failure(path + ": não foi possível gravar: " + error.message());
  }
#else
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::remove(temporary.c_str());
    throw Failure(path + ": não foi possível gravar: " + std::strerror(error));
  }
#endif
}

int Run(const std::vector<std::string>& args) {
  if (args.size() != 3 || (args[0] != "to-binary" && args[0] != "to-text"))
    throw Failure("uso: dfmconv to-binary IN.dfm OUT.bin | dfmconv to-text IN.bin OUT.dfm");
  const std::string& input = args[1];
  const std::string& output = args[2];
  const std::string data = ReadFile(input);
  std::string result;
  try {
    if (args[0] == "to-binary") {
      const std::vector<uint8_t> stream = dfm::WriteBinary(dfm::ParseText(data));
      result.assign(stream.begin(), stream.end());
    } else {
      const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
      result = dfm::WriteText(dfm::ReadBinary({bytes, data.size()}));
    }
  } catch (const Exception& e) {
    throw Failure(input + ": " + e.what());
  }
  WriteFileAtomically(output, result);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "dfmconv: " << e.what() << '\n';
    return 1;
  }
}
