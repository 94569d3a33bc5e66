#pragma once
// The resolution a component-database object's lengths are stored in, kept
// as one of its attributes. An object without the attribute reads as
// resolution id 1.
#include <kvconfig/Metrics.h>

namespace Qadex {
class IGroup;
class IComp;
}  // namespace Qadex

Kvn::Metrics::Resolution GetResolutionAttribute(const Qadex::IGroup& group);
// A component without its own attribute reads its symbol's.
Kvn::Metrics::Resolution GetResolutionAttribute(const Qadex::IComp& component);
void SetResolutionAttribute(Qadex::IGroup& group, Kvn::Metrics::Resolution resolution);
void SetResolutionAttribute(Qadex::IComp& component, Kvn::Metrics::Resolution resolution);
