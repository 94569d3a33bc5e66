#pragma once
// The host's navigator add-in. Clients find the running add-in by its ProgID
// in the running object table and call it through IDispatch only.
#include <com/oleauto.h>

#include <memory>
#include <vector>

inline constexpr IID IID_INavigatorAddin{0x2dac4b3c, 0xa846, 0x4ff0, {0x8b, 0xa1, 0xa2, 0xf9, 0x8f, 0x77, 0x56, 0x5d}};
inline constexpr CLSID CLSID_NavigatorAddin{0x6f1d2a40, 0x3c5e, 0x4b7a, {0x9e, 0x21, 0x5a, 0x0c, 0x7d, 0x44, 0x18, 0xb3}};
inline constexpr char kNavigatorAddinProgId[] = "Navigator.Addin.1";
// Methods by dispatch id.
constexpr DISPID DISPID_NotifySettingsApplied = 1;

struct INavigatorAddin : IDispatch {
 protected:
  ~INavigatorAddin() = default;
};

namespace navigator {

// One IDispatch::Invoke as the add-in received it.
struct Invocation {
  DISPID member = 0;
  WORD flags = 0;
  std::vector<VARIANT> arguments;  // as passed, last first
  bool resultWanted = false;
};

class Addin;

// The add-in running for the lifetime of this object: its class is known by
// the ProgID and its object is in the running object table.
class RunningAddin {
 public:
  RunningAddin();
  ~RunningAddin();
  RunningAddin(const RunningAddin&) = delete;
  RunningAddin& operator=(const RunningAddin&) = delete;

  const std::vector<Invocation>& Invocations() const;
  // Every later Invoke answers `result` (S_OK: succeeds again).
  void FailWith(HRESULT result);
  // References held by clients, beyond the add-in's own and the tables'.
  int ClientReferences() const;

 private:
  Addin* addin_;
  DWORD classCookie_ = 0;
  DWORD runningCookie_ = 0;
};

}  // namespace navigator
