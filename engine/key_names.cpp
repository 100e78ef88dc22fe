/*
 * Searches one table in both directions, so a name from KeyName leads back to the same code
 * through KeyNamed.
 */
#include "engine/key_names.h"

#include "engine/key_codes.h"

namespace numora {
namespace {

struct NamedKey {
  const char* name;
  int code;
};

// Names and codes must each stay unique, because both searches stop at the first match.
constexpr NamedKey kKeyNames[] = {
    {"ENTER", kKeyEnter},
    {"CHS", kKeyChs},
    {"EEX", kKeyEex},
    {"+", kKeyAdd},
    {"-", kKeySubtract},
    {"*", kKeyMultiply},
    {"/", kKeyDivide},
    {"n", kKeyN},
    {"i", kKeyI},
    {"PV", kKeyPV},
    {"PMT", kKeyPMT},
    {"FV", kKeyFV},
    {"f", kKeyF},
    {"g", kKeyG},
    {"STO", kKeySto},
    {"RCL", kKeyRcl},
    {"CLx", kKeyClx},
    {"x<>y", kKeyExchange},
    {"RDN", kKeyRollDown},
    {"R/S", kKeyRunStop},
    {"SST", kKeySst},
    {"y^x", kKeyPower},
    {"1/x", kKeyReciprocal},
    {"%T", kKeyPercentTotal},
    {"D%", kKeyDeltaPercent},
    {"%", kKeyPercent},
    {"S+", kKeySigmaPlus},
    {".", kKeyPoint},
    {"Off", kKeyOff},
    {"0", kKey0},
    {"1", kKey1},
    {"2", kKey2},
    {"3", kKey3},
    {"4", kKey4},
    {"5", kKey5},
    {"6", kKey6},
    {"7", kKey7},
    {"8", kKey8},
    {"9", kKey9},
};

}  // namespace

const char* KeyName(int code) {
  for (const NamedKey& k : kKeyNames)
    if (k.code == code) return k.name;
  return nullptr;
}

int KeyNamed(std::string_view name) {
  // The whole name must match, including case: "pv" does not find "PV".
  for (const NamedKey& k : kKeyNames)
    if (name == k.name) return k.code;
  // Zero is free to mean no match because key codes start at 10; the name "0" itself gives 47.
  return 0;
}

}  // namespace numora
