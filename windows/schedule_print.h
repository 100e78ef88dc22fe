// Printing the schedule: the clipboard's text with blanks between the columns, in a
// fixed-pitch face, centred on the page as a block (never more than an inch from the left
// edge), with a footer "Página p de N" on every page and a progress box that can cancel.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace numora {

class Printer;
struct ScheduleSnapshot;

// Asks for a printer and prints the schedule of the snapshot; tells the user when it fails.
void PrintSchedule(QWidget* owner, const ScheduleSnapshot& snapshot);

// How a text is printed: the job's name (what a print queue and a PDF's title show), the title
// line at the top of every page, and a date that goes before the page number of every footer.
// Empty ones are left out.
struct PrintHeadings {
  QString docName;
  QString title;
  QString footerDate;
};

// The print job of the schedule: named for the schedule and its system.
PrintHeadings ScheduleHeadings(const ScheduleSnapshot& snapshot);

// Prints text on a printer that is set up; the progress box (owned by owner, which is disabled
// meanwhile) shows printerLine. Returns false when the job failed or was cancelled.
bool PrintScheduleText(Printer& printer, const std::string& text, QWidget* owner,
                       const QString& printerLine, const PrintHeadings& headings);

}  // namespace numora
