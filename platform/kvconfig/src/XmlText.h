#pragma once
// Texts as attributes of the configuration file. XML carries only valid
// UTF-8 characters of its character range, so a text holding anything else
// (Latin-1 bytes, control characters, U+FFFE) goes to an "escaped-" twin of
// the attribute with every such byte, and "%" itself, written as %XX. The
// reader undoes it, so every text reads back as it was written.
#include <libxml/tree.h>

#include <optional>
#include <string>
#include <string_view>

namespace kvconfig {

// On a node that does not have the attribute yet.
void SetTextAttribute(xmlNode* node, const char* attribute, const std::string& text);
std::optional<std::string> TextAttribute(const xmlNode* node, const char* attribute);
// The text where it lies in the tree (valid while the node lives), when it
// is stored plainly; nothing when it is missing or escaped.
std::optional<std::string_view> PlainTextAttribute(const xmlNode* node, const char* attribute);
// Compares without copying when the text is stored plainly.
bool TextAttributeIs(const xmlNode* node, const char* attribute, std::string_view expected);

}  // namespace kvconfig
