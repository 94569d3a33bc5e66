#include "XmlConfiguration.h"

#include "AtomicFile.h"

#include <win32/paths.h>

#include <libxml/parser.h>

#include <filesystem>
#include <optional>

namespace kvconfig {

namespace {

constexpr const char* kRoot = "configuration";

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const xmlChar* X(const std::string& text) { return X(text.c_str()); }

bool IsNamed(const xmlNode* node, const char* nodeName) {
  return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, X(nodeName));
}

std::optional<std::string> Attribute(const xmlNode* node, const char* attribute) {
  xmlChar* raw = xmlGetProp(node, X(attribute));
  if (!raw) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(raw));
  xmlFree(raw);
  return text;
}

// Lookups compare attributes many times per load; a plain attribute is
// compared where it lies instead of being copied out first.
bool AttributeIs(const xmlNode* node, const char* attribute, const std::string& expected) {
  const xmlAttr* found = xmlHasProp(node, X(attribute));
  if (!found) return false;
  const xmlNode* value = found->children;
  if (!value) return expected.empty();
  if (value->type == XML_TEXT_NODE && !value->next) return xmlStrEqual(value->content, X(expected));
  auto text = Attribute(node, attribute);
  return text && *text == expected;
}

bool IsLocked(const xmlNode* node) {
  auto text = Attribute(node, "locked");
  return text && (*text == "1" || *text == "true");
}

std::string Text(const xmlNode* node) { return Attribute(node, "text").value_or(std::string()); }

xmlNode* NewEntry(const char* nodeName, const std::string& name) {
  xmlNode* node = xmlNewNode(nullptr, X(nodeName));
  xmlSetProp(node, X("name"), X(name));
  return node;
}

void AddTextChild(xmlNode* parent, const char* nodeName, const std::string* name, const std::string& text) {
  xmlNode* child = xmlNewChild(parent, nullptr, X(nodeName), nullptr);
  if (name) xmlSetProp(child, X("name"), X(*name));
  xmlSetProp(child, X("text"), X(text));
}

template <typename Visit>
void ForEachElement(xmlNode* parent, Visit visit) {
  for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) visit(child);
  }
}

std::string JoinFilePath(const std::string& directory) {
  bool endsWithSeparator = !directory.empty() && (directory.back() == '\\' || directory.back() == '/');
  return directory + (endsWithSeparator ? "" : "\\") + kConfigurationFileName;
}

}  // namespace

std::unique_ptr<XmlConfiguration> XmlConfiguration::Open(const std::string& directory) {
  std::error_code error;
  if (directory.empty() || !std::filesystem::is_directory(win32::MapPath(directory), error)) return nullptr;

  std::string filePath = JoinFilePath(directory);
  std::string mapped = win32::MapPath(filePath);
  DocPtr doc;
  if (std::filesystem::exists(mapped, error)) {
    doc.reset(xmlReadFile(mapped.c_str(), nullptr,
                          XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root || !IsNamed(root, kRoot)) return nullptr;
  } else {
    doc.reset(xmlNewDoc(X("1.0")));
    doc->encoding = xmlStrdup(X("UTF-8"));
    xmlDocSetRootElement(doc.get(), xmlNewNode(nullptr, X(kRoot)));
  }
  return std::unique_ptr<XmlConfiguration>(new XmlConfiguration(std::move(doc), std::move(filePath)));
}

XmlConfiguration::XmlConfiguration(DocPtr doc, std::string filePath)
    : doc_(std::move(doc)), filePath_(std::move(filePath)) {}

xmlNode* XmlConfiguration::FindKey(const std::string& keyPath) const {
  for (xmlNode* child = xmlDocGetRootElement(doc_.get())->children; child; child = child->next) {
    if (IsNamed(child, "key") && AttributeIs(child, "path", keyPath)) return child;
  }
  return nullptr;
}

xmlNode* XmlConfiguration::GetOrAddKey(const std::string& keyPath) {
  if (xmlNode* key = FindKey(keyPath)) return key;
  xmlNode* key = xmlNewChild(xmlDocGetRootElement(doc_.get()), nullptr, X("key"), nullptr);
  xmlSetProp(key, X("path"), X(keyPath));
  return key;
}

xmlNode* XmlConfiguration::FindValueOrList(xmlNode* key, const std::string& name) {
  for (xmlNode* child = key ? key->children : nullptr; child; child = child->next) {
    if ((IsNamed(child, "value") || IsNamed(child, "list")) && AttributeIs(child, "name", name)) return child;
  }
  return nullptr;
}

xmlNode* XmlConfiguration::FindElement(xmlNode* key, const std::string& tag, const std::string& name) {
  for (xmlNode* child = key ? key->children : nullptr; child; child = child->next) {
    if (IsNamed(child, "element") && AttributeIs(child, "tag", tag) && AttributeIs(child, "name", name)) return child;
  }
  return nullptr;
}

void XmlConfiguration::Store(const std::string& keyPath, xmlNode* old, xmlNode* entry) {
  if (old) {
    xmlReplaceNode(old, entry);
    xmlFreeNode(old);
  } else {
    xmlAddChild(GetOrAddKey(keyPath), entry);
  }
  changed_ = true;
}

void XmlConfiguration::Drop(xmlNode* entry) {
  xmlNode* key = entry->parent;
  xmlUnlinkNode(entry);
  xmlFreeNode(entry);
  // A key left with nothing in it goes too; one holding comments stays.
  if (key && !key->children) {
    xmlUnlinkNode(key);
    xmlFreeNode(key);
  }
  changed_ = true;
}

bool XmlConfiguration::WriteElement(const std::string& keyPath, const std::string& tag, const std::string& name,
                                    const std::map<std::string, std::string>& fields) {
  xmlNode* element = NewEntry("element", name);
  xmlSetProp(element, X("tag"), X(tag));
  for (const auto& [field, text] : fields) AddTextChild(element, "field", &field, text);
  Store(keyPath, FindElement(FindKey(keyPath), tag, name), element);
  return true;
}

bool XmlConfiguration::WriteList(const std::string& keyPath, const std::string& name,
                                 const std::vector<std::string>& values) {
  xmlNode* list = NewEntry("list", name);
  for (const auto& text : values) AddTextChild(list, "item", nullptr, text);
  Store(keyPath, FindValueOrList(FindKey(keyPath), name), list);
  return true;
}

bool XmlConfiguration::WriteValue(const std::string& keyPath, const std::string& name, const std::string& value) {
  xmlNode* entry = NewEntry("value", name);
  xmlSetProp(entry, X("text"), X(value));
  Store(keyPath, FindValueOrList(FindKey(keyPath), name), entry);
  return true;
}

bool XmlConfiguration::ReadKeyPaths(std::vector<std::string>& keyPaths) {
  keyPaths.clear();
  ForEachElement(xmlDocGetRootElement(doc_.get()), [&](xmlNode* node) {
    if (!IsNamed(node, "key")) return;
    if (auto path = Attribute(node, "path")) keyPaths.push_back(*path);
  });
  return true;
}

bool XmlConfiguration::ReadNames(const std::string& keyPath, std::vector<std::string>& names) {
  names.clear();
  xmlNode* key = FindKey(keyPath);
  ForEachElement(key, [&](xmlNode* node) {
    if (!IsNamed(node, "value") && !IsNamed(node, "list") && !IsNamed(node, "element")) return;
    if (auto name = Attribute(node, "name")) names.push_back(*name);
  });
  return key != nullptr;
}

bool XmlConfiguration::ReadElement(const std::string& keyPath, const std::string& tag, const std::string& name,
                                   std::map<std::string, std::string>& fields,
                                   std::map<std::string, bool>& fieldLocks, bool& elementLocked) {
  fields.clear();
  fieldLocks.clear();
  elementLocked = false;
  xmlNode* element = FindElement(FindKey(keyPath), tag, name);
  if (!element) return false;
  elementLocked = IsLocked(element);
  ForEachElement(element, [&](xmlNode* node) {
    auto field = Attribute(node, "name");
    if (!IsNamed(node, "field") || !field) return;
    fields[*field] = Text(node);
    if (IsLocked(node)) fieldLocks[*field] = true;
  });
  return true;
}

bool XmlConfiguration::ReadValues(const std::string& keyPath, const std::string& name,
                                  std::vector<std::string>& values, std::vector<char>& locks) {
  values.clear();
  locks.clear();
  xmlNode* entry = FindValueOrList(FindKey(keyPath), name);
  if (!entry) return false;
  bool entryLocked = IsLocked(entry);
  if (IsNamed(entry, "value")) {
    values.push_back(Text(entry));
    locks.push_back(entryLocked ? 1 : 0);
    return true;
  }
  ForEachElement(entry, [&](xmlNode* node) {
    if (!IsNamed(node, "item")) return;
    values.push_back(Text(node));
    locks.push_back(entryLocked || IsLocked(node) ? 1 : 0);
  });
  return true;
}

bool XmlConfiguration::RemoveElement(const std::string& keyPath, const std::string& tag, const std::string& name) {
  xmlNode* element = FindElement(FindKey(keyPath), tag, name);
  if (!element) return false;
  Drop(element);
  return true;
}

bool XmlConfiguration::RemoveValue(const std::string& keyPath, const std::string& name) {
  xmlNode* entry = FindValueOrList(FindKey(keyPath), name);
  if (!entry) return false;
  Drop(entry);
  return true;
}

bool XmlConfiguration::Commit() {
  if (!changed_) return true;
  if (!WriteXmlAtomically(doc_.get(), filePath_)) return false;
  changed_ = false;
  return true;
}

}  // namespace kvconfig
