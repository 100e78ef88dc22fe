// The converter's unit categories: twenty one-letter codes, nineteen of them with a
// Portuguese display name; W is valid but has none.
#pragma once

#include <string_view>

namespace mezura {

// Every valid category letter, in the order the filter keeps them by default.
inline constexpr char kCategoryLetters[] = "LVAMTEOPFSDNCKRXUZQW";
inline constexpr int kCategoryCount = 20;
inline constexpr int kNamedCategoryCount = 19;

// The named categories in the order their names are compared.
struct Category {
  char letter;
  const char* name;
};
extern const Category kNamedCategories[kNamedCategoryCount];

// True for the twenty letters of kCategoryLetters (and never for the terminating zero).
bool IsCategoryLetter(char letter);

// The letter of the category with exactly this name (case-sensitive), or 0.
char CategoryLetterOf(std::string_view name);

// The category's display name, or null for W and for any character that is no category.
const char* CategoryNameOf(char letter);

}  // namespace mezura
