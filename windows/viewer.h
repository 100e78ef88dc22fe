// What the three viewers share: a modeless dialog over the calculator, built from its
// template, placed beside the main window when it opens, refreshed after every key, and
// handing the keyboard back to the calculator at once. It never changes the machine state.
#pragma once

#include <QDialog>
#include <string>

#include "windows/window_placement.h"

namespace numora {

struct Engine;
namespace resources {
struct DialogTemplate;
}
namespace platform {
using resources::DialogTemplate;
}

class Viewer : public QDialog {
  Q_OBJECT

 public:
  Viewer(Engine& engine, const platform::DialogTemplate& dialogTemplate, QWidget& mainWindow,
         const SideOrder& sides);

  // Opens beside the main window, then fills the values and gives the focus back.
  void Open();
  // Asks for a refresh once the waiting events are handled; several asks make one refresh.
  void RequestRefresh();
  // Writes the values of the machine state into the fields now.
  virtual void Refresh() = 0;

  // Closing by any way (its button, Escape, the menu, the window's close box) destroys it.
  void accept() override;
  void reject() override;

 protected:
  // The value field with this control id.
  void SetValue(int id, const std::string& text);
  // Sets the font of the fields first .. first + count - 1, then fits the dialog to its texts,
  // leaving the value fields (when widest is given) room for the widest text they will show.
  void UseFont(const QFont& font, int first, int count);
  void FitValues(int count, const char* widest);
  Engine& engine_;

 private:
  void GiveFocusBack();
  void DescribeValuesByTheirLabels(const platform::DialogTemplate& dialogTemplate);

  QWidget& mainWindow_;
  SideOrder sides_;
  bool refreshPending_ = false;
};

}  // namespace numora
