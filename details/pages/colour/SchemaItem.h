#pragma once
// One item of a colour-schema file: a name with a colour text and a
// text-colour text, kept as written.
#include <string>

class SchemaItem {
 public:
  const std::string& GetName() const { return name_; }
  const std::string& GetColor() const { return color_; }
  const std::string& GetText() const { return text_; }
  void SetName(const std::string& name) { name_ = name; }
  void SetColor(const std::string& color) { color_ = color; }
  void SetText(const std::string& text) { text_ = text; }

 private:
  std::string name_;
  std::string color_;
  std::string text_;
};
