#include "converter/mezura_dialog.h"

#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <cstdlib>

#include "converter/converter_settings.h"
#include "converter/core/categories.h"
#include "converter/core/utf8_text.h"
#include "converter/filter_dialog.h"
#include "converter/prefix_dialog.h"
#include "converter/system_separators.h"
#include "platform/controls3d.h"
#include "platform/simple_combo_box.h"
#include "resources/mezura_dialogs.h"

namespace mezura {
namespace {

using numora::platform::Control;
using numora::platform::SimpleComboBox;

// Memory for the program's data cannot be had: say so and end the program.
void OutOfMemory() {
  static bool reported = false;
  if (reported) std::_Exit(0);
  reported = true;
  QMessageBox box(QMessageBox::Critical, QString(), QString::fromUtf8(kOutOfMemory),
                  QMessageBox::Ok);
  box.exec();
  std::_Exit(0);
}

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

MezuraDialog::MezuraDialog(Options options, QWidget* parent)
    : QDialog(parent), options_(std::move(options)) {
  numora::platform::BuildDialog(*this, dialog::kMezuraDialog);
  source_ = Control<SimpleComboBox>(*this, dialog::kSourceList);
  target_ = Control<SimpleComboBox>(*this, dialog::kTargetList);
  targetGroup_ = Control<QGroupBox>(*this, dialog::kTargetGroup);
  value_ = Control<QLineEdit>(*this, dialog::kValueField);
  explanation_ = Control<QLabel>(*this, dialog::kExplanation);
  result_ = Control<QLabel>(*this, dialog::kResult);
  copy_ = Control<QPushButton>(*this, dialog::kCopyButton);

  if (options_.controls3d) {
    numora::platform::SubclassDialog3d(this, numora::platform::kSubclassAllControls);
  }
  previousNewHandler_ = std::set_new_handler(OutOfMemory);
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
  auto resolveAndConvert = [this] {
    ResolveTypedTarget();
    ConvertSelection();
  };
  connect(target_, &SimpleComboBox::SelectionChanged, this, resolveAndConvert);
  connect(target_, &SimpleComboBox::FocusLeft, this, resolveAndConvert);
  connect(value_, &QLineEdit::textChanged, this, &MezuraDialog::ConvertSelection);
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
  for (size_t i = 0; i < units_.size(); ++i) {
    source_->AddItem(Utf8(units_[i].name), reinterpret_cast<quintptr>(&units_[i]));
  }
}

const UnitRecord* MezuraDialog::Selected(const SimpleComboBox& box) const {
  const int index = box.CurrentIndex();
  return index < 0 ? nullptr : reinterpret_cast<const UnitRecord*>(box.ItemData(index));
}

void MezuraDialog::ConvertSelection() {
  resultText_.clear();
  const std::optional<ConversionTexts> texts = mezura::ConvertSelection(
      Selected(*source_), Selected(*target_), value_->text().toStdString(), separators_);
  if (!texts) return;
  explanation_->setText(Utf8(texts->explanation));
  result_->setText(Utf8(texts->result));
  resultText_ = texts->resultText;
  copy_->setEnabled(!resultText_.empty());
}

void MezuraDialog::OnSourceFocusEntered() {
  SetTargetCaption(kTargetCaption);
  target_->Clear();
  explanation_->clear();
  result_->clear();
  resultText_.clear();
  copy_->setEnabled(false);
}

QString MezuraDialog::CaptionFor(const UnitRecord* unit) const {
  const char* category = unit ? CategoryNameOf(unit->category) : nullptr;
  if (category == nullptr) return kTargetCaption;
  return QString(kTargetCaptionWithCategory).replace("%s", QString::fromUtf8(category));
}

void MezuraDialog::OnSourceChanged(bool editUpdated) {
  const UnitRecord* unit = editUpdated ? nullptr : Selected(*source_);
  const QString caption = CaptionFor(unit);
  if (targetGroup_->title().left(kMaxCaptionCharacters) != caption) SetTargetCaption(caption);
}

void MezuraDialog::SetTargetCaption(const QString& caption) {
  targetGroup_->setTitle(caption);
  targetGroup_->update();
}

void MezuraDialog::FillTargetList() {
  SetTargetCaption(kTargetCaption);
  target_->Clear();
  resultText_.clear();
  const UnitRecord* unit = Selected(*source_);
  if (unit == nullptr) {
    const QString typed = source_->EditText().left(kMaxTypedNameCharacters);
    const int exact = source_->FindExact(typed);
    if (exact >= 0) {
      source_->SetCurrentIndex(exact);
      unit = Selected(*source_);
    } else if (const int prefix = source_->FindPrefix(typed); prefix >= 0) {
      unit = reinterpret_cast<const UnitRecord*>(source_->ItemData(prefix));
    } else {
      return;
    }
  }
  // A unit of W has no category name: no caption with it and no target units.
  if (CategoryNameOf(unit->category) == nullptr) return;
  SetTargetCaption(CaptionFor(unit));
  for (size_t i = 0; i < units_.size(); ++i) {
    if (units_[i].category == unit->category) {
      target_->AddItem(Utf8(units_[i].name), reinterpret_cast<quintptr>(&units_[i]));
    }
  }
}

void MezuraDialog::ResolveTypedTarget() {
  if (target_->CurrentIndex() >= 0) return;
  const int exact = target_->FindExact(target_->EditText().left(kMaxTypedNameCharacters));
  if (exact >= 0) target_->SetCurrentIndex(exact);
}

void MezuraDialog::CopyResult() {
  if (resultText_.empty()) return;
  const std::string copied(CutCharacters(resultText_, kResultTextCharacters));
  QGuiApplication::clipboard()->setText(Utf8(copied), QClipboard::Clipboard);
}

void MezuraDialog::ShowFilterDialog() {
  FilterDialog filter(
      settings_, [this] { ReloadUnits(); }, options_.controls3d, this);
  filter.exec();
}

void MezuraDialog::ShowPrefixDialog() {
  PrefixDialog prefix(options_.controls3d, this);
  prefix.exec();
}

void MezuraDialog::ShowHelp() {
  QFile file(options_.helpPath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QMessageBox::warning(this, windowTitle(),
                         QString("Não foi possível abrir a ajuda %1.").arg(options_.helpPath));
    return;
  }
  if (help_ == nullptr) {
    // A window of the dialog's own, so that the modal dialog leaves it usable.
    help_ = new QTextBrowser(this);
    help_->setWindowFlag(Qt::Window);
    help_->setObjectName("mezuraHelp");
    help_->setWindowTitle("Mezura - Help");
    help_->setOpenExternalLinks(true);
    help_->resize(640, 560);
  }
  help_->setMarkdown(QString::fromUtf8(file.readAll()));
  help_->moveCursor(QTextCursor::Start);  // at the index, the top of the document
  help_->show();
  help_->raise();
}

void MezuraDialog::CloseWith(int id) {
  WriteConverterSettings(options_.settingsPath, settings_);
  if (help_ != nullptr) help_->close();  // the help is needed no more
  done(id);
}

void MezuraDialog::reject() {
  CloseWith(dialog::kEscape);
}

void MezuraDialog::ReadSeparatorsAndResetValue() {
  separators_ = SystemSeparators();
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
  return QDialog::eventFilter(watched, event);
}

}  // namespace mezura
