#include "platform/dialog_template.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/simple_combo_box.h"

namespace numora::platform {
namespace {

QWidget* CreateControl(const ControlTemplate& control, QDialog& dialog) {
  const QString text = QString::fromUtf8(control.text ? control.text : "");
  switch (control.kind) {
    case ControlKind::kGroupBox:
      return new QGroupBox(text, &dialog);
    case ControlKind::kSimpleComboBox:
      return new SimpleComboBox((control.style & kStyleSorted) != 0,
                                (control.style & kStyleScrollBarAlways) != 0, &dialog);
    case ControlKind::kLeftText: {
      auto* label = new QLabel(text, &dialog);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::kCenteredText:
    case ControlKind::kRightText: {
      auto* label = new QLabel(text, &dialog);
      label->setTextFormat(Qt::PlainText);
      const Qt::Alignment side =
          control.kind == ControlKind::kCenteredText ? Qt::AlignHCenter : Qt::AlignRight;
      label->setAlignment(side | Qt::AlignTop);
      return label;
    }
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit(text, &dialog);
      if (control.style & kStyleRightAligned) edit->setAlignment(Qt::AlignRight);
      return edit;
    }
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton: {
      auto* button = new QPushButton(text, &dialog);
      button->setAutoDefault(false);
      button->setDefault(control.kind == ControlKind::kDefaultPushButton);
      return button;
    }
    case ControlKind::kCheckBox:
      return new QCheckBox(text, &dialog);
    case ControlKind::kGrayRule: {
      auto* rule = new QFrame(&dialog);
      rule->setAutoFillBackground(true);
      rule->setBackgroundRole(QPalette::Mid);
      return rule;
    }
  }
  return nullptr;
}

}  // namespace

DialogUnits DialogUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  static const QString kLetters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int width = (metrics.horizontalAdvance(kLetters) / 26 + 1) / 2;
  return DialogUnits{std::max(1, width), std::max(1, metrics.height())};
}

QFont TemplateFont(const DialogTemplate& dialogTemplate) {
  QFont font(QString::fromUtf8(dialogTemplate.fontFamily), dialogTemplate.pointSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
  const QFont font = TemplateFont(dialogTemplate);
  const DialogUnits units = DialogUnitsOf(font);
  dialog.setFont(font);
  dialog.setObjectName(QString::fromUtf8(dialogTemplate.objectName));
  dialog.setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (dialogTemplate.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  dialog.setWindowFlags(flags);
  dialog.setFixedSize(units.X(dialogTemplate.width), units.Y(dialogTemplate.height));
  QWidget* previous = nullptr;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = CreateControl(control, dialog);
    widget->setObjectName(QString::fromUtf8(control.objectName));
    widget->setProperty(kControlIdProperty, control.id);
    widget->setGeometry(units.ToPixels(control.x, control.y, control.width, control.height));
    // A check box whose text the template's size cuts off still says it all as a tip.
    if (control.kind == ControlKind::kCheckBox && widget->sizeHint().width() > widget->width()) {
      widget->setToolTip(QString::fromUtf8(control.text).remove('&'));
    }
    if (widget->focusPolicy() != Qt::NoFocus) {
      if (previous != nullptr) QWidget::setTabOrder(previous, widget);
      previous = widget;
    }
  }
}

QWidget* ControlById(const QWidget& dialog, int id) {
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->property(kControlIdProperty).toInt() == id) return child;
  }
  return nullptr;
}

}  // namespace numora::platform
