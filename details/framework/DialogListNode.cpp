/*
 * Each node owns its nested nodes and points back to its parent without owning it.
 */
#include "framework/DialogListNode.h"

DialogListNode::DialogListNode(DialogListNode* parent) : parent_(parent) {}

DialogListNode::~DialogListNode() = default;

DialogListNode* DialogListNode::addChild() {
  return children_.emplace_back(std::make_unique<DialogListNode>(this)).get();
}

std::vector<DialogListNode*> DialogListNode::getChildren() const {
  std::vector<DialogListNode*> children;
  children.reserve(children_.size());
  // Borrowed pointers, valid while this node lives.
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}
