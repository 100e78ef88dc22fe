#include "base/language.h"

#include <libintl.h>
#include <unistd.h>

#include <sys/stat.h>
#include <clocale>
#include <cstdlib>
#include <cstring>

extern "C" int _nl_msg_cat_cntr;  // the C library's count of catalogue changes

namespace numora {
namespace {

constexpr const char* kTextDomain = "numora";
constexpr const char* kUnitDomain = "mezura-units";

Language current = Language::kPortuguese;
Language commandLine = Language::kEnglish;
bool bound = false;

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ExecutableFolder() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  std::string text(path, static_cast<size_t>(length));
  const size_t slash = text.rfind('/');
  return slash == std::string::npos ? "." : text.substr(0, slash);
}

std::string CataloguePath(const std::string& directory, Language language, const char* domain) {
  return directory + "/" + LanguageCode(language) + "/LC_MESSAGES/" + domain + ".mo";
}

// C, POSIX and the C library's own C.UTF-8, or no name at all.
bool IsCLocaleName(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
         std::strcmp(name, "C.UTF-8") == 0 || std::strcmp(name, "C.utf8") == 0;
}

// gettext ignores LANGUAGE under the "C" message locale, which is what a user without any
// installed locale has; the built-in C.UTF-8 lets the catalogues apply there too.
void EnableMessageLocale() {
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  if (!IsCLocaleName(messages)) return;
  if (messages == nullptr || std::strcmp(messages, "C") == 0 ||
      std::strcmp(messages, "POSIX") == 0) {
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) std::setlocale(LC_MESSAGES, "C.utf8");
  }
  // The system's own messages (such as strerror's) stay as the C locale gives them: LANGUAGE,
  // which chooses the program's catalogue, would otherwise give them in that language too.
  ::bindtextdomain("libc", "/nonexistent");
}

// The message locale that the environment names: LC_ALL, LC_MESSAGES or LANG, the first set.
const char* MessageLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return nullptr;
}

}  // namespace

Language LanguageOfLocale(const std::string& localeName) {
  const bool english = localeName.size() >= 2 && localeName.compare(0, 2, "en") == 0 &&
                       (localeName.size() == 2 || localeName[2] == '_' || localeName[2] == '.' ||
                        localeName[2] == '@');
  return english ? Language::kEnglish : Language::kPortuguese;
}

Language ResolveLanguage(LanguageChoice choice) {
  if (choice == LanguageChoice::kPortuguese) return Language::kPortuguese;
  if (choice == LanguageChoice::kEnglish) return Language::kEnglish;
  const char* locale = MessageLocaleName();
  return locale != nullptr ? LanguageOfLocale(locale) : Language::kPortuguese;
}

Language ResolveCommandLineLanguage(LanguageChoice choice) {
  if (choice == LanguageChoice::kAutomatic && IsCLocaleName(MessageLocaleName()))
    return Language::kEnglish;
  return ResolveLanguage(choice);
}

LanguageChoice ReadLanguageChoice(const std::string& text) {
  if (text == "1" || text == "pt_BR") return LanguageChoice::kPortuguese;
  if (text == "2" || text == "en") return LanguageChoice::kEnglish;
  return LanguageChoice::kAutomatic;
}

std::string LanguageChoiceText(LanguageChoice choice) {
  return std::to_string(static_cast<int>(choice));
}

const char* LanguageCode(Language language) {
  return language == Language::kEnglish ? "en" : "pt_BR";
}

std::string CatalogueDirectory() {
  const std::string folder = ExecutableFolder();
  for (const std::string& candidate : {folder + "/../locale", folder + "/../share/locale"}) {
    if (IsDirectory(candidate + "/pt_BR")) return candidate;
  }
  return folder + "/../share/locale";
}

std::string UseLanguage(Language language, const std::string& directory) {
  current = language;
  ::setenv("LANGUAGE", LanguageCode(language), 1);
  EnableMessageLocale();
  // gettext keeps the texts it found by the message locale's name, which LANGUAGE is not part
  // of; this count tells it that the catalogues changed.
  ++_nl_msg_cat_cntr;
  ::bindtextdomain(kTextDomain, directory.c_str());
  ::bind_textdomain_codeset(kTextDomain, "UTF-8");
  ::bindtextdomain(kUnitDomain, directory.c_str());
  ::bind_textdomain_codeset(kUnitDomain, "UTF-8");
  bound = true;
  const std::string path = CataloguePath(directory, language, kTextDomain);
  if (!IsRegularFile(path)) {
    return "the catalogue of texts " + path + " is missing / falta o catálogo de textos " + path;
  }
  return {};
}

Language CurrentLanguage() {
  return current;
}

void UseCommandLineLanguage(Language language) {
  commandLine = language;
}

const char* Tr(const char* msgid) {
  if (msgid == nullptr || *msgid == '\0' || !bound) return msgid == nullptr ? "" : msgid;
  return ::dgettext(kTextDomain, msgid);
}

std::string Tr(const std::string& msgid) {
  return Tr(msgid.c_str());
}

// English is the source of these texts: under the C exception the catalogue in use (the
// Portuguese one) is passed by.
const char* TrCommandLine(const char* msgid) {
  if (commandLine == Language::kEnglish && current != Language::kEnglish)
    return msgid == nullptr ? "" : msgid;
  return Tr(msgid);
}

std::string TrCommandLine(const std::string& msgid) {
  return TrCommandLine(msgid.c_str());
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const size_t index = static_cast<size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      filled += values.begin()[index];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

const char* TrUnit(const char* msgid) {
  if (msgid == nullptr || *msgid == '\0' || !bound) return msgid == nullptr ? "" : msgid;
  return ::dgettext(kUnitDomain, msgid);
}

std::string TrUnit(const std::string& msgid) {
  return TrUnit(msgid.c_str());
}

}  // namespace numora
