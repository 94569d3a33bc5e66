/*
 * Implements CDBPI over qadex::TheDatabase: a sub-client attaches to one design path, looks up
 * snapshots by name within it, and detaches. Each call is recorded before it is checked, so failed
 * calls appear in the log too.
 */
#include <qadex/Database.h>

namespace Qadex {

Result CDBPI::AttachSubClient(const String& designPath, const String& clientName) {
  qadex::Database& database = qadex::TheDatabase();
  database.Record("attach " + designPath.str() + " " + clientName.str());
  auto design = database.designs.find(designPath.str());
  // Failures leave design_ and the attached count unchanged.
  if (design == database.designs.end()) return Result::Failure("No design at " + designPath.str());
  if (design->second.refuseAttach) return Result::Failure("The design refuses sub-clients");
  design_ = designPath.str();
  ++database.attached;
  return Result();
}

Result CDBPI::GetSnapshotByName(const String& name, ContainerT<const ISnapshot>& snapshot) {
  qadex::Database& database = qadex::TheDatabase();
  database.Record("snapshot " + name.str());
  // The design is looked up again on each call, so one removed from the database after attaching
  // answers "Not attached".
  auto design = database.designs.find(design_);
  if (design_.empty() || design == database.designs.end()) return Result::Failure("Not attached");
  auto found = design->second.snapshots.find(name.str());
  if (found == design->second.snapshots.end()) return Result::Failure("No snapshot " + name.str());
  // The container points into the database's map, so it stays valid only while that design and
  // snapshot remain.
  snapshot.reset(&found->second);
  return Result();
}

Result CDBPI::DetachSubClient() {
  qadex::Database& database = qadex::TheDatabase();
  database.Record("detach " + design_);
  // A second detach fails here, so attached drops once per attach.
  if (design_.empty()) return Result::Failure("Not attached");
  design_.clear();
  --database.attached;
  return Result();
}

}  // namespace Qadex
