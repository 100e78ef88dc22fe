// Copy of the schedule to the clipboard: plain text and the "Csv" format, announced at copy
// time and written only when a program asks for them, from a snapshot of the inputs and of
// the dialog's summary taken at copy time. The copy outlives the schedule dialog.
#pragma once

#include <QMimeData>

#include "windows/core/schedule_text.h"

namespace numora {

// What a copy or a print job writes from: the inputs, the summary as shown, the separators.
struct ScheduleSnapshot {
  ScheduleParams params;
  ScheduleSummary summary;
  char group = ',';
  char decimal = '.';
};

// The schedule's text in one layout, the table built afresh from the snapshot. Empty when the
// table cannot be built.
std::string RenderSchedule(const ScheduleSnapshot& snapshot, ScheduleTextFormat format);

// The clipboard data of a copy: renders each format on request.
class ScheduleMimeData final : public QMimeData {
  Q_OBJECT

 public:
  // The registered name of the comma-separated format, offered beside "text/csv".
  static constexpr const char* kCsvFormat = "Csv";

  explicit ScheduleMimeData(ScheduleSnapshot snapshot);

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  ScheduleSnapshot snapshot_;
};

// Puts a copy of the schedule on the clipboard; replaces a copy still pending.
bool CopySchedule(const ScheduleSnapshot& snapshot);
// True while the clipboard still holds this program's copy of the schedule.
bool ScheduleExportPending();
// Takes this program's copy of the schedule off the clipboard, if it is still there. Called
// when the schedule dialog opens; copying X replaces it anyway.
void CancelScheduleExport();

}  // namespace numora
