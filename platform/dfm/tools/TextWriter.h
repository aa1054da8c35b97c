#pragma once

#include "dfm/DfmObject.h"

#include <string>

namespace dfm {

// Writes a checked tree (CheckWritable) in the canonical text style; the rules
// are listed with WriteText in DfmText.h.
class TextWriter {
 public:
  std::string WriteText(const DfmObject& root);

 private:
  void WriteObject(const DfmObject& object, int indent);
  // "Name = value" without the final newline.
  void WriteProperty(const DfmProperty& property, int indent);
  // A value from the current position; "indent" is that of the line it starts on.
  void WriteValue(const DfmValue& value, int indent);
  void WriteString(const DfmValue& value, int continuationIndent);
  void WriteFloat(const DfmValue& value);
  void Indent(int indent) { out_.append(std::size_t(indent), ' '); }

  std::string out_;
};

}  // namespace dfm
