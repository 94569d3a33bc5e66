#include "framework/DialogListReader.h"

#include <libxml/parser.h>
#include <mfc/afxwin.h>

#include <memory>
#include <optional>
#include <utility>

#include "framework/DialogList.h"

namespace {

struct FreeDocument {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, FreeDocument>;

// The elements that carry a text of the entry.
struct TextElement {
  const char* name;
  void (DialogListNode::*store)(std::string text);
};
const TextElement kTextElements[] = {
    {"name", &DialogListNode::setName},
    {"classid", &DialogListNode::setClassid},
    {"localization", &DialogListNode::setLocalization},
};

// The content of the element's first child, as written; none when that is
// not a text.
std::optional<std::string> TextOf(const xmlNode* element) {
  const xmlNode* first = element->children;
  if (!first || (first->type != XML_TEXT_NODE && first->type != XML_CDATA_SECTION_NODE) || !first->content) {
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(first->content));
}

}  // namespace

DialogListReader::DialogListReader(const std::string& path, DialogList& sink) : path_(path), sink_(sink) {}

bool DialogListReader::load() {
  // The parser's global state is shared with the host and the rest of the
  // library, so it is set up once and never torn down here.
  xmlInitParser();
  Document document(xmlReadFile(win32::MapPath(path_).c_str(), nullptr, XML_PARSE_NONET));
  if (!document) {
    AfxMessageBox("File not found\n", MB_OK);
    return false;
  }
  const xmlNode* root = xmlDocGetRootElement(document.get());
  return root && parseRoot(root);
}

bool DialogListReader::parseRoot(const xmlNode* root) {
  for (const xmlNode* child = root->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (!isElement(child, "dialog")) {
      AfxMessageBox("Error during XML parsing\n", MB_OK);
      return false;
    }
    if (!parseDialog(child)) return false;
  }
  return true;
}

bool DialogListReader::parseDialog(const xmlNode* element) {
  DialogListNode* enclosing = sink_.topNode();
  DialogListNode* node = nullptr;
  // An entry gets its node at its first recognised child, so an entry
  // without any adds nothing.
  auto ensureNode = [&] {
    if (!node) {
      node = sink_.newNode(enclosing);
      sink_.pushNode(node);
    }
    return node;
  };
  bool complete = true;
  for (const xmlNode* child = element->children; child && complete; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (isElement(child, "dialog")) {
      ensureNode();
      parseDialog(child);  // a nested entry that ends early ends only itself
      continue;
    }
    for (const TextElement& text : kTextElements) {
      if (!isElement(child, text.name)) continue;
      ensureNode();
      std::optional<std::string> value = TextOf(child);
      if (value) (node->*text.store)(std::move(*value));
      else complete = false;
    }
  }
  if (node) sink_.popNode();
  return complete;
}

const xmlNode* DialogListReader::findChild(const xmlNode* parent, const char* name) {
  for (const xmlNode* child = parent->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE && isElement(child, name)) return child;
  }
  return nullptr;
}

bool DialogListReader::isElement(const xmlNode* node, const char* name) {
  return xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name)) != 0;
}
