/*
 * Maps the three radios to the stored delimiter texts by position. Load checks the radio whose
 * text equals the stored one. Store writes the chosen text only when it differs from the loaded
 * choice.
 */
#include "pages/project/DelimiterChoice.h"

#include <string>

#include "resource.h"

namespace kvsettings {

namespace {
constexpr int kRadios[] = {IDC_DELIMITER_NONE, IDC_DELIMITER_ROUND, IDC_DELIMITER_SQUARE};
// The stored text of each choice, in radio order.
const char* const kTexts[] = {"", "()", "[]"};
}  // namespace

void CDelimiterChoice::Bind(CDataExchange* dx) {
  for (std::size_t i = 0; i < radios_.size(); ++i) DDX_Control(dx, kRadios[i], radios_[i]);
}

void CDelimiterChoice::Load(CProjectConfiguration& context) {
  std::string stored = context.project->GetNetNameDelimiters();
  loaded_ = 0;
  for (std::size_t i = 0; i < radios_.size(); ++i) {
    // A stored text that matches none of the three loads as the first radio; storing then writes
    // nothing unless another radio is chosen, so that text stays as it was.
    if (stored == kTexts[i]) loaded_ = i;
  }
  for (std::size_t i = 0; i < radios_.size(); ++i) radios_[i].SetCheck(i == loaded_ ? BST_CHECKED : BST_UNCHECKED);
}

std::size_t CDelimiterChoice::Chosen() const {
  for (std::size_t i = 0; i < radios_.size(); ++i) {
    if (radios_[i].GetCheck() == BST_CHECKED) return i;
  }
  // With no radio checked, the first choice counts.
  return 0;
}

void CDelimiterChoice::Store(CProjectConfiguration& context) {
  std::size_t chosen = Chosen();
  if (chosen != loaded_) context.project->SetNetNameDelimiters(kTexts[chosen]);
}

}  // namespace kvsettings
