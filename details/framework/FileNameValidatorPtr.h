#pragma once
// Owns the validator a page attaches to its file fields.
#include <memory>
#include <string>

#include "framework/FileNameValidator.h"

class CFileNameValidatorPtr {
 public:
  explicit CFileNameValidatorPtr(int mode);
  ~CFileNameValidatorPtr();
  CFileNameValidatorPtr(const CFileNameValidatorPtr&) = delete;
  CFileNameValidatorPtr& operator=(const CFileNameValidatorPtr&) = delete;

  bool isValid(const std::string& name) const;
  bool isValidChosen(const std::string& path) const;

 private:
  std::unique_ptr<CFileNameValidator> validator_;
};
