/*
 * Turns a source unit, a target unit and a typed value into an explanation line and a result line,
 * and copies the result on request. The source box drives the rest: when it loses the focus, the
 * target list is rebuilt from units of the same category, and later changes of target or value
 * convert again. List entries carry raw pointers into units_, so both lists are emptied before
 * that table is loaded anew. resultText_ decides what can be copied, apart from what the labels
 * show. The close button and Escape both save the settings before the dialog ends.
 */
#include "converter/mezura_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <cstring>

#include "base/language.h"
#include "converter/converter_settings.h"
#include "converter/core/categories.h"
#include "converter/core/unit_lookup.h"
#include "converter/core/utf8_text.h"
#include "converter/filter_dialog.h"
#include "converter/prefix_dialog.h"
#include "converter/system_separators.h"
#include "platform/dialog_template.h"
#include "platform/focus_return.h"
#include "platform/help_window.h"
#include "platform/simple_combo_box.h"
#include "resources/mezura_dialogs.h"

namespace mezura {
namespace {

using numora::platform::Control;
using numora::platform::SimpleComboBox;

// Memory for the program's data cannot be had: say so and end the program.
void OutOfMemory() {
  // The box needs memory itself, so a second failure while it is up comes back here and ends the
  // program at once. Returning would make operator new try again without end.
  static bool reported = false;
  if (reported) std::_Exit(0);
  reported = true;
  QMessageBox box(QMessageBox::Critical, QString(), QString::fromUtf8(numora::Tr(kOutOfMemory)),
                  QMessageBox::Ok);
  box.exec();
  std::_Exit(0);
}

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

QString CaptionForCategory(const char* category) {
  // The pattern is filled by text replacement, not printf: a category "X" gives "Unidade Destino -
  // [X]" when untranslated.
  return QString::fromUtf8(numora::Tr(kTargetCaptionWithCategory))
      .replace("%s", QString::fromUtf8(category));
}

// What is typed in a box's edit field, as far as a unit name goes.
std::string TypedText(const SimpleComboBox& box) {
  // The cut comes before the conversion to UTF-8, so the limit of 49 counts UTF-16 units and not
  // bytes.
  return box.EditText().left(kMaxTypedNameCharacters).toStdString();
}

// The entry of the box that carries this unit, or -1.
int EntryOf(const SimpleComboBox& box, const UnitRecord* unit) {
  // Entries are matched by address, not by name, so the unit must come from the table the list was
  // last filled from.
  for (int i = 0; i < box.Count(); ++i) {
    if (box.ItemData(i) == reinterpret_cast<quintptr>(unit)) return i;
  }
  return -1;
}

}  // namespace

MezuraDialog::MezuraDialog(Options options, QWidget* parent)
    : QDialog(parent), options_(std::move(options)) {
  // The controls must exist before the lookups below can find them.
  numora::platform::BuildDialog(*this, dialog::kMezuraDialog);
  // The filter and prefix dialogs hand the keyboard back, also without a window manager.
  numora::platform::ReturnFocusToOpeners(*this);
  source_ = Control<SimpleComboBox>(*this, dialog::kSourceList);
  target_ = Control<SimpleComboBox>(*this, dialog::kTargetList);
  targetGroup_ = Control<QGroupBox>(*this, dialog::kTargetGroup);
  value_ = Control<QLineEdit>(*this, dialog::kValueField);
  // The conversion reads no more of the field than this: longer text is never taken in.
  value_->setMaxLength(static_cast<int>(kValueFieldCharacters));
  explanation_ = Control<QLabel>(*this, dialog::kExplanation);
  result_ = Control<QLabel>(*this, dialog::kResult);
  copy_ = Control<QPushButton>(*this, dialog::kCopyButton);
  for (QLabel* text : {explanation_, result_}) {
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  // The caption changes with the category, so its widest form is recorded before the dialog is
  // fitted.
  targetGroup_->setProperty(numora::platform::kWidestTextProperty, WidestTargetCaption());
  numora::platform::FitToText(*this);

  // The handler is process-wide; the former one is kept for the destructor to put back. It is set
  // before the unit table is loaded, so that running out of memory there is reported.
  previousNewHandler_ = std::set_new_handler(OutOfMemory);
  // Order matters from here: the start value needs the separators ("1%c00" with "," becomes
  // "1,00") and the unit load needs the settings as its filter. Signals are connected last, so
  // none of this setup starts a conversion.
  separators_ = SystemSeparators();
  ReadConverterSettings(options_.settingsPath, settings_);
  value_->setText(Utf8(FillSeparator(kStartValue, separators_.decimal)));
  ReloadUnits();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
  ConnectControls();
}

MezuraDialog::~MezuraDialog() {
  // The controls outlive this part of the dialog and lose the focus as they go: they must
  // not call back into it.
  source_->disconnect(this);
  target_->disconnect(this);
  value_->disconnect(this);
  value_->removeEventFilter(this);
  std::set_new_handler(previousNewHandler_);
}

void MezuraDialog::ConnectControls() {
  connect(source_, &SimpleComboBox::FocusEntered, this, &MezuraDialog::OnSourceFocusEntered);
  connect(source_, &SimpleComboBox::FocusLeft, this, &MezuraDialog::FillTargetList);
  connect(source_, &SimpleComboBox::SelectionChanged, this, [this] { OnSourceChanged(false); });
  connect(source_, &SimpleComboBox::EditUpdated, this, [this] { OnSourceChanged(true); });
  // A typed target name must become a selected entry first, because the conversion looks at the
  // selected entries and not at the edit text.
  auto resolveAndConvert = [this] {
    ResolveTypedTarget();
    ConvertSelection();
  };
  connect(target_, &SimpleComboBox::SelectionChanged, this, resolveAndConvert);
  connect(target_, &SimpleComboBox::FocusLeft, this, resolveAndConvert);
  // textChanged also fires when the program sets the text, so a reset of the value converts again
  // without a further call.
  connect(value_, &QLineEdit::textChanged, this, &MezuraDialog::ConvertSelection);
  // QLineEdit has no signal for gaining the focus; eventFilter catches both focus changes instead.
  value_->installEventFilter(this);

  connect(Control<QPushButton>(*this, dialog::kCloseButton), &QPushButton::clicked, this,
          [this] { CloseWith(dialog::kCloseButton); });
  connect(copy_, &QPushButton::clicked, this, &MezuraDialog::CopyResult);
  connect(Control<QPushButton>(*this, dialog::kFilterButton), &QPushButton::clicked, this,
          &MezuraDialog::ShowFilterDialog);
  connect(Control<QPushButton>(*this, dialog::kPrefixButton), &QPushButton::clicked, this,
          &MezuraDialog::ShowPrefixDialog);
  connect(Control<QPushButton>(*this, dialog::kHelpButton), &QPushButton::clicked, this,
          &MezuraDialog::ShowHelp);
}

void MezuraDialog::ReloadUnits() {
  // The target list points at the records too: it goes with them.
  source_->Clear();
  target_->Clear();
  LoadUnits(options_.dataPath.toStdString(), settings_, units_);
  // Addresses are taken after the load is complete, and the table must not change while the lists
  // hold them.
  for (size_t i = 0; i < units_.size(); ++i) {
    source_->AddItem(Utf8(units_[i].name), reinterpret_cast<quintptr>(&units_[i]));
  }
}

// Null means no entry is selected, even if text is typed. The pointer holds good until the next
// ReloadUnits.
const UnitRecord* MezuraDialog::Selected(const SimpleComboBox& box) const {
  const int index = box.CurrentIndex();
  return index < 0 ? nullptr : reinterpret_cast<const UnitRecord*>(box.ItemData(index));
}

void MezuraDialog::ConvertSelection() {
  resultText_.clear();
  // The namespace is needed: the bare name would find this member function instead of the core
  // one.
  const std::optional<ConversionTexts> texts = mezura::ConvertSelection(
      Selected(*source_), Selected(*target_), value_->text().toStdString(), separators_);
  if (!texts) {
    ShowWhyNothingConverts(WhyNothingConverts());
    return;
  }
  ShowConversion(Utf8(texts->explanation), Utf8(texts->result));
  resultText_ = texts->resultText;
  copy_->setEnabled(!resultText_.empty());
}

void MezuraDialog::OnSourceFocusEntered() {
  // The target units belong to the previous source; they stay away until the focus leaves and
  // FillTargetList builds them again.
  ClearTargetSide();
}

void MezuraDialog::ClearTargetSide() {
  SetTargetCaption(QString::fromUtf8(numora::Tr(kTargetCaption)));
  target_->Clear();
  ShowConversion({}, {});
  resultText_.clear();
  copy_->setEnabled(false);
}

void MezuraDialog::ShowConversion(const QString& explanation, const QString& result) {
  explanation_->setText(explanation);
  result_->setText(result);
  // Long unit names take more lines than the template gives: the dialog grows to show them.
  numora::platform::FitToText(*this);
}

// Measures in the group box's own font, so the controls must be built first. Among equally wide
// captions the first stays.
QString MezuraDialog::WidestTargetCaption() const {
  QString widest;
  const QFontMetrics metrics(targetGroup_->font());
  for (const Category& category : kNamedCategories) {
    const QString caption = CaptionForCategory(category.name);
    if (metrics.horizontalAdvance(caption) > metrics.horizontalAdvance(widest)) widest = caption;
  }
  return widest;
}

QString MezuraDialog::CaptionFor(const UnitRecord* unit) const {
  const char* category = unit ? CategoryNameOf(unit->category) : nullptr;
  if (category == nullptr) return QString::fromUtf8(numora::Tr(kTargetCaption));
  return CaptionForCategory(category);
}

void MezuraDialog::OnSourceChanged(bool editUpdated) {
  // While the person types, no unit counts as chosen and the caption goes back to the plain one;
  // the name is looked up when the focus leaves.
  const UnitRecord* unit = editUpdated ? nullptr : Selected(*source_);
  const QString caption = CaptionFor(unit);
  if (targetGroup_->title().left(kMaxCaptionCharacters) != caption) SetTargetCaption(caption);
}

void MezuraDialog::SetTargetCaption(const QString& caption) {
  targetGroup_->setTitle(caption);
  targetGroup_->update();
}

// Finds the source unit in three steps: the selected entry, then an exact reading of the typed
// name, then an entry that begins with the typed text. If all fail, the reason is shown and the
// target list stays empty.
void MezuraDialog::FillTargetList() {
  SetTargetCaption(QString::fromUtf8(numora::Tr(kTargetCaption)));
  target_->Clear();
  resultText_.clear();
  const UnitRecord* unit = Selected(*source_);
  if (unit == nullptr) {
    // The headless mode's reading of a name: the whole name in any case, or a symbol.
    const TypedUnit typed = FindTypedUnit(units_, TypedText(*source_));
    if (typed.unit != nullptr) {
      // Selecting the entry lets later conversions find the unit through Selected.
      source_->SetCurrentIndex(EntryOf(*source_, typed.unit));
      unit = typed.unit;
    } else if (const int prefix = source_->FindPrefix(Utf8(TypedText(*source_))); prefix >= 0) {
      unit = reinterpret_cast<const UnitRecord*>(source_->ItemData(prefix));
    } else {
      ShowWhyNothingConverts(typed.problem);
      return;
    }
  }
  // A unit of W has no category name: no caption with it and no target units.
  if (CategoryNameOf(unit->category) == nullptr) return;
  SetTargetCaption(CaptionFor(unit));
  // The source unit itself is listed too, as it shares its own category.
  for (size_t i = 0; i < units_.size(); ++i) {
    if (units_[i].category == unit->category) {
      target_->AddItem(Utf8(units_[i].name), reinterpret_cast<quintptr>(&units_[i]));
    }
  }
}

void MezuraDialog::ResolveTypedTarget() {
  // A selected entry wins over typed text, and an empty list has no category to search in.
  if (target_->CurrentIndex() >= 0 || target_->Count() == 0) return;
  const TypedUnit typed = FindTypedUnit(units_, TypedText(*target_), TargetCategory());
  if (typed.unit != nullptr) target_->SetCurrentIndex(EntryOf(*target_, typed.unit));
}

char MezuraDialog::TargetCategory() const {
  if (target_->Count() == 0) return 0;
  // The first entry speaks for the whole list, since FillTargetList adds units of a single
  // category.
  return reinterpret_cast<const UnitRecord*>(target_->ItemData(0))->category;
}

std::string MezuraDialog::WhyNothingConverts() const {
  if (target_->Count() == 0) return {};
  // The source is examined before the target, so with two unknown names the source's problem is
  // the one reported.
  if (Selected(*source_) == nullptr) return FindTypedUnit(units_, TypedText(*source_)).problem;
  if (Selected(*target_) == nullptr) {
    return FindTypedUnit(units_, TypedText(*target_), TargetCategory()).problem;
  }
  return {};
}

void MezuraDialog::ShowWhyNothingConverts(const std::string& why) {
  if (why.empty()) return;  // nothing chosen yet: the dialog keeps what it shows
  // The reason takes the place of the explanation, and the result line is emptied with it.
  ShowConversion(Utf8(why), {});
  resultText_.clear();
  copy_->setEnabled(false);
}

void MezuraDialog::CopyResult() {
  if (resultText_.empty()) return;
  const std::string copied(CutCharacters(resultText_, kResultTextCharacters));
  QGuiApplication::clipboard()->setText(Utf8(copied), QClipboard::Clipboard);
}

void MezuraDialog::ShowFilterDialog() {
  FilterDialog filter(
      settings_,
      [this] {
        ReloadUnits();
        ClearTargetSide();  // the result was of units the lists may no longer hold
      },
      this);
  filter.exec();
}

void MezuraDialog::ShowPrefixDialog() {
  PrefixDialog prefix(this);
  prefix.exec();
}

void MezuraDialog::ShowHelp() {
  const QFileInfo document(options_.helpPath);
  if (!document.isReadable()) {
    QMessageBox::warning(
        this, windowTitle(),
        QString::fromUtf8(numora::Tr("Não foi possível abrir a ajuda %1.")).arg(options_.helpPath));
    return;
  }
  // QPointer turns null if the window is destroyed, so a new one is made then; otherwise the same
  // window is shown again.
  if (help_ == nullptr) {
    // The calculator's help window, as a window of the dialog's own, so that the modal dialog
    // leaves it usable; its index is the converter's page.
    help_ = new numora::platform::HelpWindow(document.absolutePath() + '/', document.fileName(),
                                             "help.html", this);
    help_->setObjectName("mezuraHelp");
  }
  help_->ShowIndex();
}

// Settings that cannot be written are said so, with the reason, until written or given up.
void MezuraDialog::SaveSettings() {
  for (;;) {
    int error = 0;
    if (WriteConverterSettings(options_.settingsPath, settings_, error)) return;
    QApplication::beep();
    // Both arguments are filled in one pass, so a "%2" inside the path is left as it is.
    const QString text = QString::fromUtf8(numora::Tr(kCannotWriteSettings))
                             .arg(QDir::toNativeSeparators(options_.settingsPath),
                                  QString::fromLocal8Bit(std::strerror(error)));
    QMessageBox box(QMessageBox::Warning, windowTitle(), text,
                    QMessageBox::Retry | QMessageBox::Cancel, this);
    box.setObjectName("cannotWriteSettings");
    // Cancel gives up the save but not the closing: CloseWith goes on either way.
    if (box.exec() != QMessageBox::Retry) return;
  }
}

void MezuraDialog::CloseWith(int id) {
  SaveSettings();
  if (help_ != nullptr) help_->close();  // the help is needed no more
  done(id);
}

// QDialog also calls this when the window is closed from its frame, so that way out saves the
// settings too. CloseWith ends in done, which does not come back here.
void MezuraDialog::reject() {
  CloseWith(dialog::kEscape);
}

void MezuraDialog::ReadSeparatorsAndResetValue() {
  separators_ = SystemSeparators();
  // The old text may hold the former decimal sign, so it is replaced: "1,00" becomes "1.00" when
  // the decimal sign changes to a point.
  value_->setText(Utf8(FillSeparator(kStartValue, separators_.decimal)));
}

void MezuraDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadSeparatorsAndResetValue();
  QDialog::changeEvent(event);
}

bool MezuraDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == value_ &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    ConvertSelection();
  }
  // The event is passed on, so the field still handles its own focus change after the conversion.
  return QDialog::eventFilter(watched, event);
}

}  // namespace mezura
