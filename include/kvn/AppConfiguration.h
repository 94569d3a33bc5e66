#pragma once
// The application settings store: named, typed properties whose values are
// texts, each value with a read-only flag, together with the texts the
// property inherits from the shared configuration directories. The host
// creates and loads the store; pages read and write it by property name.
#include <win32/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Kvn {

enum class ConfigPropertyType : std::int32_t {
  Bool = 1,
  Int = 2,
  Layer = 3,
  Object = 4,
  List = 5,
  String = 6,
  Size = 7,
  Font = 8,
  IctObject = 9,
};

struct ConfigProperty {
  std::string name;
  std::vector<char> readonly;  // one flag per value; 1 = locked
  std::vector<std::string> values;
  std::vector<std::string> inherited;  // what the property holds without the user's own configuration
  ConfigPropertyType type{};           // meaningful in the store's own records only
};

class AppConfigurationImpl;

class iAppConfiguration {
public:
  // Listeners belong to the host; the store never deletes one.
  class iEventSink {
  public:
    virtual void OnPropertyChanged(const std::string& name, float value) = 0;
    virtual ~iEventSink() = default;
  };

  iAppConfiguration();
  ~iAppConfiguration();
  iAppConfiguration(const iAppConfiguration&) = delete;
  iAppConfiguration& operator=(const iAppConfiguration&) = delete;

  // Every named operation returns false for a name that is not registered
  // and then changes nothing and notifies nobody.
  bool GetProperty(ConfigProperty& property);
  // Replaces the unlocked values; listeners hear of it before the change.
  bool SetProperty(const ConfigProperty& property);
  bool SetPropertyValues(const std::string& name, const std::vector<std::string>& values);

  float GetValue(const std::string& name);
  bool SetValue(const std::string& name, float value);
  int IsObjectVisible(const std::string& name);
  bool GetObjectAttributes(std::string name, int& visible, int& selectable, COLORREF& color, int& fillStyle,
                           int& lineStyle, int& lineThickness);
  bool SetObjectAttributes(std::string name, int visible, int selectable, COLORREF color, int fillStyle,
                           int lineStyle, int lineThickness);
  // The colour pair of the property "ICT" + kind.
  bool GetIctObjectAttributes(const std::string& kind, COLORREF& color, COLORREF& textColor);
  bool SetIctObjectAttributes(const std::string& kind, COLORREF color, COLORREF textColor);

  bool Advise(iEventSink* sink);
  bool Unadvise(iEventSink* sink);

  // Loading registers every property with its default and reads the
  // configuration directories from the installation's to the user's.
  bool Load();
  bool Load(const std::string& projectPath);
  // Writes into the user's configuration what differs from the inherited
  // values. Refused (false) unless the last load read the user's
  // configuration, so a file the store did not read is never overwritten.
  bool Save();

  // A process-wide store that nothing loads.
  static iAppConfiguration& Instance();

private:
  AppConfigurationImpl* impl_;
};

}  // namespace Kvn
