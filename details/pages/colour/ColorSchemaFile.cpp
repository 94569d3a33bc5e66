/*
 * Reads and writes the colour-schema XML through libxml2. Load parses the file into the owned tree
 * parsed_, then ReadTree and ReadSchema file each item element of each section under "schema" into
 * items_, keyed first by the section element's name and then by the item's name. Find and Set look
 * up and replace entries in items_. Save builds a new document from the "KV" and "ICT" categories
 * only and writes it through RewriteTextFile. The destructor frees parsed_, Create replaces it,
 * and IsOldFormat inspects it.
 */
#include "pages/colour/ColorSchemaFile.h"

#include <libxml/parser.h>
#include <mfc/app.h>
#include <win32/paths.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include "pages/colour/TextFileRewrite.h"

namespace {

// libxml2 strings are unsigned bytes, so this only changes the pointer type; the text is not
// converted.
const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

bool Named(const xmlNode* node, const char* name) { return xmlStrcmp(node->name, X(name)) == 0; }

std::string NameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// The 1 makes libxml2 substitute entity references into the value. The libxml2 buffer is copied
// and then freed, and an attribute without a value gives an empty string.
std::string TextOf(xmlDoc* doc, const xmlAttr* attribute) {
  xmlChar* value = xmlNodeListGetString(doc, attribute->children, 1);
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

std::string PropertyOf(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, X(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// Each byte goes through unsigned char, so bytes above 127 are valid arguments to toupper.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The element children of a node, in document order.
template <class Visit>
void ForEachElement(xmlNode* parent, const Visit& visit) {
  for (xmlNode* node = parent ? parent->children : nullptr; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) visit(node);
}

xmlNode* AddChild(xmlNode* parent, const char* name) { return xmlNewChild(parent, nullptr, X(name), nullptr); }

void SetProperty(xmlNode* node, const char* name, const std::string& value) { xmlSetProp(node, X(name), X(value.c_str())); }

// The caller owns the returned document and must free it with xmlFreeDoc.
xmlDoc* NewSchemaDocument() {
  xmlDoc* doc = xmlNewDoc(X("1.0"));
  xmlNode* root = xmlNewDocNode(doc, nullptr, X("Schema_file"), nullptr);
  xmlDocSetRootElement(doc, root);
  SetProperty(root, "version", "1.2");
  return doc;
}

// Writes the document, indented, through the file rewrite.
bool WriteDocument(xmlDoc* doc, const std::string& path) {
  xmlChar* memory = nullptr;
  int size = 0;
  // The 1 asks for indented output. The buffer belongs to libxml2 and is freed after the copy; if
  // no buffer comes back, nothing is written and the result is false.
  xmlDocDumpFormatMemory(doc, &memory, &size, 1);
  bool written = memory && RewriteTextFile(path, std::string(reinterpret_cast<const char*>(memory), static_cast<std::size_t>(size)));
  xmlFree(memory);
  return written;
}

}  // namespace

CColorSchemaFile::~CColorSchemaFile() { xmlFreeDoc(parsed_); }

bool CColorSchemaFile::Load(const std::string& path) {
  // Once a tree is held, a later call returns true without reading, even when it is given another
  // path.
  if (parsed_) return true;
  xmlInitParser();
  std::string file = win32::MapPath(path);
  std::error_code error;
  // The error_code overload makes a missing or unreachable path give false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) return false;
  // No network, no external entities or DTDs, no messages on stderr.
  parsed_ = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // If the parse failed, parsed_ stays null and no items are added, so the next Load tries to
  // parse again.
  ReadTree();
  return true;
}

void CColorSchemaFile::ReadTree() {
  // The root's name and attributes are not examined.
  ForEachElement(xmlDocGetRootElement(parsed_), [&](xmlNode* child) {
    if (Named(child, "schema"))
      ReadSchema(child);
    else
      AfxMessageBox("Error during XML parsing\n", MB_OK);
  });
}

void CColorSchemaFile::ReadSchema(xmlNode* schema) {
  ForEachElement(schema, [&](xmlNode* section) {
    // The section is created in items_ even when it holds no items. It is keyed by the element's
    // own name, such as "schematic" or "ict".
    Items& items = items_[NameOf(section)];
    ForEachElement(section, [&](xmlNode* element) {
      SchemaItem item;
      for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        // The cast lets Named read the attribute's name.
        auto* node = reinterpret_cast<xmlNode*>(attribute);
        if (Named(node, "name")) item.SetName(TextOf(parsed_, attribute));
        if (Named(node, "color")) item.SetColor(TextOf(parsed_, attribute));
        if (Named(node, "text")) item.SetText(TextOf(parsed_, attribute));
      }
      // The item is keyed by its name as the file spells it. A later item of the same name in the
      // same section replaces the earlier one.
      items[item.GetName()] = item;
    });
  });
}

const SchemaItem* CColorSchemaFile::Find(const std::string& category, const std::string& name) const {
  auto section = items_.find(category);
  if (section == items_.end()) return nullptr;
  // The name is upper-cased before lookup, so "Label" looks for the key "LABEL".
  auto item = section->second.find(Upper(name));
  return item == section->second.end() ? nullptr : &item->second;
}

void CColorSchemaFile::Set(const std::string& category, const std::string& name, const std::string& color,
                           const std::string& text) {
  SchemaItem item;
  item.SetName(Upper(name));
  item.SetColor(color);
  item.SetText(text);
  // The key is the upper-cased name, so "label" and "LABEL" reach the same entry.
  items_[category][item.GetName()] = item;
}

bool CColorSchemaFile::Save(const std::string& path) {
  xmlDoc* doc = NewSchemaDocument();
  xmlNode* schema = AddChild(xmlDocGetRootElement(doc), "schema");
  xmlNode* schematic = AddChild(schema, "schematic");
  // operator[] creates an empty "KV" or "ICT" category when one is missing. The map iterates its
  // keys in byte order, so the items are written sorted.
  for (const auto& [key, item] : items_["KV"]) {
    xmlNode* node = AddChild(schematic, "item");
    SetProperty(node, "name", item.GetName());
    // The text items carry their colour as their text colour.
    bool textItem = item.GetName() == "LABEL" || item.GetName() == "TEXT";
    // The schematic section writes no text attribute. "LABEL" and "TEXT" put the colour under
    // "text", and every other item puts it under "color".
    SetProperty(node, textItem ? "text" : "color", item.GetColor());
  }
  xmlNode* ict = AddChild(schema, "ict");
  for (const auto& [key, item] : items_["ICT"]) {
    xmlNode* node = AddChild(ict, "item");
    SetProperty(node, "name", item.GetName());
    SetProperty(node, "color", item.GetColor());
    SetProperty(node, "text", item.GetText());
  }
  // The document is freed whether or not the write succeeded.
  bool written = WriteDocument(doc, path);
  xmlFreeDoc(doc);
  return written;
}

bool CColorSchemaFile::MapItemName(std::string& name) {
  // Only the exact, case-sensitive "Name" is mapped.
  if (name != "Name") return false;
  name = "LABEL";
  return true;
}

bool CColorSchemaFile::Create(const std::string& path) {
  xmlDoc* doc = NewSchemaDocument();
  SetProperty(xmlDocGetRootElement(doc), "name", path);
  bool written = WriteDocument(doc, path);
  // The previous tree is freed, and Load then returns true at once. The items already read stay in
  // items_.
  xmlFreeDoc(parsed_);
  parsed_ = doc;
  return written;
}

bool CColorSchemaFile::IsOldFormat() const {
  xmlNode* root = xmlDocGetRootElement(parsed_);
  // All three checks must match; a missing attribute reads as empty and fails. A null root, as
  // after a failed parse, gives false.
  return root && Named(root, "Color_schema_file") && PropertyOf(root, "name") == "printer.kvc" &&
         PropertyOf(root, "version") == "1.0";
}
