/*
 * Stores each text plainly as an attribute when every character is valid UTF-8 that XML carries,
 * and otherwise in an "escaped-" twin with %XX escapes. SetTextAttribute makes this choice on
 * write. The readers find the attribute or its twin in one pass over the node's attributes. They
 * take a single text node in place where possible, and fall back to xmlGetProp for a value split
 * into several nodes. Unescape then restores the text when it was read from the twin.
 */
#include "XmlText.h"

#include <cstdint>
#include <cstring>

namespace kvconfig {

namespace {

constexpr std::string_view kEscapedPrefix = "escaped-";
constexpr char kEscape = '%';

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// The character range of the XML 1.0 Char rule: surrogates, most control characters, U+FFFE and
// U+FFFF are outside it.
bool IsXmlChar(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the character starting at text[at] when it is well-formed
// UTF-8 and a character XML carries; 0 otherwise.
size_t CarriedLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  // Leads C0 and C1 could only start overlong forms, and leads from F5 up would pass U+10FFFF, so
  // these give length 0 like a stray continuation byte.
  size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  // The mask keeps the payload bits of the lead. For example, with "é" as C3 A9, 0xC3 & 0x1F is 3,
  // and 3 << 6 | 0x29 is 0xE9, which is accepted with length 2.
  std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = c << 6 | (byte(i) & 0x3F);
  }
  // Lead ranges already stop two-byte overlongs; three- and four-byte forms need this check on the
  // decoded value.
  const bool shortest = length < 3 || (length == 3 ? c >= 0x800 : c >= 0x10000);
  return shortest && IsXmlChar(c) ? length : 0;
}

bool IsPlain(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    // char may be signed, so a byte of 0x80 or more fails this test and goes to the full check.
    // "%" passes as plain, because only the twin is ever unescaped.
    if (text[at] >= 0x20 && text[at] < 0x7F) {  // printable ASCII, the usual case
      ++at;
      continue;
    }
    const size_t length = CarriedLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string Escape(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (size_t at = 0; at < text.size();) {
    // "%" is always escaped, so Unescape can tell it from an escape.
    const size_t length = text[at] == kEscape ? 0 : CarriedLength(text, at);
    if (length > 0) {
      escaped.append(text.substr(at, length));
      at += length;
      continue;
    }
    const auto byte = static_cast<unsigned char>(text[at++]);
    // Each byte outside a carried character becomes its own %XX in upper-case hex. For example, a
    // lone Latin-1 byte E9 at the end becomes "%E9", and "50%" becomes "50%25".
    escaped += {kEscape, kHex[byte >> 4], kHex[byte & 0xF]};
  }
  return escaped;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A "%" without two hex digits after it (a hand edit) stays as written.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    // Requires two characters after the "%" before reading them; lower-case hex digits are
    // accepted too.
    const int high = text[at] == kEscape && at + 2 < text.size() ? HexValue(text[at + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[at + 2]) : -1;
    if (low < 0) {
      plain.push_back(text[at]);
      continue;
    }
    plain.push_back(static_cast<char>(high << 4 | low));
    at += 2;
  }
  return plain;
}

// The attribute of that name, else its escaped twin: one walk over the
// node's attributes, with no name built.
const xmlAttr* FindTextAttribute(const xmlNode* node, const char* attribute, bool& escaped) {
  const xmlAttr* twin = nullptr;
  for (const xmlAttr* found = node->properties; found; found = found->next) {
    const char* name = reinterpret_cast<const char*>(found->name);
    // First characters told apart before a call: names rarely share them.
    if (name[0] == attribute[0] && std::strcmp(name, attribute) == 0) {
      escaped = false;
      return found;
    }
    if (!twin && name[0] == kEscapedPrefix[0] &&
        std::strncmp(name, kEscapedPrefix.data(), kEscapedPrefix.size()) == 0 &&
        std::strcmp(name + kEscapedPrefix.size(), attribute) == 0) {
      twin = found;
    }
  }
  escaped = true;
  return twin;
}

std::optional<std::string> RawText(const xmlNode* node, const xmlAttr* found) {
  // A plain text is taken where it lies; anything else through libxml2.
  const xmlNode* value = found->children;
  // An attribute with no value node reads as empty.
  if (!value) return std::string();
  if (value->type == XML_TEXT_NODE && !value->next) return std::string(reinterpret_cast<const char*>(value->content));
  // xmlGetProp joins a value made of several nodes, such as text around an entity reference.
  xmlChar* raw = xmlGetProp(node, found->name);
  if (!raw) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(raw));
  xmlFree(raw);
  return text;
}

}  // namespace

void SetTextAttribute(xmlNode* node, const char* attribute, const std::string& text) {
  if (IsPlain(text)) {
    // xmlNewProp adds an attribute rather than replacing one, hence the rule that the node must
    // not have it yet.
    xmlNewProp(node, X(attribute), X(text.c_str()));
  } else {
    xmlNewProp(node, X((std::string(kEscapedPrefix) + attribute).c_str()), X(Escape(text).c_str()));
  }
}

std::optional<std::string> TextAttribute(const xmlNode* node, const char* attribute) {
  bool escaped = false;
  const xmlAttr* found = FindTextAttribute(node, attribute, escaped);
  if (!found) return std::nullopt;
  auto text = RawText(node, found);
  if (text && escaped) return Unescape(*text);
  return text;
}

std::optional<std::string_view> PlainTextAttribute(const xmlNode* node, const char* attribute) {
  bool escaped = false;
  const xmlAttr* found = FindTextAttribute(node, attribute, escaped);
  if (!found || escaped) return std::nullopt;
  const xmlNode* value = found->children;
  // An attribute with no value node is an empty text.
  if (!value) return std::string_view();
  // A value split into several nodes has no single place to view, so the caller must take the
  // copying path.
  if (value->type != XML_TEXT_NODE || value->next) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(value->content));
}

bool TextAttributeIs(const xmlNode* node, const char* attribute, std::string_view expected) {
  // The fast path looks only at the plain name. When that attribute is missing or split,
  // TextAttribute also checks the escaped twin.
  const xmlAttr* found = xmlHasProp(node, X(attribute));
  const xmlNode* value = found ? found->children : nullptr;
  if (found && !value) return expected.empty();
  if (value && value->type == XML_TEXT_NODE && !value->next) {
    return std::string_view(reinterpret_cast<const char*>(value->content)) == expected;
  }
  auto text = TextAttribute(node, attribute);
  return text && *text == expected;
}

}  // namespace kvconfig
