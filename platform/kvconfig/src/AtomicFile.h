#pragma once
#include "FileIdentity.h"

#include <libxml/tree.h>

#include <string>

namespace kvconfig {

// Writes the document, indented, through the platform's file rewrite, so
// that a failed write leaves the old file as it was. The path is a system
// path text. On success, written tells the identity of the new file.
bool WriteXmlAtomically(xmlDoc* doc, const std::string& systemPath, FileIdentity& written);

}  // namespace kvconfig
