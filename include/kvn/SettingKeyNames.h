#pragma once
// The property names behind the numeric identifiers of drawing objects and
// paper sizes. An unknown identifier gives false and leaves the name as it
// was.
#include <string>

// 0 to 10 the objects ("LINE" ... "WIRE"); 11 to 16, and 1036 to 1041, the
// layers ("ANNOTATION_LAYER" ... "HIGHLIGHT_LAYER").
bool ObjectKeyName(int id, std::string& name);
// 0 to 10: "A_SIZE_HR" ... "E_SIZE_HR", "A4_SIZE_HR" ... "A0_SIZE_HR", "Z_SIZE_HR".
bool SheetSizeKeyName(int id, std::string& name);
