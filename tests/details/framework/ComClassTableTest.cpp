/*
 * These tests check the fake COM layer: GUID parsing, a class table filled by RegisteredClass
 * objects, and a running-object table. A registration is reachable by class id or ProgID only
 * while its RegisteredClass lives, and a newer registration of the same class hides an older one
 * until the newer one goes away. Creation fails with the usual HRESULTs for unknown interfaces,
 * aggregation and unregistered classes. fakeObjectsAlive confirms every table releases what it
 * held.
 */
#include <gtest/gtest.h>

#include <com/oleauto.h>

#include "FakeCom.h"

using framework_test::fakeObjectsAlive;
using framework_test::FakeUnknown;
using framework_test::RegisteredClass;

namespace {
// {0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}
constexpr CLSID kClass{0x0f1e2d3c, 0x4b5a, 0x6978, {0x87, 0x96, 0xa5, 0xb4, 0xc3, 0xd2, 0xe1, 0xf0}};
}  // namespace

// Only the braced form parses, in either letter case. A missing brace, leading space, misplaced
// hyphen, non-hex digit, sign or empty text each fail.
TEST(ComGuid, OnlyTheRegistryFormParses) {
  struct Case {
    const char* text;
    bool parses;
  };
  for (Case c : {Case{"{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}", true},
                 Case{"{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}", true},
                 Case{"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", false}, Case{"{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", false},
                 Case{" {0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}", false},
                 Case{"{0f1e2d3c4b5a-6978-8796-a5b4c3d2e1f0-}", false},
                 Case{"{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fx}", false},
                 Case{"{+f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}", false}, Case{"", false}}) {
    GUID guid;
    EXPECT_EQ(com::ParseGuid(c.text, guid), c.parses) << c.text;
    if (c.parses) {
      EXPECT_EQ(guid, kClass) << c.text;
    }
  }
}

TEST(ComClassTable, CreatesRegisteredClassesByClassIdOrProgId) {
  {
    // The registration lives only inside this block, so the checks after it see the class revoked.
    RegisteredClass registered(kClass, "Korvane.Test.1", [] { return new FakeUnknown; });
    CLSID clsid;
    ASSERT_EQ(CLSIDFromString("Korvane.Test.1", &clsid), S_OK);
    EXPECT_EQ(clsid, kClass);
    EXPECT_EQ(CLSIDFromString("Korvane.Other.1", &clsid), CO_E_CLASSSTRING);

    IUnknown* object = nullptr;
    ASSERT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&object)), S_OK);
    com::Ptr<IUnknown> held(object);
    void* other = nullptr;
    EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_ALL, IID_IDispatch, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    // Passing an outer object asks for aggregation, which the class refuses.
    EXPECT_EQ(CoCreateInstance(kClass, object, CLSCTX_ALL, IID_IUnknown, &other), CLASS_E_NOAGGREGATION);
  }
  // The output starts non-null to prove that a failed creation clears it.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG)
      << "revoked with its registration";
  EXPECT_EQ(object, nullptr);
  CLSID clsid;
  EXPECT_EQ(CLSIDFromProgID("Korvane.Test.1", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(fakeObjectsAlive, 0) << "the table released its class object";
}

// Each factory counts its creations: the call inside the block uses the second, newer
// registration, and the call after it uses the first again.
TEST(ComClassTable, ALaterRegistrationHidesAnEarlierOneUntilRevoked) {
  int madeFirst = 0;
  int madeSecond = 0;
  RegisteredClass first(kClass, nullptr, [&] { ++madeFirst; return new FakeUnknown; });
  auto create = [] {
    IUnknown* object = nullptr;
    CoCreateInstance(kClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object));
    com::Ptr<IUnknown> release(object);
  };
  {
    RegisteredClass second(kClass, nullptr, [&] { ++madeSecond; return new FakeUnknown; });
    create();
  }
  create();
  EXPECT_EQ(madeFirst, 1);
  EXPECT_EQ(madeSecond, 1);
  // An unknown cookie is rejected.
  EXPECT_EQ(CoRevokeClassObject(12345), E_INVALIDARG);
}

// The object is reachable only between register and revoke. Revoking drops the table's reference,
// which brings fakeObjectsAlive back to 0, and a second revoke of the same cookie fails.
TEST(ComRunningObjects, AnObjectIsReachableOnlyWhileItIsRegistered) {
  IUnknown* found = nullptr;
  EXPECT_EQ(GetActiveObject(kClass, nullptr, &found), MK_E_UNAVAILABLE);
  EXPECT_EQ(found, nullptr);
  auto* object = new FakeUnknown;
  DWORD cookie = 0;
  ASSERT_EQ(RegisterActiveObject(object, kClass, ACTIVEOBJECT_STRONG, &cookie), S_OK);
  object->Release();  // the table keeps it alive
  ASSERT_EQ(GetActiveObject(kClass, nullptr, &found), S_OK);
  EXPECT_EQ(found, object);
  found->Release();
  EXPECT_EQ(RevokeActiveObject(cookie, nullptr), S_OK);
  EXPECT_EQ(fakeObjectsAlive, 0);
  EXPECT_EQ(GetActiveObject(kClass, nullptr, &found), MK_E_UNAVAILABLE);
  EXPECT_EQ(RevokeActiveObject(cookie, nullptr), E_INVALIDARG);
}
