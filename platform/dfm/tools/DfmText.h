#pragma once

#include "dfm/DfmObject.h"

#include <string>
#include <string_view>

namespace dfm {

// Parses the text form of a form resource. The text is Windows-1252 bytes, as
// the .dfm file holds them; lines end in LF or CR LF.
//
//   object Name: TClass [n]      also "inherited" / "inline"; "object TClass" for
//     Prop.Sub = value           no name; [n] gives a child position
//     object ...  end            children follow the properties
//   end
//
// Values:
//   -12  $FF                     integers: decimal, or $ and 1-8 hex digits as a
//                                32-bit pattern ($FFFFFFFF is -1); 9-16 hex digits
//                                make an Int64 whatever the value
//   1.5  2e10                    floats, Extended; suffixes s Single, r Double,
//                                d Date, c Currency (exact, at most 4 decimals)
//   'It''s'#13#10 + 'more'       strings: quoted runs (Windows-1252 bytes) and
//                                #code joined without blanks, + across lines. A
//                                code above 255, or the suffix w ('x'w), makes a
//                                WString; there a quoted byte stands for its
//                                Windows-1252 character and #code for a UTF-16
//                                unit (above 65535: a surrogate pair). The suffix
//                                u makes a Utf8String, #code a code point.
//                                Otherwise 8-bit: String up to 255 bytes, LString.
//   alClient  Form2.Menu         idents; True, False and nil are the values
//   [fsBold, fsItalic]           sets
//   ( 'a' 'b' )                  lists of values
//   { 0A1B 2C }                  binary: hex digit pairs, blanks between pairs
//   < item [order] P = v end >   collections of items, each with optional order
//
// Words and suffixes are matched in any letter case. EReadError names the line,
// the column and what was expected.
DfmObject ParseText(std::string_view text);

// The canonical dump, which ParseText reads back to the same tree:
// - two spaces of indentation per level, "object Name: TClass", "Name = value",
//   LF line ends, a final LF after the root's "end";
// - integers in decimal; an Int64 value that fits 32 bits as $ and 16 hex digits;
// - floats as the shortest decimal that reads back to the same bits, always with
//   a point or an exponent, suffixed as above; Currency exact;
// - strings: printable ASCII (32-126) in quoted runs, a quote doubled; every
//   other byte, unit or code point as #code. More than 64 bytes (units, code
//   points) are cut into lines of 64 joined by " +": after "Name =" the pieces
//   start on the next line, indented two more; in a list the first piece stays
//   on the item's line and the rest are indented two more. A WString gets the
//   suffix w only when no unit exceeds 255; a Utf8String always gets u;
// - binary: "{", then lines of 64 hex digits (upper case) indented two more than
//   the property, "}" right after the last digit ("{}" when empty);
// - lists: "(", then one item per line indented two more, ")" right after the
//   last item; collections: "<", "item" ... "end" per item, ">" after the last
//   "end"; sets: "[a, b]".
// EConvertError for a tree the text cannot carry (see WriteBinary).
std::string WriteText(const DfmObject& root);

}  // namespace dfm
