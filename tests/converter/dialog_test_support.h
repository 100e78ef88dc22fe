// Helpers of the dialog tests: a converter dialog on the fixture units with its settings in a
// temporary folder, and QTest input on the simple combo boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "converter/mezura_dialog.h"
#include "platform/dialog_template.h"
#include "platform/simple_combo_box.h"
#include "resources/mezura_dialogs.h"
#include "tests/support/modal_dialogs.h"

namespace mezura::test {

using numora::platform::Control;
using numora::platform::SimpleComboBox;

inline QString FixturePath(const char* name) {
  return QString::fromUtf8(MEZURA_FIXTURES) + '/' + name;
}

// Shows the widget and makes its window the active one, so that focus changes happen.
inline void ShowActive(QWidget& widget) {
  widget.show();
  QApplication::setActiveWindow(&widget);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
}

inline void Focus(QWidget* widget) {
  widget->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

inline QStringList Entries(const SimpleComboBox& box) {
  QStringList entries;
  for (int i = 0; i < box.Count(); ++i) entries << box.ItemText(i);
  return entries;
}

// Clicks the entry with this text in the box's list.
inline void ClickEntry(SimpleComboBox& box, const QString& text) {
  const int row = box.FindExact(text);
  ASSERT_GE(row, 0) << text.toStdString();
  QListWidget* list = box.list();
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

// Clicks a check box on its indicator (a click beyond its text is no click).
inline void ClickCheckBox(QWidget* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Types into the box's edit field as a user does, replacing what is there.
inline void TypeInto(QLineEdit* edit, const QString& text) {
  Focus(edit);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  for (const QChar c : text) {
    // QTest types ASCII only; other characters arrive as key events carrying their text.
    if (c.unicode() < 0x80) {
      QTest::keyClick(edit, c.toLatin1());
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &press);
      QApplication::sendEvent(edit, &release);
    }
  }
}

// Every visible control of a dialog shows its whole text in this platform's fonts: check
// boxes as wide as Qt says they need, button texts clear of the button's margins, wrapped
// texts as tall as their lines, and group titles inside their frames. The controls stay inside
// the dialog, apart from each other and inside the frames that held them.
inline void ExpectNoTextCut(const QWidget& dialog) {
  QList<QWidget*> controls;
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->property(numora::platform::kControlIdProperty).isValid() &&
        child->isVisibleTo(&dialog)) {
      controls << child;
    }
  }
  for (QWidget* control : controls) {
    const std::string name = control->objectName().toStdString();
    const QFontMetrics metrics(control->font());
    EXPECT_TRUE(dialog.rect().contains(control->geometry())) << name;
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      EXPECT_LE(box->sizeHint().width(), box->width()) << name << " " << box->text().toStdString();
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      EXPECT_LE(metrics.horizontalAdvance(QString(button->text()).remove('&')) + 2 * margin,
                button->width())
          << name;
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
      } else {
        EXPECT_LE(label->sizeHint().width(), label->width()) << name;
      }
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
      EXPECT_LT(metrics.horizontalAdvance(group->title()), group->width()) << name;
    }
  }
  for (QWidget* a : controls) {
    auto* group = qobject_cast<QGroupBox*>(a);
    for (QWidget* b : controls) {
      if (a == b || qobject_cast<QGroupBox*>(b)) continue;
      if (group != nullptr) {
        if (group->geometry().contains(b->geometry().center())) {
          EXPECT_TRUE(group->geometry().contains(b->geometry()))
              << b->objectName().toStdString() << " leaves " << group->objectName().toStdString();
        }
      } else {
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << a->objectName().toStdString() << " meets " << b->objectName().toStdString();
      }
    }
  }
}

using numora::test::WithModal;

// A converter dialog on the fixture units, its settings file in a folder of its own.
class ConverterDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    settingsPath_ = folder_.filePath("numora/MEZURA.INI");
  }

  void Open(const QString& help = FixturePath("no_help.md")) {
    dialog_ = std::make_unique<MezuraDialog>(
        MezuraDialog::Options{FixturePath("dialog_units.dat"), settingsPath_, help});
    ShowActive(*dialog_);
    source_ = Control<SimpleComboBox>(*dialog_, dialog::kSourceList);
    target_ = Control<SimpleComboBox>(*dialog_, dialog::kTargetList);
    value_ = Control<QLineEdit>(*dialog_, dialog::kValueField);
  }

  QString Text(int id) const;
  QString TargetCaption() const;
  bool CopyEnabled() const;
  void Click(int id);

  QTemporaryDir folder_;
  QString settingsPath_;
  std::unique_ptr<MezuraDialog> dialog_;
  SimpleComboBox* source_ = nullptr;
  SimpleComboBox* target_ = nullptr;
  QLineEdit* value_ = nullptr;
};

}  // namespace mezura::test
