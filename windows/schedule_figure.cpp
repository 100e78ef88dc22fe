/*
 * Gives a label's captions to screen readers through Qt's accessibility layer. Building the first
 * PanelFigure installs a factory, and when Qt asks for an interface the factory wraps the label in
 * an adapter. The adapter holds no copy: it reads the label's text and captions again at each
 * request.
 */
#include "windows/schedule_figure.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace numora {
namespace {

// The figure as a static text whose labels are its captions.
class PanelFigureAccessible final : public QAccessibleWidget {
 public:
  explicit PanelFigureAccessible(PanelFigure* figure)
      : QAccessibleWidget(figure, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<PanelFigure*>(widget())->text();
    return QAccessibleWidget::text(t);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = QAccessibleWidget::relations(match);
    // The argument is a set of flags, so the captions are added when Label is among the relations
    // asked for.
    if (match & QAccessible::Label) {
      for (QLabel* caption : static_cast<PanelFigure*>(widget())->Captions())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(caption))
          relations.append({face, QAccessible::Label});
    }
    return relations;
  }
};

QAccessibleInterface* FigureInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(PanelFigure::staticMetaObject.className()))
    return new PanelFigureAccessible(static_cast<PanelFigure*>(object));
  return nullptr;
}

}  // namespace

PanelFigure::PanelFigure(QWidget* parent) : QLabel(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(FigureInterface);
    return true;
  }();
  (void)installed;
}

void PanelFigure::SetCaptions(QList<QLabel*> captions) {
  captions_.clear();
  for (QLabel* c : captions) captions_.append(c);
  // The captions also describe the figure, for readers that do not follow its relations.
  QStringList names;
  // text() returns a copy, so the caption keeps its mnemonic: "&Taxa" is described as "Taxa".
  for (QLabel* c : captions) names.append(c->text().remove(QLatin1Char('&')));
  setAccessibleDescription(names.join(QStringLiteral(", ")));
}

QList<QLabel*> PanelFigure::Captions() const {
  QList<QLabel*> out;
  // A caption destroyed since SetCaptions has become null here and is skipped.
  for (const QPointer<QLabel>& c : captions_)
    if (c) out.append(c.data());
  return out;
}

}  // namespace numora
