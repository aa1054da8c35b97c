/*
 * Runs a fresh parser or writer per call; only writing checks the tree beforehand, with
 * CheckWritable.
 */
#include "dfm/DfmText.h"

#include "dfm/TextParser.h"
#include "dfm/TextWriter.h"
#include "dfm/WriteCheck.h"

namespace dfm {

DfmObject ParseText(std::string_view text) {
  return TextParser(text).ParseText();
}

std::string WriteText(const DfmObject& root) {
  CheckWritable(root);
  return TextWriter().WriteText(root);
}

}  // namespace dfm
