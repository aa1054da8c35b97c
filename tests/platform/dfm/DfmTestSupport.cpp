/*
 * Gives the form tests their raw material: hand-written streams, files from disk, a one-property
 * object and deeply nested forms, the last both as a tree and as text. ValueBytes cuts a value out
 * of a written stream at a fixed offset, so it relies on the names that WithProperty chooses. The
 * PrintTo functions at the end turn objects and values into text for failed assertions.
 */
#include "DfmTestSupport.h"

#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmText.h"
#include "rtl/Exception.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

namespace dfmtest {

namespace {

// Binary mode keeps line ends as they are on disk. A file that won't open throws, so a test fails
// with its path instead of comparing against an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<uint8_t> Stream(std::initializer_list<Part> parts) {
  std::vector<uint8_t> out;
  for (const Part& part : parts) out.insert(out.end(), part.bytes.begin(), part.bytes.end());
  return out;
}

std::vector<uint8_t> Stream(std::string_view bytes) {
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string Fixture(const std::string& name) {
  return ReadAll(std::string(DFM_FIXTURE_DIR) + "/" + name);
}

std::string SourceFile(const std::string& path) {
  return ReadAll(std::string(MOX_SOURCE_DIR) + "/" + path);
}

// The one-letter names and the absence of flags fix the header's length, which ValueBytes counts
// on.
dfm::DfmObject WithProperty(const dfm::DfmValue& value) {
  dfm::DfmObject object;
  object.className = "T";
  object.name = "O";
  object.properties.push_back({"P", value});
  return object;
}

std::vector<uint8_t> ValueBytes(const dfm::DfmValue& value) {
  // "TPF0" 01 'T' 01 'O' 01 'P' <value> 00 (properties) 00 (children)
  const std::vector<uint8_t> stream = dfm::WriteBinary(WithProperty(value));
  // The signature takes 4 bytes, and class, object and property name take 2 each: a length byte
  // and a letter. A longer name or a prefix byte would shift the cut.
  const std::size_t head = 4 + 2 + 2 + 2;
  return std::vector<uint8_t>(stream.begin() + head, stream.end() - 2);
}

dfm::DfmObject NestedObjects(int depth) {
  dfm::DfmObject root;
  root.className = "TLevel";
  root.name = "L" + std::to_string(depth);
  // Builds from the innermost object outwards, wrapping the tree so far in a new parent. Depth 3
  // starts with L3, then puts it in L2 and that in L1.
  for (int level = depth - 1; level >= 1; --level) {
    dfm::DfmObject parent;
    parent.className = "TLevel";
    parent.name = "L" + std::to_string(level);
    parent.children.push_back(std::move(root));
    root = std::move(parent);
  }
  return root;
}

// Must describe the same tree as NestedObjects, names included, because the nesting test compares
// the two.
std::string NestedObjectsText(int depth) {
  std::string text;
  for (int level = 1; level <= depth; ++level)
    text += std::string(std::size_t(2 * (level - 1)), ' ') + "object L" + std::to_string(level) + ": TLevel\n";
  for (int level = depth; level >= 1; --level) text += std::string(std::size_t(2 * (level - 1)), ' ') + "end\n";
  return text;
}

}  // namespace dfmtest

namespace dfm {

// GoogleTest finds this overload through the argument's namespace, so it has to stay in dfm. The
// catch keeps an object that can't be written from hiding the failure being reported.
void PrintTo(const DfmObject& object, std::ostream* os) {
  try {
    *os << "\n" << WriteText(object);
  } catch (const Exception& e) {
    *os << "<object " << object.name << ": " << object.className << ", not writable: " << e.what() << ">";
  }
}

void PrintTo(const DfmValue& value, std::ostream* os) {
  try {
    *os << WriteText(dfmtest::WithProperty(value));
  } catch (const Exception& e) {
    *os << "<" << TypeName(value.type) << " value, not writable: " << e.what() << ">";
  }
}

}  // namespace dfm
