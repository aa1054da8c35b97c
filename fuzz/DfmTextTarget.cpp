/*
 * Text that parses has to survive a trip through the binary stream and another through the
 * canonical dump, each giving back the same tree and the dump also the same bytes. Text the parser
 * refuses ends the run without a report.
 */
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "PropertyViolation.h"
#include "dfm/DfmBinary.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmText.h"
#include "rtl/Exception.h"

namespace fuzz {

void DfmTextConverter(const std::uint8_t* data, std::size_t size) {
  dfm::DfmObject tree;
  try {
    tree = dfm::ParseText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const Exception&) {
    return;
  }
  // The build converts every form source that parses; so must this.
  std::vector<std::uint8_t> stream;
  try {
    stream = dfm::WriteBinary(tree);
  } catch (const Exception& e) {
    // A refusal at this stage breaks the property, unlike one from ParseText, so it is raised as
    // PropertyViolation.
    throw PropertyViolation(std::string("parsed text does not convert to TPF0: ") + e.what());
  }
  Require(dfm::ReadBinary(stream) == tree, "the TPF0 of parsed text reads back to another tree");
  const std::string dump = dfm::WriteText(tree);
  Require(dfm::ParseText(dump) == tree, "the canonical dump of parsed text parses to another tree");
  Require(dfm::WriteBinary(dfm::ParseText(dump)) == stream, "text -> TPF0 -> text -> TPF0 changed the bytes");
}

}  // namespace fuzz
