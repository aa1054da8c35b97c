#pragma once

#include "dfm/DfmObject.h"

namespace dfm {

// Both writers start here: a tree passes when the text can say all of it and
// read it back to the same tree, so whatever either writer makes round-trips
// through the other form. EConvertError names the object, the property and the fault.
void CheckWritable(const DfmObject& root);

}  // namespace dfm
