/*
 * Reads and writes a resolution as a text attribute on groups and components of the Qadex data
 * model. All four functions use one attribute name, built from the resolution spec attribute and
 * the text property type. A missing or empty text reads back as Resolution::Mil.
 */
#include <kvn/ResolutionAttribute.h>
#include <kvnutils/PropertyMangler.h>
#include <qadex/QadexPI.h>

using Kvn::Metrics::Resolution;

namespace {

// The data-model type of a text property.
constexpr int kTextPropertyType = 4;

const Qadex::String& AttributeName() {
  // Built on first use and then kept, so every getter and setter uses the same mangled name.
  static const Qadex::String name =
      Kvn::Utils::CPropertyMangler::Mangle(Resolution::GetResolutionSpecAttribute(), kTextPropertyType);
  return name;
}

Resolution FromText(const Qadex::String& text) { return text.IsEmpty() ? Resolution(Resolution::Mil) : Resolution(text.str()); }

}  // namespace

Resolution GetResolutionAttribute(const Qadex::IGroup& group) {
  Qadex::String text;
  group.GetAttribute(AttributeName(), text);
  return FromText(text);
}

Resolution GetResolutionAttribute(const Qadex::IComp& component) {
  Qadex::String text;
  component.GetAttribute(AttributeName(), text, 1);
  return FromText(text);
}

void SetResolutionAttribute(Qadex::IGroup& group, Resolution resolution) {
  group.SetAttribute(AttributeName(), resolution.Text());
}

void SetResolutionAttribute(Qadex::IComp& component, Resolution resolution) {
  component.SetAttribute(AttributeName(), resolution.Text());
}
