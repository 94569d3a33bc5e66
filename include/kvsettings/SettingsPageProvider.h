#pragma once
// The interface a COM plug-in's object offers: it hands out the plug-in's
// page factory. The factory must be usable in the calling process, so the
// class is an in-process server.
#include <com/unknown.h>

namespace kvsettings {
class CPropertyPageFactory;
}

// {c9bfafd6-37b5-4b82-8a0a-05833398eeaa}
inline constexpr IID IID_ISettingsPageProvider{
    0xc9bfafd6, 0x37b5, 0x4b82, {0x8a, 0x0a, 0x05, 0x83, 0x33, 0x98, 0xee, 0xaa}};

struct ISettingsPageProvider : IDispatch {
  // The provider keeps the factory; it must hand out the same one each time.
  virtual HRESULT getFactory(kvsettings::CPropertyPageFactory** factory) = 0;

 protected:
  ~ISettingsPageProvider() = default;
};
