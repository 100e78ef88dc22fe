// A figure of the schedule dialog's panel (a period count, a rate, an amount) tied to the
// captions that name it: its row's caption and, in the monthly and annual columns, the column's
// heading. A screen reader reads the figure as labelled by them ("Prazo (n)", "Mensal", "365").
#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>

namespace numora {

class PanelFigure final : public QLabel {
  Q_OBJECT

 public:
  explicit PanelFigure(QWidget* parent = nullptr);

  void SetCaptions(QList<QLabel*> captions);
  QList<QLabel*> Captions() const;

 private:
  QList<QPointer<QLabel>> captions_;
};

}  // namespace numora
