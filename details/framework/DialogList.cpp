/*
 * Builds the entry tree for the reader: nodes come from newNode, the nesting stack tracks the
 * entry being read, and the list keeps the top-level nodes alive.
 */
#include "framework/DialogList.h"

DialogList::DialogList() = default;

DialogList::~DialogList() = default;

DialogListNode* DialogList::newNode(DialogListNode* parent) {
  if (parent) return parent->addChild();
  // A top-level node has no parent; the list's vector owns it.
  return topLevel_.emplace_back(std::make_unique<DialogListNode>(nullptr)).get();
}

void DialogList::pushNode(DialogListNode* node) {
  if (node) nesting_.push_back(node);
}

void DialogList::popNode() {
  if (!nesting_.empty()) nesting_.pop_back();
}

DialogListNode* DialogList::topNode() const { return nesting_.empty() ? nullptr : nesting_.back(); }

void DialogList::clear() {
  nesting_.clear();
  topLevel_.clear();
}

std::vector<DialogListNode*> DialogList::topLevelNodes() const {
  std::vector<DialogListNode*> nodes;
  nodes.reserve(topLevel_.size());
  for (const auto& node : topLevel_) nodes.push_back(node.get());
  return nodes;
}
