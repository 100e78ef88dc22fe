#include "platform/dialog_template.h"

#include <QApplication>

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/simple_combo_box.h"

#include "base/language.h"

namespace numora::platform {
namespace {

QWidget* CreateControl(const ControlTemplate& control, QDialog& dialog) {
  const QString text = QString::fromUtf8(Tr(control.text));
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

// A control with its place in the template and the place it gets.
struct Placed {
  QWidget* widget;
  QRect plan;
  QRect now;
  bool frame;  // a group box: it holds the controls inside its planned place
};

std::vector<Placed> PlacedControls(const QDialog& dialog) {
  std::vector<Placed> placed;
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A dialog opened over this one is a window of its own, not one of its controls.
    if (child->isWindow()) continue;
    const QVariant plan = child->property(kTemplateGeometryProperty);
    if (!plan.isValid()) continue;
    placed.push_back(
        {child, plan.toRect(), plan.toRect(), qobject_cast<QGroupBox*>(child) != nullptr});
  }
  return placed;
}

QString VisibleText(QString text) {
  return text.remove('&');
}

// The widest of the control's text and the widest text it is told it will show.
int WidestText(const QWidget& widget, const QString& text) {
  const QFontMetrics metrics(widget.font());
  int width = metrics.horizontalAdvance(VisibleText(text));
  const QVariant widest = widget.property(kWidestTextProperty);
  if (widest.isValid()) width = std::max(width, metrics.horizontalAdvance(widest.toString()));
  return width;
}

// The width the control's text needs in this platform's fonts, or 0 when it wraps or has none.
int NeededWidth(const QWidget& widget) {
  const QStyle* style = widget.style();
  if (auto* box = qobject_cast<const QCheckBox*>(&widget)) return box->sizeHint().width();
  if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
    // Qt's own size for a button has a style minimum far wider than the templates' buttons:
    // the text, its margins and the frame are what must fit.
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return WidestText(*button, button->text()) + 2 * (margin + frame);
  }
  if (auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    // The title sits one character in from the frame's corner, with room on the far side.
    const int inset = QFontMetrics(group->font()).averageCharWidth();
    return WidestText(*group, group->title()) + 4 * inset;
  }
  if (auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (!label->wordWrap()) {
      return std::max(label->sizeHint().width(), WidestText(*label, label->text()));
    }
  }
  // An edit field grows only for the widest text it is told it will show, with its frame and
  // margins; what is typed beyond that scrolls.
  if (auto* edit = qobject_cast<const QLineEdit*>(&widget);
      edit && widget.property(kWidestTextProperty).isValid()) {
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const QMargins margins = edit->textMargins();
    // Qt keeps a fixed margin of 2 pixels on each side of the text inside the frame.
    return WidestText(*edit, QString()) + 2 * frame + 4 + margins.left() + margins.right();
  }
  return 0;
}

// The height the control's text needs at this width.
int NeededHeight(const QWidget& widget, int width) {
  if (auto* label = qobject_cast<const QLabel*>(&widget); label && label->wordWrap()) {
    return label->heightForWidth(width);
  }
  if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QPushButton*>(&widget)) {
    return QFontMetrics(widget.font()).height();
  }
  return 0;
}

enum class Axis { kHorizontal, kVertical };

// Start and length of a rectangle along the axis, and across it.
int Start(const QRect& r, Axis a) {
  return a == Axis::kHorizontal ? r.x() : r.y();
}
int Length(const QRect& r, Axis a) {
  return a == Axis::kHorizontal ? r.width() : r.height();
}
int End(const QRect& r, Axis a) {
  return Start(r, a) + Length(r, a);
}
bool OverlapAcross(const QRect& a, const QRect& b, Axis axis) {
  const Axis across = axis == Axis::kHorizontal ? Axis::kVertical : Axis::kHorizontal;
  return Start(a, across) < End(b, across) && Start(b, across) < End(a, across);
}
void MoveTo(QRect& r, int start, Axis a) {
  if (a == Axis::kHorizontal)
    r.moveLeft(start);
  else
    r.moveTop(start);
}
void Resize(QRect& r, int length, Axis a) {
  if (a == Axis::kHorizontal)
    r.setWidth(length);
  else
    r.setHeight(length);
}

bool Holds(const Placed& frame, const Placed& inner) {
  return frame.frame && &frame != &inner && frame.plan.contains(inner.plan);
}

// Moves controls along the axis so that each keeps its planned gap to the grown controls
// before it (on the same row, or column) and its planned inset in the frames that hold it;
// frames then grow round what they hold. Controls never move back from their planned place.
void Spread(std::vector<Placed>& placed, Axis axis) {
  std::vector<Placed*> order;
  for (Placed& p : placed) order.push_back(&p);
  // Frames before the controls they hold, which start at or after them.
  std::stable_sort(order.begin(), order.end(), [axis](const Placed* a, const Placed* b) {
    if (Start(a->plan, axis) != Start(b->plan, axis))
      return Start(a->plan, axis) < Start(b->plan, axis);
    return a->frame && !b->frame;
  });
  // The end of a control along the axis, a frame's grown round what it holds.
  std::function<int(const Placed&)> end = [&](const Placed& p) {
    int e = End(p.now, axis);
    if (!p.frame) return e;
    for (const Placed& inner : placed) {
      if (Holds(p, inner)) e = std::max(e, end(inner) + End(p.plan, axis) - End(inner.plan, axis));
    }
    return e;
  };
  // Controls planned on one line (the same start, no frame) move together: a label and its
  // value stay side by side whichever of them grew.
  std::vector<Placed*> line;
  for (Placed* c : order) {
    if (!line.empty() && (c->frame || Start(line.front()->plan, axis) != Start(c->plan, axis)))
      line.clear();
    int start = Start(c->plan, axis);
    for (const Placed& other : placed) {
      if (&other == c) continue;
      if (Holds(other, *c)) {
        start = std::max(start,
                         Start(other.now, axis) + Start(c->plan, axis) - Start(other.plan, axis));
      } else if (End(other.plan, axis) <= Start(c->plan, axis) &&
                 OverlapAcross(other.plan, c->plan, axis) && !Holds(*c, other)) {
        start = std::max(start, end(other) + Start(c->plan, axis) - End(other.plan, axis));
      }
    }
    if (!c->frame) {
      if (!line.empty()) start = std::max(start, Start(line.front()->now, axis));
      line.push_back(c);
      for (Placed* same : line) MoveTo(same->now, start, axis);
    } else {
      MoveTo(c->now, start, axis);
    }
  }
  // Frames last, innermost first, so an outer frame sees its inner frames grown.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->frame)
      Resize((*it)->now, std::max(Length((*it)->now, axis), end(**it) - Start((*it)->now, axis)),
             axis);
  }
}

// Texts planned on one line with one height keep one height, so that their texts, centred in
// their boxes, stand on the same line.
void ShareLineHeights(std::vector<Placed>& placed) {
  for (Placed& p : placed) {
    if (p.frame) continue;
    for (const Placed& other : placed) {
      if (!other.frame && other.plan.top() == p.plan.top() &&
          other.plan.height() == p.plan.height())
        p.now.setHeight(std::max(p.now.height(), other.now.height()));
    }
  }
}

// The width a title bar needs for the caption: the caption in a bold face the size of the
// program's font, and room for an icon and three buttons, each about a line high, either side.
// A dialog without a caption (the splash) has no title bar.
int TitleWidth(const QWidget& dialog) {
  if (dialog.windowTitle().isEmpty()) return 0;
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(dialog.windowTitle()) + 8 * metrics.height();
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
  dialog.setWindowTitle(QString::fromUtf8(Tr(dialogTemplate.caption)));
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (dialogTemplate.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  dialog.setWindowFlags(flags);
  dialog.setFixedSize(units.X(dialogTemplate.width), units.Y(dialogTemplate.height));
  dialog.setProperty(kTemplateGeometryProperty, QRect(QPoint(), dialog.size()));
  QWidget* previous = nullptr;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = CreateControl(control, dialog);
    widget->setObjectName(QString::fromUtf8(control.objectName));
    widget->setProperty(kControlIdProperty, control.id);
    widget->setGeometry(units.ToPixels(control.x, control.y, control.width, control.height));
    widget->setProperty(kTemplateGeometryProperty, widget->geometry());
    if (widget->focusPolicy() != Qt::NoFocus) {
      if (previous != nullptr) QWidget::setTabOrder(previous, widget);
      previous = widget;
    }
  }
  FitToText(dialog);
}

void FitToText(QDialog& dialog) {
  std::vector<Placed> placed = PlacedControls(dialog);
  if (placed.empty()) return;
  for (Placed& p : placed) {
    p.now = p.plan;
    p.now.setWidth(std::max(p.plan.width(), NeededWidth(*p.widget)));
  }
  Spread(placed, Axis::kHorizontal);
  for (Placed& p : placed) {
    p.now.setHeight(std::max(p.plan.height(), NeededHeight(*p.widget, p.now.width())));
  }
  ShareLineHeights(placed);
  Spread(placed, Axis::kVertical);
  const QRect planned = dialog.property(kTemplateGeometryProperty).toRect();
  int right = 0, bottom = 0, plannedRight = 0, plannedBottom = 0;
  for (const Placed& p : placed) {
    right = std::max(right, p.now.x() + p.now.width());
    bottom = std::max(bottom, p.now.y() + p.now.height());
    plannedRight = std::max(plannedRight, p.plan.x() + p.plan.width());
    plannedBottom = std::max(plannedBottom, p.plan.y() + p.plan.height());
    p.widget->setGeometry(p.now);
  }
  // The dialog keeps its margins round the controls and never gets smaller than planned, nor
  // than its title needs on a window manager's title bar.
  dialog.setFixedSize(
      std::max({planned.width(), right + planned.width() - plannedRight, TitleWidth(dialog)}),
      std::max(planned.height(), bottom + planned.height() - plannedBottom));
}

QWidget* ControlById(const QWidget& dialog, int id) {
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->property(kControlIdProperty).toInt() == id) return child;
  }
  return nullptr;
}

}  // namespace numora::platform
