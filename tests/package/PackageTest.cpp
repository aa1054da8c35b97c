// The package as a host finds it on disk: what it exports, which host
// libraries it needs in which order, and the resources a host can read.
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "vcl/Resources.h"

namespace {
// The function-local static runs dlopen on the first call only, so the tests in a process share
// one handle, and it is not closed here. A failed load is remembered as null and not tried again,
// which is why the tests that need the handle assert it first and print dlerror().
void* Package() {
  static void* handle = dlopen(MOX_PACKAGE_PATH, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

// A resource that is not found comes back as an empty string, so the caller's comparison fails
// instead of dereferencing an empty result.
std::string Resource(const char* type, const char* name) {
  auto data = FindResource(ModuleAddress(Package()), type, name);
  return data ? std::string(reinterpret_cast<const char*>(data->data()), data->size()) : std::string();
}

TEST(Package, ExportsExactlyTheEntryPointTheFormVariableAndTheFormClass) {
  const std::string command = std::string("nm -D --defined-only --demangle ") + MOX_PACKAGE_PATH;
  FILE* nm = popen(command.c_str(), "r");
  ASSERT_NE(nm, nullptr);
  std::set<std::string> names;
  char line[4096];
  while (fgets(line, sizeof line, nm)) {
    std::string s(line);
    s.erase(s.find_last_not_of('\n') + 1);
    const auto space = s.find(' ', s.find(' ') + 1);  // "ADDRESS TYPE NAME@@VERSION"
    std::string name = s.substr(space + 1);
    if (name == "PKG_MOX04526_6") continue;  // the version node itself
    const auto at = name.find("@@");
    EXPECT_EQ(at == std::string::npos ? "" : name.substr(at), "@@PKG_MOX04526_6") << name;
    names.insert(name.substr(0, at));
  }
  pclose(nm);
  EXPECT_TRUE(names.count("CriaDadosRuvo"));
  EXPECT_TRUE(names.count("Cli_Mox04526::CriaDadosRuvo(Variant const*, int, AnsiString&)"));
  EXPECT_TRUE(names.count("PreparaDadosRuvo"));
  EXPECT_TRUE(names.count("Cli_Mox04526::PreparaDadosRuvo()"));
  EXPECT_TRUE(names.count("PararCaptura"));
  EXPECT_TRUE(names.count("Cli_Mox04526::PararCaptura()"));
  EXPECT_TRUE(names.count("Cli_Mox04526::frmDadosRuvo"));
  EXPECT_TRUE(names.count("typeinfo for TfrmDadosRuvo"));
  EXPECT_TRUE(names.count("TfrmDadosRuvo::InicializaForm(Variant const*, int)"));
  for (const std::string& n : names) {
    const bool allowed = n == "CriaDadosRuvo" || n == "PreparaDadosRuvo" || n == "PararCaptura" ||
                         n.rfind("Cli_Mox04526::", 0) == 0 ||
                         n.find("TfrmDadosRuvo") != std::string::npos;
    EXPECT_TRUE(allowed) << "exported: " << n;
  }
}

TEST(Package, NeedsTheHostLibrariesInTheOrderItRequiresThem) {
  ASSERT_NE(Package(), nullptr) << dlerror();
  link_map* map = nullptr;
  ASSERT_EQ(dlinfo(Package(), RTLD_DI_LINKMAP, &map), 0);
  const char* strtab = nullptr;
  // The string table has to be found in a pass of its own, since DT_NEEDED values are offsets into
  // it and the entries come in no promised order. The pointer is used without adding the load
  // address, which relies on the loader having relocated this entry in place.
  for (const ElfW(Dyn)* d = map->l_ld; d->d_tag != DT_NULL; ++d)
    if (d->d_tag == DT_STRTAB) strtab = reinterpret_cast<const char*>(d->d_un.d_ptr);
  ASSERT_NE(strtab, nullptr);
  std::vector<std::string> host;
  for (const ElfW(Dyn)* d = map->l_ld; d->d_tag != DT_NULL; ++d)
    if (d->d_tag == DT_NEEDED) {
      const std::string lib = strtab + d->d_un.d_val;
      if (lib.find("Pkg_Sul") != std::string::npos || lib.find("_cmn") != std::string::npos) host.push_back(lib);
    }
  // Comparing vectors makes order and duplicates count; libraries outside the two name patterns
  // were filtered out above.
  EXPECT_EQ(host, (std::vector<std::string>{"libPkg_Sul00071.so", "lib_cmn.so", "libPkg_Sul00072.so"}));
}

TEST(Package, CarriesItsFormPackageInformationVersionAndAnimation) {
  ASSERT_NE(Package(), nullptr) << dlerror();
  EXPECT_EQ(Resource("RCDATA", "TFRMDADOSRUVO").substr(0, 4), "TPF0");
  EXPECT_EQ(Resource("RCDATA", "PACKAGEINFO"),
            "Requires=Pkg_Sul00071,_cmn,Pkg_Sul00072\nContains=Pkg_Mox04526,Cli_Mox04526,SysInit\n");
  const std::string version = Resource("VERSION", "VERSIONINFO");
  EXPECT_NE(version.find("FileVersion=6.25.11.0\n"), std::string::npos);
  EXPECT_NE(version.find("Language=0416\n"), std::string::npos) << "Portuguese (Brazil)";
  const std::string avi = Resource("AVI", "SHOWAVI");
  ASSERT_GE(avi.size(), 64u);
  EXPECT_EQ(avi.substr(0, 4), "RIFF");
  EXPECT_EQ(avi.substr(8, 4), "AVI ");
  const size_t avih = avi.find("avih");
  ASSERT_NE(avih, std::string::npos);
  // Copies the bytes because the offset need not be aligned. The value is read in the machine's
  // own byte order, so it matches RIFF's little-endian fields on little-endian hosts.
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, avi.data() + at, 4);
    return v;
  };
  // Adding 8 steps over the chunk's id and size field to its payload, where offset 0 holds the
  // frame time, 16 the frame count, and 32 and 36 the width and height.
  EXPECT_EQ(u32(avih + 8), 83333u) << "microseconds per frame";
  EXPECT_EQ(u32(avih + 8 + 16), 31u) << "frames";
  EXPECT_EQ(u32(avih + 8 + 32), 145u);
  EXPECT_EQ(u32(avih + 8 + 36), 5u);
}
TEST(Package, ItsResourcesAreListedByTheTool) {
  const std::string command = std::string(MOX_RESLIST_PATH) + " " + MOX_PACKAGE_PATH;
  FILE* tool = popen(command.c_str(), "r");
  ASSERT_NE(tool, nullptr);
  std::set<std::string> listed;
  char line[512];
  while (fgets(line, sizeof line, tool)) {
    std::string s(line);
    // Cutting at the last tab keeps the one between type and name.
    listed.insert(s.substr(0, s.rfind('\t')));  // TYPE<TAB>NAME, without the size
  }
  EXPECT_EQ(pclose(tool), 0);
  EXPECT_EQ(listed, (std::set<std::string>{"RCDATA\tTFRMDADOSRUVO", "RCDATA\tPACKAGEINFO", "VERSION\tVERSIONINFO",
                                           "AVI\tSHOWAVI"}));
}
}  // namespace
