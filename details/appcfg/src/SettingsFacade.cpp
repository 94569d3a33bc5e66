/*
 * Exposes the free setting accessors as const member functions of SettingsFacade, each passing its
 * arguments unchanged to the global function of the same name and returning that result. The
 * leading :: selects the global function, since an unqualified call inside a member would find the
 * member itself.
 */
#include <kvn/SettingsFacade.h>

#include <kvn/SettingAccessors.h>

bool SettingsFacade::GetLayerAttributes(const std::string& name, LayerAttributeRecord& record) const {
  return ::GetLayerAttributes(name, record);
}

bool SettingsFacade::GetLayerAttributesById(int id, LayerAttributeRecord& record) const {
  return ::GetLayerAttributesById(id, record);
}

bool SettingsFacade::SetLayerAttributes(const std::string& name, const LayerAttributeRecord& record) const {
  return ::SetLayerAttributes(name, record);
}

bool SettingsFacade::SetLayerAttributesById(int id, const LayerAttributeRecord& record) const {
  return ::SetLayerAttributesById(id, record);
}

bool SettingsFacade::SetObjectAttributeRecord(const std::string& name, const ObjectAttributeRecord& record) const {
  return ::SetObjectAttributeRecord(name, record);
}

// Returns 0 for an identifier with no object name, as the forwarded function does.
int SettingsFacade::IsObjectVisibleById(int id) const { return ::IsObjectVisibleById(id); }

bool SettingsFacade::GetSheetSizeById(int id, SheetSizeRecord& size) const { return ::GetSheetSizeById(id, size); }

bool SettingsFacade::SetSheetSizeById(int id, const SheetSizeRecord& size) const {
  return ::SetSheetSizeById(id, size);
}

bool SettingsFacade::GetSheetSizeFlagsById(int id, std::vector<char>& flags) const {
  return ::GetSheetSizeFlagsById(id, flags);
}

bool SettingsFacade::GetSettingFlags(const std::string& name, std::vector<char>& flags) const {
  return ::GetSettingFlags(name, flags);
}

bool SettingsFacade::IsSettingReadOnly(const std::string& name) const { return ::IsSettingReadOnly(name); }
