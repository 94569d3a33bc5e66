#pragma once
// One object through which a caller reaches the layer, object, paper-size and
// flag accessors of SettingAccessors.h; it keeps nothing of its own.
#include <kvn/SettingRecords.h>

#include <string>
#include <vector>

class SettingsFacade {
public:
  bool GetLayerAttributes(const std::string& name, LayerAttributeRecord& record) const;
  bool GetLayerAttributesById(int id, LayerAttributeRecord& record) const;
  bool SetLayerAttributes(const std::string& name, const LayerAttributeRecord& record) const;
  bool SetLayerAttributesById(int id, const LayerAttributeRecord& record) const;
  bool SetObjectAttributeRecord(const std::string& name, const ObjectAttributeRecord& record) const;
  int IsObjectVisibleById(int id) const;
  bool GetSheetSizeById(int id, SheetSizeRecord& size) const;
  bool SetSheetSizeById(int id, const SheetSizeRecord& size) const;
  bool GetSheetSizeFlagsById(int id, std::vector<char>& flags) const;
  bool GetSettingFlags(const std::string& name, std::vector<char>& flags) const;
  bool IsSettingReadOnly(const std::string& name) const;
};
