/*
 * Builds the About box from its template, fills in the machine's figures and fits the window to
 * the resulting texts. The constructor's order matters: the controls must exist before they are
 * filled, and the columns can be measured only once the texts and the bold font are final. The
 * figures are read once, at construction, and do not follow later changes. Painting takes the
 * places of icon and title from their controls, so it follows wherever the fitting moved them.
 */
#include "shell/about_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "base/format.h"
#include "engine/texts.h"
#include "platform/application_identity.h"
#include "platform/config_paths.h"
#include "platform/dialog_background.h"
#include "platform/dialog_template.h"
#include "platform/system_facts.h"
#include "resources/about_dialogs.h"
#include "shell/drawing_objects.h"
#include "shell/title_art.h"

namespace numora {
namespace {

using namespace resources;

// Shown for a figure the system does not give.
constexpr char kUnknownFigure[] = "—";

// The bold font of the static texts is never taller than this, in pixels.
constexpr int kBoldFontHeight = 15;

// FitColumns uses each id here and in kFigures without a null check, so kAboutDialog must hold a
// QLabel for every one.
constexpr int kLabels[] = {kCoprocessorLabel, kMemoryLabel, kDiskLabel, kResourcesLabel};
constexpr int kFigures[] = {kCoprocessorText, kMemoryText, kDiskText, kResourcesText};

void SetText(QDialog& dialog, int id, const std::string& text) {
  if (auto* label = platform::Control<QLabel>(dialog, id))
    label->setText(QString::fromStdString(text));
}

// Measures with the label's current font, so the result is out of date once the font or text
// changes.
int TextWidth(const QLabel& label) {
  return label.fontMetrics().horizontalAdvance(label.text());
}

}  // namespace

// The largest 64-bit count has 20 digits; with six separators and the terminator it takes 27 of
// the buffer's 32 characters.
std::string FreeMemoryText(std::optional<std::uint64_t> bytes, char thousandsSep) {
  if (!bytes) return kUnknownFigure;
  char grouped[32];
  const std::string digits = std::to_string(*bytes);
  if (!GroupDigits(digits.c_str(), grouped, thousandsSep)) return kUnknownFigure;
  return std::string(grouped) + LoadText(kTextBytes);
}

// Zero is a real figure and is shown; only an empty optional gives the dash. The unit text is
// appended as it stands, so any blank before it must be part of that text.
std::string PercentFreeText(std::optional<int> percent) {
  if (!percent) return kUnknownFigure;
  return std::to_string(*percent) + LoadText(kTextPercentFree);
}

// Climbs to the nearest folder that exists, since free space can't be asked of a missing one. With
// /a/b/c where only /a exists, the result is /a; the climb ends at the root at the latest.
QString DiskFigureFolder() {
  QFileInfo folder(platform::ConfigDirectory());
  while (!folder.exists() && !folder.isRoot()) folder = QFileInfo(folder.absolutePath());
  return folder.absoluteFilePath();
}

AboutDialog::AboutDialog(char thousandsSep, QWidget* parent) : QDialog(parent) {
  platform::BuildDialog(*this, kAboutDialog);
  FillTexts(thousandsSep);
  UseBoldFont();
  FitColumns();
  if (auto* ok = platform::Control<QPushButton>(*this, kAboutOk)) {
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
  }
}

void AboutDialog::FillTexts(char thousandsSep) {
  SetText(*this, kDiskText,
          PercentFreeText(platform::FreeSpacePercent(DiskFigureFolder().toStdString())));
  SetText(*this, kResourcesText, PercentFreeText(platform::FreeDescriptorPercent()));
  SetText(*this, kMemoryText, FreeMemoryText(platform::AvailableMemoryBytes(), thousandsSep));
  SetText(*this, kCoprocessorText,
          LoadText(platform::HasFloatingPointUnit() ? kTextCoprocessorPresent
                                                    : kTextCoprocessorAbsent));
  // The template's own text carries the %s, so it has to be built before this runs.
  if (auto* version = platform::Control<QLabel>(*this, kVersionText))
    version->setText(
        version->text().replace("%s", QString::fromUtf8(platform::ApplicationVersion())));
}

void AboutDialog::UseBoldFont() {
  QFont bold = font();
  bold.setBold(true);
  const QWidget* resources = platform::ControlById(*this, kResourcesText);
  // A control 13 pixels high gives a 13-pixel cell; one of 20 is capped at 15.
  bold = FontWithCellHeight(bold, std::min(kBoldFontHeight, resources->height()));
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    label->setFont(bold);
    // The text keeps its line even when the figure column is only one text high.
    label->setMinimumHeight(label->fontMetrics().height());
    label->resize(label->width(), std::max(label->height(), label->fontMetrics().height()));
  }
}

// The labels end where the template puts them and the figures start there; a text longer
// than its place (a long translation, a large memory figure, a wide font) moves the columns
// and widens the dialog instead of being cut.
void AboutDialog::FitColumns() {
  // The bold font went to the labels only, so the units still follow the dialog's own font.
  const platform::DialogUnits units = platform::DialogUnitsOf(font());
  const int margin = units.X(4);
  int labelWidth = 0, figureWidth = 0;
  for (int id : kLabels)
    labelWidth = std::max(labelWidth, TextWidth(*platform::Control<QLabel>(*this, id)));
  for (int id : kFigures)
    figureWidth = std::max(figureWidth, TextWidth(*platform::Control<QLabel>(*this, id)));
  const QWidget* firstLabel = platform::ControlById(*this, kCoprocessorLabel);
  const QWidget* firstFigure = platform::ControlById(*this, kCoprocessorText);
  // Taken before anything moves, so the template's distance between the columns is kept.
  const int gap = firstFigure->x() - (firstLabel->x() + firstLabel->width());
  // Everything moves right when the labels need more room than the left side gives.
  const int shift = std::max(0, margin + labelWidth - (firstLabel->x() + firstLabel->width()));
  // With margin 6, labels 120 wide and a right edge at 100, the shift is 26, which puts the widest
  // label exactly at the margin.
  if (shift > 0) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      child->move(child->x() + shift, child->y());
  }
  // Read again because the shift may have moved the label.
  const int labelRight = firstLabel->x() + firstLabel->width();
  for (int id : kLabels) {
    QWidget* label = platform::ControlById(*this, id);
    label->setGeometry(labelRight - labelWidth, label->y(), labelWidth, label->height());
  }
  const int figureLeft = labelRight + gap;
  for (int id : kFigures) {
    auto* figure = platform::Control<QLabel>(*this, id);
    figure->setWordWrap(false);  // a figure is one line: it must never lose its unit below
    figure->setGeometry(figureLeft, figure->y(), std::max(figure->width(), figureWidth),
                        figure->height());
  }
  const int needed = figureLeft + figureWidth + margin;
  // At width 300 with shift 26, a need of 310 gives 326 and OK stays; a need of 350 gives 350 and
  // OK moves 24 more, keeping its distance from the right edge.
  const int width = std::max(this->width() + shift, needed);
  if (QWidget* ok = platform::ControlById(*this, kAboutOk))
    ok->move(ok->x() + (width - this->width() - shift), ok->y());
  int height = this->height();
  // QRect's bottom() is the last row inside, hence the + 1.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    height = std::max(height, child->geometry().bottom() + 1 + units.Y(3));
  setFixedSize(width, height);
}

// The background goes first because it covers the whole area; the frame, icon and title are drawn
// over it.
void AboutDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::FillDialogBackground(painter, rect());
  DrawRaisedFrame(painter, rect());
  if (const QWidget* icon = platform::ControlById(*this, kIconArea))
    DrawShadowedIcon(painter, icon->geometry());
  if (const QWidget* title = platform::ControlById(*this, kTitleArea))
    DrawTitle(painter, title->geometry());
}

}  // namespace numora
