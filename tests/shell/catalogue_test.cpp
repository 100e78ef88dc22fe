// The catalogues of the texts: every text the sources show is in every language's catalogue,
// with the same format directives, and a missing catalogue is an error that leaves the
// source's own texts, never blanks.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/language.h"
#include "converter/core/conversion.h"
#include "engine/texts.h"
#include "platform/help_window.h"
#include "platform/language_setup.h"
#include "resources/about_dialogs.h"
#include "resources/editor_dialogs.h"
#include "resources/menu_table.h"
#include "resources/mezura_dialogs.h"
#include "resources/viewer_dialogs.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

namespace numora::test {
namespace {

// The text of one or more C string pieces of a catalogue ("a" "b\n"), with the escapes read.
std::string Unquoted(const std::string& pieces) {
  std::string text;
  bool inside = false;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const char c = pieces[k];
    if (c == '"') {
      inside = !inside;
    } else if (inside && c == '\\' && k + 1 < pieces.size()) {
      const char next = pieces[++k];
      text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    } else if (inside) {
      text += c;
    }
  }
  return text;
}

// The entries of a .po or .pot file: message id to translation (empty when untranslated).
std::map<std::string, std::string> ReadCatalogue(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, std::string> entries;
  std::string line, id, str, *current = nullptr;
  bool haveEntry = false;
  auto finish = [&] {
    if (haveEntry && !id.empty()) entries[Unquoted(id)] = Unquoted(str);
    id.clear();
    str.clear();
    haveEntry = false;
    current = nullptr;
  };
  while (std::getline(in, line)) {
    if (line.rfind("msgid ", 0) == 0) {
      finish();
      haveEntry = true;
      id = line.substr(6);
      current = &id;
    } else if (line.rfind("msgstr ", 0) == 0) {
      str = line.substr(7);
      current = &str;
    } else if (!line.empty() && line[0] == '"' && current != nullptr) {
      *current += line;
    } else if (line.empty() || line[0] == '#') {
      if (current == &str) finish();
    }
  }
  finish();
  return entries;
}

std::vector<std::string> Languages() {
  std::ifstream in(NUMORA_PO_DIR "/LINGUAS");
  std::vector<std::string> codes;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') codes.push_back(line);
  return codes;
}

void AddDialog(const resources::DialogTemplate& dialog, std::set<std::string>& texts) {
  if (*dialog.caption != '\0') texts.insert(dialog.caption);
  for (const resources::ControlTemplate& control : dialog.controls)
    if (control.text != nullptr && *control.text != '\0') texts.insert(control.text);
}

// A text with a letter in it; digits and signs alone read the same in every language.
bool HasWords(const std::string& text) {
  for (const unsigned char c : text)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

// Every text the program shows: the table of numbered texts, the menus, the dialogs, and
// what the code marks for the catalogue.
std::set<std::string> SourceTexts() {
  std::set<std::string> texts;
  for (const int number : TextNumbers())
    if (*SourceText(number) != '\0') texts.insert(SourceText(number));
  for (const char* popup : resources::kMenuPopups) texts.insert(popup);
  for (const resources::MenuEntry& entry : resources::kMenuEntries)
    if (entry.text != nullptr) texts.insert(entry.text);
  texts.insert(resources::kLanguageMenuText);
  texts.insert(resources::kLanguageMenuTip);
  for (const resources::LanguageEntry& entry : resources::kLanguageEntries)
    texts.insert(entry.text);
  for (const resources::DialogTemplate* dialog :
       {&resources::kSplashDialog, &resources::kAboutDialog, &resources::kEditRegDialog,
        &resources::kEditCfDialog, &resources::kStackDialog, &resources::kFinRegDialog,
        &resources::kStatDialog, &mezura::dialog::kMezuraDialog, &mezura::dialog::kFilterDialog,
        &mezura::dialog::kPrefixDialog})
    AddDialog(*dialog, texts);
  for (const auto& [id, unused] : ReadCatalogue(NUMORA_MARKED_TEXTS)) texts.insert(id);
  std::erase_if(texts, [](const std::string& text) { return !HasWords(text); });
  return texts;
}

TEST(Catalogues, HoldEveryTextOfTheSourcesInEveryLanguage) {
  const std::set<std::string> texts = SourceTexts();
  ASSERT_GT(texts.size(), 300u);  // the walk found the tables, not an empty list
  ASSERT_FALSE(Languages().empty());
  for (const std::string& language : Languages()) {
    const auto catalogue = ReadCatalogue(std::string(NUMORA_PO_DIR) + "/" + language + ".po");
    for (const std::string& text : texts) {
      const auto entry = catalogue.find(text);
      EXPECT_TRUE(entry != catalogue.end() && !entry->second.empty())
          << language << ".po lacks \"" << text << "\"";
    }
  }
}

// The printf conversions in order, and the set of Qt's %1..%9: a translation that changes them
// reads the wrong argument or none.
std::pair<std::string, std::set<std::string>> Directives(const std::string& text) {
  static const std::regex kPrintf(R"(%[-+0#]*[0-9*]*(\.[0-9*]+)?(L|l|ll|h)?[diouxXeEfgGcs])");
  static const std::regex kQt(R"(%[1-9])");
  std::string printf;
  for (std::sregex_iterator it(text.begin(), text.end(), kPrintf), end; it != end; ++it)
    printf += it->str().back();
  std::set<std::string> qt;
  for (std::sregex_iterator it(text.begin(), text.end(), kQt), end; it != end; ++it)
    qt.insert(it->str());
  return {printf, qt};
}

TEST(Catalogues, KeepTheFormatDirectivesOfEveryText) {
  for (const std::string& language : Languages()) {
    const auto catalogue = ReadCatalogue(std::string(NUMORA_PO_DIR) + "/" + language + ".po");
    for (const auto& [id, translation] : catalogue) {
      if (translation.empty()) continue;
      EXPECT_EQ(Directives(id), Directives(translation)) << language << ": \"" << id << "\"";
    }
  }
}

TEST(Language, EnglishForEnglishLocalesAndPortugueseForAnyOther) {
  struct Case {
    const char* locale;
    Language language;
  };
  for (const Case& c : {Case{"en_US.UTF-8", Language::kEnglish},
                        {"en", Language::kEnglish},
                        {"en_GB", Language::kEnglish},
                        {"en@quot", Language::kEnglish},
                        {"pt_BR.UTF-8", Language::kPortuguese},
                        {"pt_PT", Language::kPortuguese},
                        {"de_DE.UTF-8", Language::kPortuguese},
                        {"C", Language::kPortuguese},
                        {"C.UTF-8", Language::kPortuguese},
                        {"eo", Language::kPortuguese},
                        {"", Language::kPortuguese}})
    EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
  EXPECT_EQ(ResolveLanguage(LanguageChoice::kEnglish), Language::kEnglish);
  EXPECT_EQ(ResolveLanguage(LanguageChoice::kPortuguese), Language::kPortuguese);
  for (const char* kept : {"0", "1", "2", "pt_BR", "en", "", "7"})
    EXPECT_EQ(ReadLanguageChoice(LanguageChoiceText(ReadLanguageChoice(kept))),
              ReadLanguageChoice(kept))
        << kept;
}

// Leaves the texts as the source gives them, for the tests that follow in this process.
struct SourceTextsAfterwards {
  ~SourceTextsAfterwards() { UseLanguage(Language::kPortuguese, "/nonexistent"); }
};

TEST(Language, EachCatalogueGivesItsTextsToTheCoreAndTheWindows) {
  SourceTextsAfterwards restore;
  ASSERT_EQ(UseLanguage(Language::kEnglish, NUMORA_CATALOGUE_DIR), "");
  EXPECT_STREQ(Tr("&Arquivo"), "&File");
  EXPECT_STREQ(Tr(mezura::kUnableToConvert), "Unable to convert...");
  EXPECT_STREQ(LoadText(kTextProgramName), "NUMORA");
  EXPECT_STREQ(Tr(""), "");
  ASSERT_EQ(UseLanguage(Language::kPortuguese, NUMORA_CATALOGUE_DIR), "");
  EXPECT_STREQ(Tr("&Help no Help"), "&Ajuda sobre a Ajuda");
  EXPECT_STREQ(Tr(mezura::kUnableToConvert), "Não foi possível converter...");
  EXPECT_STREQ(Tr("&Arquivo"), "&Arquivo");
  // The SI prefixes as Portuguese writes them, row for row with the symbols.
  EXPECT_STREQ(Tr(mezura::dialog::kPrefixNames),
               "exa\npeta\ntera\ngiga\nmega\nquilo\nhecto\ndeca\nunidade\ndeci\ncenti\nmili\n"
               "micro\nnano\npico\nfemto\nato");
  EXPECT_EQ(CurrentLanguage(), Language::kPortuguese);
}

// LANGUAGE chooses the program's catalogue; under a C message locale the C library's own
// messages must not follow it (glibc's Portuguese strerror comes with the locales package).
TEST(Language, UnderACLocaleTheSystemsOwnMessagesStayAsTheCLocaleGivesThem) {
  SourceTextsAfterwards restore;
  ASSERT_TRUE(QFileInfo("/usr/share/locale/pt_BR/LC_MESSAGES/libc.mo").isFile());
  const std::string before = std::setlocale(LC_MESSAGES, nullptr);
  for (const char* locale : {"C.UTF-8", "C"}) {
    ASSERT_NE(std::setlocale(LC_MESSAGES, locale), nullptr) << locale;
    ASSERT_EQ(UseLanguage(Language::kPortuguese, NUMORA_CATALOGUE_DIR), "");
    EXPECT_STREQ(std::strerror(ENOENT), "No such file or directory") << locale;
    EXPECT_STREQ(Tr("&Help no Help"), "&Ajuda sobre a Ajuda") << locale;
  }
  std::setlocale(LC_MESSAGES, before.c_str());
}

// Qt's own texts (the buttons of a message box, a text field's menu) come from Qt's catalogue,
// read when Qt first asks for one of them.
TEST(Language, QtsOwnTextsFollowThePortugueseChoice) {
  SourceTextsAfterwards restore;
  ASSERT_TRUE(
      QFileInfo(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pt_BR.qm").isFile());
  platform::StartLanguage(LanguageChoice::kEnglish, qApp);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  platform::StartLanguage(LanguageChoice::kPortuguese, qApp);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  qDeleteAll(qApp->findChildren<QTranslator*>());
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST(Language, AMissingCatalogueIsAnErrorAndLeavesTheSourceTexts) {
  SourceTextsAfterwards restore;
  QTemporaryDir empty;
  const std::string problem = UseLanguage(Language::kEnglish, empty.path().toStdString());
  EXPECT_NE(problem.find("en/LC_MESSAGES/numora.mo"), std::string::npos) << problem;
  EXPECT_STREQ(Tr("&Arquivo"), "&Arquivo");
  EXPECT_STREQ(LoadText(kTextProgramName), "NUMORA");
}

TEST(HelpPages, TheEnglishSetFallsBackToThePortuguesePage) {
  QTemporaryDir help;
  ASSERT_TRUE(QDir(help.path()).mkdir("en"));
  const QString root = help.path() + '/';
  for (const QString& file : {root + "index.html", root + "keys.html", root + "en/index.html"}) {
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  }
  const QString english = root + "en/";
  EXPECT_EQ(platform::HelpPagePath(english, "index.html"), english + "index.html");
  EXPECT_EQ(QFileInfo(platform::HelpPagePath(english, "keys.html")).canonicalFilePath(),
            QFileInfo(root + "keys.html").canonicalFilePath());
  EXPECT_EQ(platform::HelpPagePath(root, "keys.html"), root + "keys.html");
}

}  // namespace
}  // namespace numora::test
