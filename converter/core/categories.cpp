/*
 * Translates between category letters and display names by scanning one table, whose Portuguese
 * names are also the keys handed to TrUnit for the current language.
 */
#include "converter/core/categories.h"

#include <cstring>

#include "base/language.h"

namespace mezura {

const Category kNamedCategories[kNamedCategoryCount] = {
    {'L', "Comprimento"},
    {'A', "Área"},
    {'V', "Volume"},
    {'M', "Peso e Massa"},
    {'T', "Temperatura"},
    {'P', "Pressão"},
    {'E', "Energia"},
    {'O', "Potência"},
    {'S', "Velocidade"},
    {'F', "Hidráulica"},
    {'D', "Densidade"},
    {'N', "Viscosidade"},
    {'C', "Aceleração"},
    {'K', "Concentração"},
    {'R', "Força"},
    {'X', "Iluminação"},
    {'U', "Intensidade Luminosa"},
    {'Z', "Tempo"},
    {'Q', "Corrente Elétrica"},
};

bool IsCategoryLetter(char letter) {
  // strchr also finds the terminating zero of the string, so '\0' has to be ruled out first.
  return letter != '\0' && std::strchr(kCategoryLetters, letter) != nullptr;
}

char CategoryLetterOf(std::string_view name) {
  for (const Category& category : kNamedCategories) {
    // Both the Portuguese name and its translation match, so a name is recognized in either form.
    if (name == category.name || name == numora::TrUnit(category.name)) return category.letter;
  }
  return 0;
}

const char* CategoryNameOf(char letter) {
  for (const Category& category : kNamedCategories) {
    if (category.letter == letter) return numora::TrUnit(category.name);
  }
  // W ends here although IsCategoryLetter accepts it, so a valid letter is no promise of a name.
  return nullptr;
}

}  // namespace mezura
