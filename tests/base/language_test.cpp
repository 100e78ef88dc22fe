// The language of the command lines, and the filling of their texts' %1..%9.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "base/language.h"

namespace numora {
namespace {

// The three variables of the message locale, set for one case and put back afterwards.
class MessageLocale {
 public:
  MessageLocale(const char* all, const char* messages, const char* lang) {
    for (size_t k = 0; k < 3; ++k) {
      const char* kept = std::getenv(kNames[k]);
      kept_[k] = kept ? std::optional<std::string>(kept) : std::nullopt;
    }
    Set(kNames[0], all);
    Set(kNames[1], messages);
    Set(kNames[2], lang);
  }
  ~MessageLocale() {
    for (size_t k = 0; k < 3; ++k) Set(kNames[k], kept_[k] ? kept_[k]->c_str() : nullptr);
  }

 private:
  static void Set(const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> kept_[3];
};

TEST(CommandLineLanguage, FollowsTheChoiceThenTheLocaleWithEnglishUnderC) {
  constexpr Language kEn = Language::kEnglish;
  constexpr Language kPt = Language::kPortuguese;
  constexpr LanguageChoice kAuto = LanguageChoice::kAutomatic;
  const struct {
    LanguageChoice choice;
    const char* all;
    const char* messages;
    const char* lang;
    Language expected;
  } cases[] = {
      {kAuto, nullptr, nullptr, "pt_BR.UTF-8", kPt},
      {kAuto, nullptr, nullptr, "en_US.UTF-8", kEn},
      {kAuto, nullptr, nullptr, "de_DE.UTF-8", kPt},  // Portuguese for any language but English
      {kAuto, "en_GB.UTF-8", nullptr, "pt_BR.UTF-8", kEn},  // LC_ALL first
      {kAuto, nullptr, "pt_BR.UTF-8", "en_US.UTF-8", kPt},  // then LC_MESSAGES
      {kAuto, "", "", "pt_BR.UTF-8", kPt},                  // an empty one is not set
      // The C and POSIX locales, and none at all, keep the English source texts.
      {kAuto, nullptr, nullptr, nullptr, kEn},
      {kAuto, "", "", "", kEn},
      {kAuto, "C", nullptr, "pt_BR.UTF-8", kEn},
      {kAuto, nullptr, "POSIX", "pt_BR.UTF-8", kEn},
      {kAuto, nullptr, nullptr, "C.UTF-8", kEn},
      {kAuto, nullptr, nullptr, "C.utf8", kEn},
      {kAuto, nullptr, "C", "pt_BR.UTF-8", kEn},
      // A choice made in Opções > Idioma holds under any locale, C included.
      {LanguageChoice::kPortuguese, "C", nullptr, nullptr, kPt},
      {LanguageChoice::kPortuguese, nullptr, nullptr, "en_US.UTF-8", kPt},
      {LanguageChoice::kEnglish, nullptr, nullptr, "pt_BR.UTF-8", kEn},
      {LanguageChoice::kEnglish, nullptr, nullptr, nullptr, kEn},
  };
  for (const auto& c : cases) {
    const MessageLocale locale(c.all, c.messages, c.lang);
    EXPECT_EQ(ResolveCommandLineLanguage(c.choice), c.expected)
        << "choice " << static_cast<int>(c.choice) << ", LC_ALL=" << (c.all ? c.all : "(unset)")
        << " LC_MESSAGES=" << (c.messages ? c.messages : "(unset)")
        << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
  // The window keeps its Portuguese under C: only the command lines take the exception.
  const MessageLocale c("C", nullptr, nullptr);
  EXPECT_EQ(ResolveLanguage(kAuto), kPt);
}

TEST(CommandLineLanguage, FillsEachValueWhereTheTranslationPutsIt) {
  EXPECT_EQ(Filled("cannot read %1: %2", {"a.fin", "No such file"}),
            "cannot read a.fin: No such file");
  EXPECT_EQ(Filled("%2 antes de %1", {"um", "dois"}), "dois antes de um");
  // A value is put in as it is, even one that looks like a directive.
  EXPECT_EQ(Filled("unknown key: %1", {"%2"}), "unknown key: %2");
  // A percent sign of the text, and a directive without its value, stay.
  EXPECT_EQ(Filled("above -100 %: %1 %3", {"x"}), "above -100 %: x %3");
  EXPECT_EQ(Filled("50%", {}), "50%");
}

}  // namespace
}  // namespace numora
