/*
 * Forwards each check to the validator it owns, made with the given mode at construction.
 */
#include "framework/FileNameValidatorPtr.h"

CFileNameValidatorPtr::CFileNameValidatorPtr(int mode) : validator_(std::make_unique<CFileNameValidator>(mode)) {}

CFileNameValidatorPtr::~CFileNameValidatorPtr() = default;

bool CFileNameValidatorPtr::isValid(const std::string& name) const { return validator_->isValid(name); }

bool CFileNameValidatorPtr::isValidChosen(const std::string& path) const { return validator_->isValidChosen(path); }
