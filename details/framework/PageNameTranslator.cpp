#include "framework/PageNameTranslator.h"

#include <win32/resources.h>

#include <cstdint>
#include <unordered_map>

struct CPageNameTranslator::Impl {
  std::unordered_map<std::string, std::string> map;  // upper-cased source text -> target text
  LANGID source = 0;
  LANGID target = 0;
};

namespace {

// Ranges up to this many ids get their room in the map at once.
constexpr UINT kReservedStrings = 1024;

// ASCII letters only, so that the bytes of a multibyte character stay whole.
std::string ToUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

CPageNameTranslator::CPageNameTranslator() : impl_(std::make_unique<Impl>()) {}

CPageNameTranslator::CPageNameTranslator(LANGID source, LANGID target) : CPageNameTranslator() {
  setLanguages(source, target);
}

CPageNameTranslator::~CPageNameTranslator() = default;

void CPageNameTranslator::setLanguages(LANGID source, LANGID target) {
  impl_->map.clear();
  impl_->source = source;
  impl_->target = target;
}

bool CPageNameTranslator::loadStrings(HINSTANCE module, UINT first, UINT last) {
  if (last >= first && last - first < kReservedStrings) impl_->map.reserve(impl_->map.size() + (last - first + 1));
  // A wider counter, so that a range ending at the largest id still ends.
  for (std::uint64_t id = first; id <= last; ++id) loadString(module, static_cast<UINT>(id));
  return true;
}

bool CPageNameTranslator::loadString(HINSTANCE module, UINT id) {
  std::string source;
  std::string target;
  if (!win32::FindStringResource(module, id, impl_->source, source) ||
      !win32::FindStringResource(module, id, impl_->target, target)) {
    return false;
  }
  add(source, target);
  return true;
}

void CPageNameTranslator::add(const std::string& source, const std::string& target) {
  impl_->map[ToUpper(source)] = target;
}

const char* CPageNameTranslator::translate(const char* text) const {
  if (!text) return text;
  auto found = impl_->map.find(ToUpper(text));
  return found == impl_->map.end() ? text : found->second.c_str();
}
