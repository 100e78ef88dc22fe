#include "platform/help_window.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <algorithm>

#include "base/language.h"
#include "base/regular_file.h"
#include "platform/config_paths.h"

namespace numora::platform {
namespace {

// No help document, page or picture, comes near this.
constexpr size_t kMaxHelpFileBytes = 4 * 1024 * 1024;
// The shipped pages nest six deep; a page far deeper would take the window many seconds to lay
// out.
constexpr int kMaxHelpNesting = 64;

bool IsVoidElement(const QByteArray& name) {
  static const QList<QByteArray> kVoid = {"br",  "img",  "hr",   "meta", "link",  "input",
                                          "col", "area", "base", "wbr",  "source"};
  return kVoid.contains(name.toLower());
}

// How deep the elements of a page nest, counted until limit is passed: tags that close
// themselves or hold nothing (br, img, …) do not count.
int NestingDepth(const QByteArray& html, int limit) {
  int depth = 0;
  int deepest = 0;
  for (qsizetype i = html.indexOf('<'); i >= 0 && deepest <= limit; i = html.indexOf('<', i + 1)) {
    const bool closing = i + 1 < html.size() && html[i + 1] == '/';
    qsizetype start = closing ? i + 2 : i + 1;
    qsizetype end = start;
    while (end < html.size() && QChar::isLetterOrNumber(static_cast<uchar>(html[end]))) ++end;
    if (end == start || !QChar::isLetter(static_cast<uchar>(html[start]))) continue;
    const qsizetype close = html.indexOf('>', end);
    if (close < 0) break;
    if (closing) {
      depth = std::max(0, depth - 1);
    } else if (html[close - 1] != '/' && !IsVoidElement(html.mid(start, end - start))) {
      deepest = std::max(deepest, ++depth);
    }
    i = close;
  }
  return deepest;
}

// The first character of a separator of the locale (a second one when it needs two UTF-16
// units), or the fallback when the locale has none.
QString SeparatorOf(const QString& text, const char* fallback) {
  if (text.isEmpty()) return QString::fromLatin1(fallback);
  return text.left(text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

}  // namespace

QString WithReadersSeparators(const QString& page, const QString& thousands,
                              const QString& decimal) {
  static const QRegularExpression kMarked(
      QStringLiteral("<span class=\"n\">(-?)([0-9]+)(?:\\.([0-9]+))?</span>"));
  QString shown;
  qsizetype done = 0;
  for (auto matches = kMarked.globalMatch(page); matches.hasNext();) {
    const QRegularExpressionMatch match = matches.next();
    const QString digits = match.captured(2);
    QString number = match.captured(1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
      if (i > 0 && (digits.size() - i) % 3 == 0) number += thousands.toHtmlEscaped();
      number += digits[i];
    }
    if (match.hasCaptured(3)) number += decimal.toHtmlEscaped() + match.captured(3);
    shown += page.mid(done, match.capturedStart() - done) + number;
    done = match.capturedEnd();
  }
  return shown + page.mid(done);
}

namespace {

// The browser of the help window reads only the help folder's own documents: regular files
// inside it, of a bounded size. A page that names a device, a FIFO or a file elsewhere gets
// nothing for it, and one nested too deep is not laid out. The numbers a page marks are shown
// with the reader's separators.
class HelpBrowser final : public QTextBrowser {
 public:
  HelpBrowser(const QString& directory, QWidget* parent)
      : QTextBrowser(parent), folder_(HelpRoot(directory)) {
    SetNumberLocale(QLocale::system());
  }

  void SetNumberLocale(const QLocale& locale) {
    thousands_ = SeparatorOf(locale.groupSeparator(), ",");
    decimal_ = SeparatorOf(locale.decimalPoint(), ".");
  }

  // Never a null answer: the document would then open the file itself.
  QVariant loadResource(int type, const QUrl& name) override {
    const QString path = HelpFilePath(name);
    std::string bytes;
    int error = 0;
    if (path.isEmpty() || ReadRegularFile(QFile::encodeName(path).constData(), kMaxHelpFileBytes,
                                          bytes, error) != FileRead::Done)
      return type == QTextDocument::HtmlResource ? QVariant(Unshown(name.toString()))
                                                 : QVariant(QByteArray());
    QByteArray data = QByteArray::fromStdString(bytes);
    if (type == QTextDocument::HtmlResource &&
        NestingDepth(data, kMaxHelpNesting) > kMaxHelpNesting)
      return Unshown(path);
    if (type == QTextDocument::HtmlResource && data.contains(kMarkedNumber))
      return WithReadersSeparators(QString::fromUtf8(data), thousands_, decimal_);
    return data;
  }

 private:
  // The file of the help folder that url names, or empty when it names none.
  QString HelpFilePath(const QUrl& name) const {
    const QUrl url = source().isValid() ? source().resolved(name) : name;
    if (!url.isLocalFile() && !url.isRelative()) return {};
    const QString path =
        QFileInfo(WithFallback(url.isRelative() ? folder_ + '/' + url.path() : url.toLocalFile()))
            .canonicalFilePath();
    if (folder_.isEmpty() || !path.startsWith(folder_ + '/')) return {};
    return path;
  }

  // A page of the English set that is missing is read from the Portuguese set beside it.
  QString WithFallback(const QString& path) const {
    const QFileInfo info(path);
    if (info.exists() || QFileInfo(info.absolutePath()).canonicalFilePath() != folder_ + "/en")
      return path;
    return folder_ + '/' + info.fileName();
  }

  static QString Unshown(const QString& document) {
    return QString::fromUtf8(
               Tr("<h2>Página de ajuda danificada</h2><p>O documento <b>%1</b> não pode ser "
                  "mostrado. Reinstale o programa para recuperá-lo.</p>"))
        .arg(document.toHtmlEscaped());
  }

  static constexpr char kMarkedNumber[] = "<span class=\"n\">";

  QString folder_;  // without its final '/'
  QString thousands_;
  QString decimal_;
};

QToolButton* AddButton(QBoxLayout& row, const QString& text, const QString& name,
                       const QKeySequence& key, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setObjectName(name);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  if (!key.isEmpty()) {
    // Must come after setText, which replaces the button's shortcut with the one its text defines,
    // or with none.
    button->setShortcut(key);
    button->setToolTip(QString("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
  }
  row.addWidget(button);
  return button;
}

constexpr QKeyCombination kCloseKey(Qt::ControlModifier, Qt::Key_W);

}  // namespace

QString HelpRoot(const QString& directory) {
  const QFileInfo folder(QFileInfo(directory).canonicalFilePath());
  return folder.fileName() == QLatin1String("en")
             ? QFileInfo(folder.absolutePath()).canonicalFilePath()
             : folder.absoluteFilePath();
}

QString HelpDirectory() {
  const QString root = FindDataFile("help") + '/';
  if (CurrentLanguage() == Language::kEnglish && QFileInfo(root + "en").isDir())
    return root + "en/";
  return root;
}

QString HelpPagePath(const QString& directory, const QString& page) {
  const QString path = directory + page;
  return QFileInfo::exists(path) ? path : HelpRoot(directory) + '/' + page;
}

HelpWindow::HelpWindow(const QString& directory, const QString& indexPage,
                       const QString& helpOnHelpPage, QWidget* parent)
    : QWidget(parent, Qt::Window),
      directory_(directory),
      indexPage_(indexPage),
      helpOnHelpPage_(helpOnHelpPage) {
  setObjectName("helpWindow");
  // Closing the help never ends the program, and the window is kept for the next topic.
  setAttribute(Qt::WA_QuitOnClose, false);

  browser_ = new HelpBrowser(directory_, this);
  browser_->setObjectName("helpBrowser");
  browser_->setSearchPaths({directory_});
  browser_->setOpenExternalLinks(true);

  auto* tools = new QHBoxLayout;
  QToolButton* back = AddButton(*tools, Tr("Voltar"), "helpBack", QKeySequence::Back, this);
  QToolButton* forward =
      AddButton(*tools, Tr("Avançar"), "helpForward", QKeySequence::Forward, this);
  QToolButton* index = AddButton(*tools, Tr("Índice"), "helpIndex", QKeySequence(), this);
  QToolButton* find = AddButton(*tools, Tr("Procurar"), "helpFind", QKeySequence::Find, this);
  tools->addStretch();
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(index, &QToolButton::clicked, this, [this] { ShowIndex(); });
  connect(find, &QToolButton::clicked, this, [this] { OpenFindBar(); });
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { UpdateTitle(); });

  findBar_ = new QWidget(this);
  auto* findRow = new QHBoxLayout(findBar_);
  findRow->setContentsMargins(0, 0, 0, 0);
  findRow->addWidget(new QLabel(QString::fromUtf8(Tr("Procurar:")), findBar_));
  findField_ = new QLineEdit(findBar_);
  findField_->setObjectName("helpFindField");
  findField_->installEventFilter(this);
  findRow->addWidget(findField_, 1);
  auto* previous = new QPushButton(Tr("Anterior"), findBar_);
  auto* next = new QPushButton(Tr("Próximo"), findBar_);
  findRow->addWidget(previous);
  findRow->addWidget(next);
  findStatus_ = new QLabel(findBar_);
  findStatus_->setObjectName("helpFindStatus");
  findRow->addWidget(findStatus_);
  connect(previous, &QPushButton::clicked, this, [this] { FindNext(true); });
  connect(next, &QPushButton::clicked, this, [this] { FindNext(false); });
  connect(findField_, &QLineEdit::returnPressed, this, [this] { FindNext(false); });
  findBar_->hide();
  auto* again = new QShortcut(QKeySequence::FindNext, this);
  connect(again, &QShortcut::activated, this, [this] { FindNext(false); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(browser_, 1);
  layout->addWidget(findBar_);

  // About forty lines of ninety characters, whatever the font and the scale.
  const QFontMetrics metrics(browser_->font());
  resize(metrics.averageCharWidth() * 96, metrics.lineSpacing() * 40);
}

void HelpWindow::ShowPage(const QString& pageAndAnchor) {
  const QString page = pageAndAnchor.section('#', 0, 0);
  const QString anchor = pageAndAnchor.section('#', 1);
  const QString file = HelpPagePath(directory_, page);
  if (!QFileInfo::exists(file)) {
    // Said in the window itself: the help was asked for, and this is its answer.
    browser_->setHtml(
        QString::fromUtf8(Tr("<h2>Ajuda não encontrada</h2><p>O documento de ajuda "
                             "<b>%1</b> não existe. Reinstale o programa para recuperá-lo.</p>"))
            .arg(file.toHtmlEscaped()));
  } else {
    QUrl url = QUrl::fromLocalFile(file);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
    if (!anchor.isEmpty()) browser_->scrollToAnchor(anchor);
  }
  UpdateTitle();
  show();
  raise();
  activateWindow();
}

void HelpWindow::ShowIndex() {
  ShowPage(indexPage_);
}

void HelpWindow::ShowHelpOnHelp() {
  ShowPage(helpOnHelpPage_);
}

void HelpWindow::SetNumberLocale(const QLocale& locale) {
  static_cast<HelpBrowser*>(browser_)->SetNumberLocale(locale);
  if (browser_->source().isValid()) browser_->reload();
}

QString HelpWindow::CurrentPage() const {
  // The local file path leaves out the URL's fragment, which is how the anchor drops away.
  return QFileInfo(browser_->source().toLocalFile()).fileName();
}

void HelpWindow::UpdateTitle() {
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? QString::fromUtf8(Tr("Help"))
                                 : title + QString::fromUtf8(Tr(" - Help")));
}

void HelpWindow::OpenFindBar() {
  findBar_->show();
  findField_->setFocus();
  // The previous search text stays, but typing replaces it at once.
  findField_->selectAll();
}

// Searches from the cursor on, and wraps around once at the end (or the start).
void HelpWindow::FindNext(bool backward) {
  const QString text = findField_->text();
  if (text.isEmpty()) return;
  const QTextDocument::FindFlags flags =
      backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = browser_->find(text, flags);
  if (!found) {
    QTextCursor cursor = browser_->textCursor();
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(cursor);
    found = browser_->find(text, flags);
  }
  findStatus_->setText(found ? QString() : QString::fromUtf8(Tr("Não encontrado")));
}

// Escape closes the find bar first, then the window; Ctrl+W closes the window. Both work
// without a window manager's title bar too.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == findField_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    findBar_->hide();
    browser_->setFocus();
    // Escape is used up here; other events take the normal path below.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel) || event->keyCombination() == kCloseKey) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace numora::platform
