// The help window of both programs: HTML topics from the help folder shown in one window,
// with back and forward, the index, help on help, links between topics and find in page.
#pragma once

#include <QWidget>

class QLabel;
class QLocale;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace numora::platform {

// The folder that holds the help documents: help/ beside the program, else the installed one.
QString HelpDirectory();

// The folder of the Portuguese help set that `directory` (or the English set in its "en/") is.
QString HelpRoot(const QString& directory);

// The page's file in `directory`, or the Portuguese page where the English set lacks it.
QString HelpPagePath(const QString& directory, const QString& page);

// The page with each number it marks, <span class="n">-1234.50</span> (C notation), written
// with these separators: "-1.234,50" for "." and ",".
QString WithReadersSeparators(const QString& page, const QString& thousands,
                              const QString& decimal);

class HelpWindow final : public QWidget {
 public:
  // The index page and the help-on-help page are file names inside directory.
  HelpWindow(const QString& directory, const QString& indexPage, const QString& helpOnHelpPage,
             QWidget* parent);

  // Shows a page, with an optional "#anchor" of a topic, and brings the window up.
  void ShowPage(const QString& pageAndAnchor);
  void ShowIndex();
  void ShowHelpOnHelp();

  QTextBrowser& Browser() { return *browser_; }
  // The separators the pages' numbers are shown with (the system's until then); the page
  // shown is read again with them.
  void SetNumberLocale(const QLocale& locale);
  // The page shown now, without its anchor.
  QString CurrentPage() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenFindBar();
  void FindNext(bool backward);
  void UpdateTitle();

  QString directory_;
  QString indexPage_;
  QString helpOnHelpPage_;
  QTextBrowser* browser_;
  QWidget* findBar_;
  QLineEdit* findField_;
  QLabel* findStatus_;
};

}  // namespace numora::platform
