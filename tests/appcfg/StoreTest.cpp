/*
 * These tests exercise the configuration store directly: loading from the install directory,
 * reading and writing properties as text lists with per-value read-only flags, and a numeric cache
 * that rewrites texts in its own spelling. They also cover object and ICT attribute helpers that
 * split into or join several texts, and change notifications to sinks in the order they were
 * added. SetProperty notifies while the old values are still visible and keeps locked values.
 * SetPropertyValues also replaces the inherited values, and its listeners see the new state.
 * Nothing is known before Load, and reloading discards changes that were not saved.
 */
#include "ConfigDirs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kvtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Each test starts from an install-level GRID_LAYER whose FILL_STYLE is "7" and locked. Load must
// succeed before any property is known.
class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    dirs_.Write(Dir::Install,
                Key("Korvane/LAYERS/", Element("layer", "GRID_LAYER", {{"FILL_STYLE", "7"}}, {"FILL_STYLE"})));
    ASSERT_TRUE(store_.Load());
  }

  ConfigDirs dirs_;
  Kvn::iAppConfiguration store_;
};

// A store that was never loaded fails every lookup and write, leaves outputs untouched and reads
// numbers as 0.
TEST(StoreBeforeLoadTest, KnowsNoPropertyAndHasNoCache) {
  Kvn::iAppConfiguration store;
  Kvn::ConfigProperty property{"UNIT", {1}, {"kept"}, {}, {}};
  EXPECT_FALSE(store.GetProperty(property));
  EXPECT_THAT(property.values, ElementsAre("kept"));
  EXPECT_FALSE(store.SetValue("GRIDON", 1));
  EXPECT_EQ(store.GetValue("GRIDON"), 0.0f);
  EXPECT_EQ(store.IsObjectVisible("NET"), 0);
  EXPECT_FALSE(store.Save());
}

// Each refused call must also leave the sink without calls, so a failure never produces a
// notification.
TEST_F(StoreTest, UnregisteredNamesChangeNothingAndNotifyNobody) {
  RecordingSink sink;
  store_.Advise(&sink);
  Kvn::ConfigProperty property{"NO_SUCH", {0}, {"x"}, {"y"}, {}};
  EXPECT_FALSE(store_.GetProperty(property));
  EXPECT_THAT(property.values, ElementsAre("x"));
  EXPECT_FALSE(store_.SetProperty(property));
  EXPECT_FALSE(store_.SetPropertyValues("NO_SUCH", {"1"}));
  EXPECT_FALSE(store_.SetValue("UNIT", 1));  // a String has no numeric cache entry
  EXPECT_FALSE(store_.SetObjectAttributes("GRIDON", 1, 1, 0, 0, 0, 0));
  EXPECT_THAT(sink.calls, IsEmpty());
}

// The sink reads the property during the notification and still sees the old texts, so listeners
// are told before the new values are stored. The locked second value keeps "7" despite the "1"
// passed in.
TEST_F(StoreTest, SetPropertyKeepsLockedValuesAndListenersSeeTheOldState) {
  RecordingSink sink;
  std::vector<std::string> seen;
  sink.onCall = [&](const std::string& name, float) { seen = Get(store_, name).values; };
  store_.Advise(&sink);

  EXPECT_TRUE(Set(store_, "GRID_LAYER", {"0x0000ff", "1", "2"}));
  EXPECT_THAT(seen, ElementsAre("0xffffff", "7", "0"));
  EXPECT_THAT(Get(store_, "GRID_LAYER").values, ElementsAre("0x0000ff", "7", "2"));
  EXPECT_THAT(Get(store_, "GRID_LAYER").readonly, ElementsAre(0, 1, 0));
  EXPECT_THAT(sink.calls, ElementsAre(Pair("GRID_LAYER", 0.0f)));  // "0x..." reads as 0
}

// Values and flags grow to five and then shrink to none. The flags always match the number of
// values, and the inherited list keeps its single "REFDES" through both writes.
TEST_F(StoreTest, SetPropertyResizesValuesAndFlags) {
  RecordingSink sink;
  store_.Advise(&sink);
  EXPECT_TRUE(Set(store_, "PROPERTIES_TOOLTIP", {"REFDES", "VALUE", "3", "4", "5"}));
  auto property = Get(store_, "PROPERTIES_TOOLTIP");
  EXPECT_EQ(property.values.size(), 5u);
  EXPECT_THAT(property.readonly, ElementsAre(0, 0, 0, 0, 0));
  EXPECT_THAT(property.inherited, ElementsAre("REFDES"));

  EXPECT_TRUE(Set(store_, "PROPERTIES_TOOLTIP", {}));
  EXPECT_THAT(Get(store_, "PROPERTIES_TOOLTIP").values, IsEmpty());
  EXPECT_THAT(Get(store_, "PROPERTIES_TOOLTIP").readonly, IsEmpty());
  EXPECT_THAT(sink.calls, ElementsAre(Pair("PROPERTIES_TOOLTIP", 0.0f), Pair("PROPERTIES_TOOLTIP", 0.0f)));
}

// 123456789 is beyond the 2^24 range where a float holds every integer exactly, yet its text keeps
// every digit. The GetValue comparison holds only because both sides round to the same float.
TEST_F(StoreTest, IntegersKeepEveryDigitThroughTheCache) {
  EXPECT_THAT(Get(store_, "NET_LENGTH_HR").values, ElementsAre("1016000"));
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("254000"));
  EXPECT_THAT(Get(store_, "GRIDON").values, ElementsAre("1"));

  EXPECT_TRUE(Set(store_, "NET_LENGTH_HR", {"123456789"}));
  EXPECT_THAT(Get(store_, "NET_LENGTH_HR").values, ElementsAre("123456789"));
  EXPECT_TRUE(store_.SetValue("GRID_HR", 0.1f));
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("0.1"));
  EXPECT_EQ(store_.GetValue("NET_LENGTH_HR"), 123456789.0f);
}

// A value once written back is written again after any change, of the
// cache or of the texts, and every read shows the latest in the cache's
// spelling.
TEST_F(StoreTest, TextsFollowEveryChangeOfACachedValue) {
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("254000"));
  // A text in another spelling of the same number is rewritten by the cache, so "0254000.0" reads
  // back as "254000".
  EXPECT_TRUE(Set(store_, "GRID_HR", {"0254000.0"}));
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("254000"));
  EXPECT_TRUE(store_.SetValue("GRID_HR", 127000));
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("127000"));
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("127000"));

  // Hex colors come back in lowercase.
  EXPECT_TRUE(Set(store_, "NET", {"1", "1", "0x0000FF", "0", "0", "1"}));
  EXPECT_THAT(Get(store_, "NET").values, ElementsAre("1", "1", "0x0000ff", "0", "0", "1"));
  EXPECT_TRUE(store_.SetObjectAttributes("NET", 0, 1, RGB(0xff, 0, 0), 2, 3, 4));
  EXPECT_THAT(Get(store_, "NET").values, ElementsAre("0", "1", "0xff0000", "2", "3", "4"));

  // A load starts again from the files.
  ASSERT_TRUE(store_.Load());
  // The earlier SetValue was never saved, so loading again restores the file's value.
  EXPECT_THAT(Get(store_, "GRID_HR").values, ElementsAre("254000"));
}

// SetObjectAttributes writes all six texts and notifies only NET. BUS keeps its loaded yellow
// color and thickness 10.
TEST_F(StoreTest, ObjectAttributesAreWrittenBackIntoTheTexts) {
  RecordingSink sink;
  store_.Advise(&sink);
  EXPECT_TRUE(store_.SetObjectAttributes("NET", 0, 1, RGB(0xff, 0, 0), 2, 3, 4));
  EXPECT_THAT(Get(store_, "NET").values, ElementsAre("0", "1", "0xff0000", "2", "3", "4"));
  EXPECT_EQ(store_.IsObjectVisible("NET"), 0);
  EXPECT_EQ(store_.IsObjectVisible("BUS"), 1);

  int visible = -1, selectable = -1, fill = -1, line = -1, thickness = -1;
  COLORREF color = 0;
  EXPECT_TRUE(store_.GetObjectAttributes("BUS", visible, selectable, color, fill, line, thickness));
  EXPECT_EQ(color, RGB(0xff, 0xff, 0));
  EXPECT_EQ(thickness, 10);

  // A layer written through the store comes back in the cache's spelling.
  EXPECT_THAT(Get(store_, "DRAG_LAYER").values, ElementsAre("0x00ff00", "0", "0"));
  EXPECT_THAT(sink.calls, ElementsAre(Pair("NET", 0.0f)));
}

// The ICT helpers store a color and a text color under the object name with an ICT prefix. Unknown
// names fail, leave both outputs at 11 and 12, and notify nobody.
TEST_F(StoreTest, IctPairsGoToTheIctProperties) {
  RecordingSink sink;
  store_.Advise(&sink);
  EXPECT_TRUE(store_.SetIctObjectAttributes("BUS", RGB(1, 2, 3), RGB(4, 5, 6)));
  EXPECT_THAT(Get(store_, "ICTBUS").values, ElementsAre("0x010203", "0x040506"));
  COLORREF color = 0, text = 0;
  EXPECT_TRUE(store_.GetIctObjectAttributes("GROUP", color, text));
  EXPECT_EQ(color, RGB(0xa6, 0xca, 0xf0));
  EXPECT_EQ(text, 0u);

  color = 11, text = 12;
  EXPECT_FALSE(store_.GetIctObjectAttributes("NOTHING", color, text));
  EXPECT_FALSE(store_.SetIctObjectAttributes("NOTHING", 1, 2));
  EXPECT_EQ(color, 11u);
  EXPECT_EQ(text, 12u);
  EXPECT_THAT(sink.calls, ElementsAre(Pair("ICTBUS", 0.0f)));
}

// Adding the same sink a second time is refused, and removing it twice fails the second time. Once
// removed, a sink gets no further calls.
TEST_F(StoreTest, ListenersAreToldInRegistrationOrderOncePerChange) {
  RecordingSink first, second;
  std::vector<std::string> order;
  first.onCall = [&](const std::string&, float) { order.push_back("first"); };
  second.onCall = [&](const std::string&, float) { order.push_back("second"); };
  EXPECT_TRUE(store_.Advise(&first));
  EXPECT_TRUE(store_.Advise(&second));
  EXPECT_FALSE(store_.Advise(&first));

  EXPECT_TRUE(store_.SetValue("GRID_HR", 127000));
  EXPECT_THAT(order, ElementsAre("first", "second"));
  EXPECT_THAT(first.calls, ElementsAre(Pair("GRID_HR", 127000.0f)));

  EXPECT_TRUE(store_.Unadvise(&first));
  EXPECT_FALSE(store_.Unadvise(&first));
  Set(store_, "GRIDON", {"0"});
  EXPECT_EQ(first.calls.size(), 1u);
  EXPECT_THAT(second.calls.back(), Pair("GRIDON", 0.0f));
}

// A sink that removes itself during its own notification gets that one call. The other sink still
// gets both, so removal during delivery does not skip anyone.
TEST_F(StoreTest, AListenerMayUnadviseWhileBeingTold) {
  RecordingSink leaving, staying;
  leaving.onCall = [&](const std::string&, float) { store_.Unadvise(&leaving); };
  store_.Advise(&leaving);
  store_.Advise(&staying);
  Set(store_, "GRIDON", {"0"});
  Set(store_, "GRIDON", {"1"});
  EXPECT_EQ(leaving.calls.size(), 1u);
  EXPECT_EQ(staying.calls.size(), 2u);
}

// Unlike SetProperty, listeners here see the new value, and the inherited list is replaced as
// well.
TEST_F(StoreTest, SetPropertyValuesReplacesInheritedAndListenersSeeTheNewValue) {
  RecordingSink sink;
  std::vector<std::string> seen;
  sink.onCall = [&](const std::string& name, float) { seen = Get(store_, name).values; };
  store_.Advise(&sink);

  EXPECT_TRUE(store_.SetPropertyValues("GRID_HR", {"508000"}));
  EXPECT_THAT(seen, ElementsAre("508000"));
  EXPECT_THAT(sink.calls, ElementsAre(Pair("GRID_HR", 508000.0f)));
  auto property = Get(store_, "GRID_HR");
  EXPECT_THAT(property.values, ElementsAre("508000"));
  EXPECT_THAT(property.inherited, ElementsAre("508000"));
  EXPECT_EQ(store_.GetValue("GRID_HR"), 508000.0f);

  // An empty first text tells nobody, but the value still holds.
  EXPECT_TRUE(store_.SetPropertyValues("NET", {"", "0", "0x0000ff", "0", "0", "1", "extra"}));
  // The empty first text produced no second call, yet all seven texts were stored, and the flags
  // grew to match them.
  EXPECT_EQ(sink.calls.size(), 1u);
  property = Get(store_, "NET");
  EXPECT_THAT(property.values, ElementsAre("0", "0", "0x0000ff", "0", "0", "1", "extra"));
  EXPECT_EQ(property.readonly.size(), property.values.size());
}

}  // namespace
