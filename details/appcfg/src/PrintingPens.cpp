/*
 * One PrintingPens instance keeps the pens used for printing and a snapshot of the drawing
 * objects' print attributes, all held in a PrintingPensImpl. The pens start empty, are filled from
 * DefaultPens on first use and can be replaced by a pen file through LoadPenFile. BeginEndPrinting
 * counts nested begin and end calls; the first begin takes the snapshot, and while the depth is
 * above zero reads come from it and writes through SetObjectAttributesById refresh it.
 */
#include <kvn/PrintingPens.h>

#include <kvn/AppConfiguration.h>
#include <kvn/SettingAccessors.h>
#include <kvn/SettingKeyNames.h>

#include "PrintingColor.h"
#include "PrintingPensImpl.h"

#include <algorithm>
#include <cstddef>
#include <utility>

PrintingPens::PrintingPens() : impl_(std::make_unique<PrintingPensImpl>()) {}

PrintingPens::~PrintingPens() = default;

PrintingPens& PrintingPens::Instance() {
  static PrintingPens pens;
  return pens;
}

void PrintingPens::ResetPens() {
  impl_->pens = DefaultPens();
  // The pens no longer come from the file: loading it again must read it.
  impl_->penFile.clear();
}

void PrintingPens::EnsurePens() {
  // Empty means never filled, since ResetPens and a successful LoadPenFile both leave the map
  // non-empty.
  if (impl_->pens.empty()) impl_->pens = DefaultPens();
}

bool PrintingPens::GetPen(const std::string& name, PenRecord& pen) {
  EnsurePens();
  auto found = impl_->pens.find(name);
  if (found == impl_->pens.end()) return false;
  pen = found->second;
  return true;
}

bool PrintingPens::GetPenById(int id, PenRecord& pen) {
  std::string name;
  return ObjectKeyName(id, name) && GetPen(name, pen);
}

bool PrintingPens::LoadPenFile(const std::string& path) {
  // The empty path names no file, even before any file was taken.
  if (!path.empty() && path == impl_->penFile) return true;
  // A failed read leaves both the pens and the remembered file as they were.
  auto pens = ReadPenFile(path);
  if (!pens) return false;
  impl_->pens = std::move(*pens);
  impl_->penFile = path;
  return true;
}

bool PrintingPens::PensDiffer() {
  // Pens never asked for are the defaults.
  EnsurePens();
  const PenMap& defaults = DefaultPens();
  // Both maps are sorted by name, so they line up entry by entry; ReadPenFile only sets the
  // defaults' own entries, so the names always match.
  return !std::equal(impl_->pens.begin(), impl_->pens.end(), defaults.begin(), defaults.end(),
                     [](const auto& left, const auto& right) {
                       return left.first == right.first && SamePen(left.second, right.second);
                     });
}

bool PrintingPens::GetPrintingAttributes(const std::string& name, ObjectAttributeRecord& record) {
  int visible = 0, selectable = 0, fillStyle = 0, lineStyle = 0, lineThickness = 0;
  COLORREF color = 0;
  bool found = Kvn::iAppConfiguration::Instance().GetObjectAttributes(name, visible, selectable, color, fillStyle,
                                                                      lineStyle, lineThickness);
  record.name = name;
  record.visible = static_cast<BYTE>(visible);
  record.selectable = static_cast<BYTE>(selectable);
  // Outside printing PrintingColor gives nothing and the configured colour stays.
  record.color = PrintingColor(name).value_or(color);
  record.style = MakeStyleWord(fillStyle, lineStyle);
  record.lineThickness = lineThickness;
  return found;
}

bool PrintingPens::GetPrintingAttributesById(int id, ObjectAttributeRecord& record) {
  std::string name;
  return ObjectKeyName(id, name) && GetPrintingAttributes(name, record);
}

int PrintingPens::BeginEndPrinting(bool begin) {
  if (begin) {
    if (impl_->printingDepth == 0) {
      // Only the outermost begin snapshots ids 0 to 10; a nested begin keeps that snapshot, so the
      // attributes stay fixed for the whole run.
      for (int id = 0; id < kSnapshotCount; ++id) GetPrintingAttributesById(id, impl_->snapshot[id]);
    }
    ++impl_->printingDepth;
  } else if (impl_->printingDepth > 0) {
    // An end without a begin closes nothing; a depth below zero would keep
    // the next run from taking its snapshot.
    --impl_->printingDepth;
  }
  // The depth after the change: begin, begin, end gives 1, 2, 1.
  return impl_->printingDepth;
}

bool PrintingPens::GetObjectPrintAttributes(int id, ObjectAttributeRecord& record) {
  // An id outside the snapshot is read live even while printing.
  const ObjectAttributeRecord* held = impl_->printingDepth > 0 ? SnapshotEntry(id) : nullptr;
  if (!held) return GetPrintingAttributesById(id, record);
  record = *held;
  return true;
}

bool PrintingPens::SetObjectAttributesById(int id, const ObjectAttributeRecord& record) {
  // The snapshot is refreshed after the store whether or not storing succeeded, so attributes read
  // later in the run show the change.
  bool stored = SetObjectAttributeRecordById(id, record);
  ObjectAttributeRecord* held = impl_->printingDepth > 0 ? SnapshotEntry(id) : nullptr;
  if (held) GetPrintingAttributesById(id, *held);
  return stored;
}

ObjectAttributeRecord* PrintingPens::SnapshotEntry(int id) {
  return id >= 0 && id < kSnapshotCount ? &impl_->snapshot[static_cast<size_t>(id)] : nullptr;
}
