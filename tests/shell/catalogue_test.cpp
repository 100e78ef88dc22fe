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
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>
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
#include "resources/key_names.h"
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

// Every text the program shows: the table of numbered texts, the menus, the key names, the dialogs,
// and what the code marks for the catalogue.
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
  for (const resources::SpokenName& entry : resources::kSpokenNames) texts.insert(entry.name);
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

// One piece of a source file, as far as the texts are concerned.
struct Token {
  enum Kind { kName, kText, kSign } kind;
  std::string text;  // a text's contents with its escapes read
  size_t line;
  bool marked =
      false;  // a text written inside Tr(...), TrLater(...), TrCommandLine(...), TrUnit(...)
};

size_t SkipQuoted(const std::string& source, size_t k, char quote, std::string* text) {
  for (++k; k < source.size() && source[k] != quote; ++k) {
    if (source[k] == '\\' && k + 1 < source.size()) {
      const char next = source[++k];
      if (text) *text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    } else if (text) {
      *text += source[k];
    }
  }
  return k + 1;
}

// The names, texts and signs of a C++ source, without its comments and preprocessor lines.
std::vector<Token> Tokens(const std::string& source) {
  std::vector<Token> tokens;
  size_t line = 1;
  auto lineAt = [&, counted = size_t{0}](size_t at) mutable {
    line += std::count(source.begin() + counted, source.begin() + at, '\n');
    counted = at;
    return line;
  };
  bool lineStart = true;
  for (size_t k = 0; k < source.size();) {
    const char c = source[k];
    if (c == '\n') lineStart = true;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++k;
      continue;
    }
    const bool directive = lineStart && c == '#';
    lineStart = false;
    if (directive || source.compare(k, 2, "//") == 0) {
      do k = source.find('\n', k + 1);
      while (directive && k != std::string::npos && source[k - 1] == '\\');
      k = std::min(k, source.size());
    } else if (source.compare(k, 2, "/*") == 0) {
      k = std::min(source.find("*/", k + 2), source.size() - 2) + 2;
    } else if (c == '"') {
      Token token{Token::kText, "", lineAt(k)};
      k = SkipQuoted(source, k, '"', &token.text);
      tokens.push_back(token);
    } else if (c == '\'') {
      k = SkipQuoted(source, k, '\'', nullptr);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      while (k < source.size() && (std::isalnum(static_cast<unsigned char>(source[k])) ||
                                   source[k] == '.' || source[k] == '\'' || source[k] == '_'))
        ++k;
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      const size_t start = k;
      while (k < source.size() &&
             (std::isalnum(static_cast<unsigned char>(source[k])) || source[k] == '_'))
        ++k;
      const std::string name = source.substr(start, k - start);
      const bool quoted = k < source.size() && source[k] == '"';
      const bool raw = name == "R" || name == "u8R" || name == "uR" || name == "UR" || name == "LR";
      const bool prefix = name == "u8" || name == "u" || name == "U" || name == "L";
      if (quoted && raw) {
        const size_t open = source.find('(', k);
        const std::string close = ")" + source.substr(k + 1, open - k - 1) + "\"";
        const size_t end = source.find(close, open);
        tokens.push_back({Token::kText, source.substr(open + 1, end - open - 1), lineAt(k)});
        k = end + close.size();
      } else if (!(quoted && prefix)) {
        tokens.push_back({Token::kName, name, lineAt(start)});
      }
    } else {
      tokens.push_back({Token::kSign, std::string(1, c), lineAt(k)});
      ++k;
    }
  }
  // A text is marked when the innermost bracket around it opens a translation call.
  std::vector<bool> opened;
  for (size_t k = 0; k < tokens.size(); ++k) {
    const Token& token = tokens[k];
    if (token.kind == Token::kSign &&
        (token.text == "(" || token.text == "{" || token.text == "[")) {
      opened.push_back(token.text == "(" && k > 0 && tokens[k - 1].kind == Token::kName &&
                       (tokens[k - 1].text == "Tr" || tokens[k - 1].text == "TrLater" ||
                        tokens[k - 1].text == "TrCommandLine" || tokens[k - 1].text == "TrUnit"));
    } else if (token.kind == Token::kSign &&
               (token.text == ")" || token.text == "}" || token.text == "]")) {
      if (!opened.empty()) opened.pop_back();
    } else if (token.kind == Token::kText) {
      tokens[k].marked = !opened.empty() && opened.back();
    }
  }
  return tokens;
}

// The program's sources (not the tests), by their path from the source root.
std::map<std::string, std::vector<Token>> ProgramSources() {
  namespace fs = std::filesystem;
  std::map<std::string, std::vector<Token>> sources;
  for (const char* folder : {"base", "functions", "engine", "keys", "headless", "windows",
                             "converter", "platform", "shell", "resources"}) {
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(NUMORA_SOURCE_DIR) / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      sources[fs::relative(entry.path(), NUMORA_SOURCE_DIR).generic_string()] = Tokens(text.str());
    }
  }
  return sources;
}

bool IsConstantName(const std::string& name) {
  return name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]));
}

// The texts written in the definitions of a constant (kName = ..., kName[] = {...}) in a file.
std::vector<Token> DefinedTexts(const std::vector<Token>& tokens, const std::string& name) {
  std::vector<Token> texts;
  for (size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (tokens[k].kind != Token::kName || tokens[k].text != name) continue;
    if (k > 0 && std::string(".>:(,").find(tokens[k - 1].text) != std::string::npos) continue;
    size_t at = k + 1;
    if (tokens[at].text == "[")
      while (at < tokens.size() && tokens[at].text != "]") ++at;
    if (tokens[at].text == "]") ++at;
    if (at >= tokens.size() || (tokens[at].text != "=" && tokens[at].text != "{")) continue;
    if (tokens[at].text == "=" && tokens[at + 1].text == "=") continue;
    int depth = 0;
    for (at += tokens[at].text == "=" ? 1 : 0; at < tokens.size(); ++at) {
      const Token& token = tokens[at];
      if (token.kind == Token::kSign && (token.text == "(" || token.text == "{")) ++depth;
      if (token.kind == Token::kSign && (token.text == ")" || token.text == "}") && --depth < 0)
        break;
      if (token.kind == Token::kSign && (token.text == ";" || token.text == ",") && depth == 0)
        break;
      if (token.kind == Token::kText) texts.push_back(token);
    }
  }
  return texts;
}

// A text translated at its use through a constant's name, Tr(kCaption) or Tr(kNames[i]), is
// marked where the constant is defined (or sits in a table the catalogue test walks), or the
// catalogues never see it and an English reader gets the Portuguese.
TEST(Catalogues, SeeTheTextsOfEveryConstantShownThroughATranslation) {
  const auto sources = ProgramSources();
  ASSERT_GT(sources.size(), 100u);
  const std::set<std::string> walked = SourceTexts();
  int checked = 0;
  for (const auto& [path, tokens] : sources) {
    for (size_t k = 0; k + 2 < tokens.size(); ++k) {
      if (tokens[k].kind != Token::kName ||
          (tokens[k].text != "Tr" && tokens[k].text != "TrCommandLine") ||
          tokens[k + 1].text != "(")
        continue;
      size_t at = k + 2;  // past the namespaces of resources::kName
      while (at + 3 < tokens.size() && tokens[at].kind == Token::kName &&
             tokens[at + 1].text == ":")
        at += 3;
      const std::string& name = tokens[at].text;
      if (!IsConstantName(name) || (tokens[at + 1].text != ")" && tokens[at + 1].text != "["))
        continue;
      // The definition in the same file comes first; else the one of a header.
      std::vector<std::pair<std::string, Token>> defined;
      for (const Token& text : DefinedTexts(tokens, name)) defined.emplace_back(path, text);
      if (defined.empty())
        for (const auto& [other, otherTokens] : sources)
          for (const Token& text : DefinedTexts(otherTokens, name))
            defined.emplace_back(other, text);
      ++checked;
      for (const auto& [where, text] : defined)
        EXPECT_TRUE(text.marked || walked.count(text.text))
            << path << ':' << tokens[k].line << " shows " << name << ", whose text \"" << text.text
            << "\" (" << where << ':' << text.line << ") is not marked with TrLater";
    }
  }
  EXPECT_GT(checked, 50);  // the scan found the translated constants
}

// Portuguese in the sources: a letter with an accent, or one of the small words of every
// Portuguese sentence.
bool LooksPortuguese(const std::string& text) {
  for (size_t k = 0; k + 1 < text.size(); ++k) {
    const auto lead = static_cast<unsigned char>(text[k]);
    const auto next = static_cast<unsigned char>(text[k + 1]);
    if (lead == 0xC3 && next >= 0x80 && next != 0x97 && next != 0xB7) return true;  // not × ÷
  }
  static const std::regex kSmallWords(
      R"((^|[^A-Za-z])(de|da|do|das|dos|em|para|com|por|uma|os|ao|pelo|pela|sem)[ ,.:;])");
  return std::regex_search(text, kSmallWords);
}

// Texts written in Portuguese on purpose and never translated.
struct KnownUntranslated {
  const char* path;
  const char* text;  // the text starts with this
};
constexpr KnownUntranslated kUntranslated[] = {
    // The report of a missing catalogue, which no catalogue can give, is in both languages.
    {"base/language.cpp", " is missing / falta o catálogo de textos "},
};

bool IsKnownUntranslated(const std::string& path, const std::string& text) {
  for (const KnownUntranslated& known : kUntranslated)
    if (path == known.path && text.rfind(known.text, 0) == 0) return true;
  return false;
}

// A Portuguese text the sources write is one of the catalogues' texts: marked for them, in a
// table they walk, or a converter unit's name. Else it reaches the user untranslated.
TEST(Catalogues, HoldEveryPortugueseTextTheSourcesWrite) {
  std::set<std::string> known = SourceTexts();
  for (const auto& [id, unused] : ReadCatalogue(NUMORA_PO_DIR "/mezura-units/en.po"))
    known.insert(id);
  int portuguese = 0;
  for (const auto& [path, tokens] : ProgramSources()) {
    for (const Token& token : tokens) {
      if (token.kind != Token::kText || token.marked || !LooksPortuguese(token.text) ||
          IsKnownUntranslated(path, token.text))
        continue;
      ++portuguese;
      EXPECT_TRUE(known.count(token.text))
          << path << ':' << token.line << " writes \"" << token.text
          << "\", which no catalogue holds: mark it with Tr or TrLater";
    }
  }
  EXPECT_GT(portuguese, 40);  // the tables' texts were found, so the scan reads them
}

// The letter after the single & of a menu text, lower-cased; 0 when it has none.
std::string AccessKey(const std::string& text) {
  for (size_t k = 0; k + 1 < text.size(); ++k) {
    if (text[k] != '&') continue;
    if (text[k + 1] == '&') {
      ++k;
      continue;
    }
    const size_t length = static_cast<unsigned char>(text[k + 1]) >= 0xC0 ? 2 : 1;
    return QString::fromUtf8(text.substr(k + 1, length)).toLower().toStdString();
  }
  return {};
}

// Alt and a letter reach one item: no two items of a menu (nor two menus of the bar) share
// their access key in any language.
TEST(Catalogues, KeepTheAccessKeysOfEachMenuApartInEveryLanguage) {
  for (const std::string& language : Languages()) {
    const auto catalogue = ReadCatalogue(std::string(NUMORA_PO_DIR) + "/" + language + ".po");
    auto shown = [&](const char* text) {
      const auto entry = catalogue.find(text);
      return entry == catalogue.end() || entry->second.empty() ? std::string(text) : entry->second;
    };
    std::map<int, std::vector<std::string>> menus;  // -1 is the menu bar
    for (const char* popup : resources::kMenuPopups) menus[-1].push_back(shown(popup));
    for (const resources::MenuEntry& entry : resources::kMenuEntries)
      if (entry.text != nullptr) menus[entry.popup].push_back(shown(entry.text));
    menus[resources::kLanguagePopup].push_back(shown(resources::kLanguageMenuText));
    for (const auto& [menu, texts] : menus) {
      std::map<std::string, std::string> taken;
      for (const std::string& text : texts) {
        const std::string key = AccessKey(text);
        if (key.empty()) continue;
        const auto [earlier, added] = taken.emplace(key, text);
        EXPECT_TRUE(added) << language << ": \"" << text << "\" and \"" << earlier->second
                           << "\" share the access key " << key;
      }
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
