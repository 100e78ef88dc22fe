// One language at a time: the program's texts through the C library's gettext catalogues.
// The Portuguese texts of the source are the message ids; a catalogue per language
// (po/<code>.po, compiled to <locale dir>/<code>/LC_MESSAGES/numora.mo) gives what is shown.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace numora {

// What the user picked in Opções > Idioma, kept in NUMORA.INI as this number.
enum class LanguageChoice : int { kAutomatic = 0, kPortuguese = 1, kEnglish = 2 };

enum class Language { kPortuguese, kEnglish };

// English for an English message locale (en, en_US.UTF-8, ...), Portuguese for any other.
Language LanguageOfLocale(const std::string& localeName);

// The language a choice gives: Automático follows LC_ALL, LC_MESSAGES or LANG (the first set).
Language ResolveLanguage(LanguageChoice choice);

// The language the command lines speak (--help, the usage, the headless modes' messages): the
// choice's, except that Automático under a C or POSIX message locale (C, POSIX, C.UTF-8, C.utf8
// or none of LC_ALL, LC_MESSAGES and LANG set) gives their English source texts, as gettext does
// under C, so that a script reading them under LC_ALL=C sees the same words everywhere.
Language ResolveCommandLineLanguage(LanguageChoice choice);

// A stored choice ("0", "1", "2", or a language code as the calculator passes it on).
LanguageChoice ReadLanguageChoice(const std::string& text);
std::string LanguageChoiceText(LanguageChoice choice);

// The catalogue code of a language: "pt_BR" or "en".
const char* LanguageCode(Language language);

// Where the catalogues are: "locale" beside the build tree's program folders, else the
// installed share/locale beside bin/.
std::string CatalogueDirectory();

// Makes `language` the one every text is shown in, reading the catalogues under `directory`.
// Returns an empty text, or what is wrong (a missing catalogue) in English and Portuguese;
// the texts then stay the source's own, never blank.
std::string UseLanguage(Language language, const std::string& directory);

// The language in use (Portuguese until UseLanguage is called).
Language CurrentLanguage();

// Makes `language` the one of the command lines' own texts, English (their source texts) until
// called. Only the C exception makes it differ from the language in use.
void UseCommandLineLanguage(Language language);

// The shown text of a message id of the program's own texts; "" stays "".
const char* Tr(const char* msgid);
std::string Tr(const std::string& msgid);

// The shown text of a command line's own text, whose message id is English.
const char* TrCommandLine(const char* msgid);
std::string TrCommandLine(const std::string& msgid);

// text with %1..%9 replaced by the first to the ninth value, in the order the text puts them
// (a translation may move them); a %N without its value stays as it is.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

// The shown name of a converter category or unit, from the unit catalogue.
std::string TrUnit(const std::string& msgid);
const char* TrUnit(const char* msgid);

// Marks a text for the catalogue where it is translated later, at its use.
constexpr const char* TrLater(const char* msgid) {
  return msgid;
}

}  // namespace numora
