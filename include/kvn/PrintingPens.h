#pragma once
// The pens objects print with, per object name, from the defaults or a pen
// file; and the attributes objects print with, taken from the library's own
// store with the printing colours applied. While a printing run is open the
// attributes of the objects 0 to 10 are held as they were when it began.
#include <kvn/SettingRecords.h>

#include <memory>
#include <string>

struct PrintingPensImpl;

class PrintingPens {
public:
  PrintingPens();
  ~PrintingPens();
  PrintingPens(const PrintingPens&) = delete;
  PrintingPens& operator=(const PrintingPens&) = delete;

  static PrintingPens& Instance();

  // Back to the default pens; the next LoadPenFile reads its file again.
  void ResetPens();
  bool GetPen(const std::string& name, PenRecord& pen);
  bool GetPenById(int id, PenRecord& pen);
  // A pen file holds one line per pen: the pen's name directly followed by
  // its number, fill style and line style ("NET12 1 0"). Only a file that
  // sets every pen is taken; otherwise the pens stay as they were. The file
  // taken last is not read again.
  bool LoadPenFile(const std::string& path);
  bool PensDiffer();

  // False when the store has no entry for the name; the record then holds
  // zeros and still the printing colour.
  bool GetPrintingAttributes(const std::string& name, ObjectAttributeRecord& record);
  bool GetPrintingAttributesById(int id, ObjectAttributeRecord& record);
  // Opens (true) or closes a printing run, which may nest; the depth after.
  int BeginEndPrinting(bool begin);
  // From the run's snapshot while a run is open, otherwise from the store.
  bool GetObjectPrintAttributes(int id, ObjectAttributeRecord& record);
  // Writes the store and, in an open run, takes the object's snapshot again.
  bool SetObjectAttributesById(int id, const ObjectAttributeRecord& record);
  // Null for an identifier without a snapshot record.
  ObjectAttributeRecord* SnapshotEntry(int id);

private:
  void EnsurePens();

  std::unique_ptr<PrintingPensImpl> impl_;
};
