/*
 * Kvn::iAppConfiguration forwards each call to an AppConfigurationImpl it creates in its
 * constructor and deletes in its destructor, and Instance hands out one function-local static
 * object. The attribute calls convert between the caller's separate out-parameters with COLORREF
 * and the store's ObjectAttributes record. ICT entries are ordinary object attributes stored under
 * "ICT" followed by the kind, the text colour travelling in the fillStyle field. Load and Save
 * both go through TransferAll, whose flag tells saving from loading and whose empty path stands
 * for no project.
 */
#include <kvn/AppConfiguration.h>

#include "AppConfigurationImpl.h"

namespace Kvn {

namespace {

const std::string kIctPrefix = "ICT";

}  // namespace

iAppConfiguration::iAppConfiguration() : impl_(new AppConfigurationImpl) {}

iAppConfiguration::~iAppConfiguration() { delete impl_; }

bool iAppConfiguration::GetProperty(ConfigProperty& property) { return impl_->GetProperty(property); }

bool iAppConfiguration::SetProperty(const ConfigProperty& property) { return impl_->SetProperty(property); }

bool iAppConfiguration::SetPropertyValues(const std::string& name, const std::vector<std::string>& values) {
  return impl_->SetPropertyValues(name, values);
}

float iAppConfiguration::GetValue(const std::string& name) { return impl_->GetValue(name); }

bool iAppConfiguration::SetValue(const std::string& name, float value) { return impl_->SetValue(name, value); }

int iAppConfiguration::IsObjectVisible(const std::string& name) { return impl_->IsObjectVisible(name); }

bool iAppConfiguration::GetObjectAttributes(std::string name, int& visible, int& selectable, COLORREF& color,
                                            int& fillStyle, int& lineStyle, int& lineThickness) {
  ObjectAttributes attributes;
  // On failure the out-parameters are left as they were.
  if (!impl_->GetObjectAttributes(name, attributes)) return false;
  visible = attributes.visible;
  selectable = attributes.selectable;
  color = static_cast<COLORREF>(attributes.color);
  fillStyle = attributes.fillStyle;
  lineStyle = attributes.lineStyle;
  lineThickness = attributes.lineThickness;
  return true;
}

bool iAppConfiguration::SetObjectAttributes(std::string name, int visible, int selectable, COLORREF color,
                                            int fillStyle, int lineStyle, int lineThickness) {
  return impl_->SetObjectAttributes(
      name, {visible, selectable, static_cast<std::int32_t>(color), fillStyle, lineStyle, lineThickness});
}

bool iAppConfiguration::GetIctObjectAttributes(const std::string& kind, COLORREF& color, COLORREF& textColor) {
  int visible = 0, selectable = 0, fillStyle = 0, lineStyle = 0, lineThickness = 0;
  COLORREF entryColor = 0;
  if (!GetObjectAttributes(kIctPrefix + kind, visible, selectable, entryColor, fillStyle, lineStyle, lineThickness)) {
    return false;
  }
  color = entryColor;
  // For kind "Pin" this reads the entry "ICTPin", giving color from its color field and textColor
  // from its fillStyle field.
  textColor = static_cast<COLORREF>(fillStyle);
  return true;
}

bool iAppConfiguration::SetIctObjectAttributes(const std::string& kind, COLORREF color, COLORREF textColor) {
  // Visible, selectable, line style and thickness are written as 0.
  return SetObjectAttributes(kIctPrefix + kind, 0, 0, color, static_cast<int>(textColor), 0, 0);
}

bool iAppConfiguration::Advise(iEventSink* sink) { return impl_->Advise(sink); }

bool iAppConfiguration::Unadvise(iEventSink* sink) { return impl_->Unadvise(sink); }

bool iAppConfiguration::Load() { return impl_->TransferAll(false, std::string()); }

bool iAppConfiguration::Load(const std::string& projectPath) { return impl_->TransferAll(false, projectPath); }

bool iAppConfiguration::Save() { return impl_->TransferAll(true, std::string()); }

iAppConfiguration& iAppConfiguration::Instance() {
  // Built on the first call.
  static iAppConfiguration instance;
  return instance;
}

}  // namespace Kvn
