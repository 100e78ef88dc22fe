#include "base/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace numora {
namespace {

constexpr int kMaxDigits = 18;

void CopyPart(char* out, const char* part) {
  if (!out) return;
  std::strncpy(out, part, kFormatPartSize - 1);
  out[kFormatPartSize - 1] = '\0';
}

// Appends text to a part buffer, never writing past its end.
void AppendPart(char* part, int& length, const char* text, int count) {
  for (int i = 0; i < count && length < kFormatPartSize - 1; ++i) part[length++] = text[i];
  part[length] = '\0';
}

// A decimal integer with a leading '-' when negative, into a part buffer.
void WriteInteger(char* part, int value) {
  char digits[12];
  int count = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *part++ = '-';
  while (count > 0) *part++ = digits[--count];
  *part = '\0';
}

void AppendZeros(char* part, int& length, int count) {
  for (int i = 0; i < count && length < kFormatPartSize - 1; ++i) part[length++] = '0';
  part[length] = '\0';
}

// The formatter converts v once to 15 digits and rounds that text to the fewer digits it then
// needs. Rounding the 15-digit text gives the rounding of the exact value, except when the
// dropped digits read exactly 5000...: the exact value may lie on either side of that tie,
// and only a conversion of the exact value can decide. More than 15 digits also need one.
constexpr int kWideDigits = 15;

struct WideDigits {
  Real value;
  SignificantDigits digits;
};

void RoundFromWide(const WideDigits& wide, int n, SignificantDigits& out) {
  if (n < 1) n = 1;
  if (n > kMaxDigits) n = kMaxDigits;
  const SignificantDigits& w = wide.digits;
  if (n > w.count || w.pointPosition == 100000 || !std::isfinite(wide.value) || wide.value == 0) {
    Digits(wide.value, n, out);
    return;
  }
  if (n == w.count) {
    out = w;
    return;
  }
  const char next = w.digits[n];
  bool up = next > '5';
  if (next == '5') {
    bool rest = false;
    for (int i = n + 1; i < w.count; ++i) rest = rest || w.digits[i] != '0';
    if (!rest) {
      Digits(wide.value, n, out);  // a possible tie: only the exact value can decide
      return;
    }
    up = true;
  }
  std::memcpy(out.digits, w.digits, static_cast<size_t>(n));
  out.digits[n] = '\0';
  out.count = n;
  out.negative = w.negative;
  out.pointPosition = w.pointPosition;
  if (!up) return;
  int i = n - 1;
  while (i >= 0 && out.digits[i] == '9') out.digits[i--] = '0';
  if (i >= 0) {
    ++out.digits[i];
  } else {
    out.digits[0] = '1';  // carried into a new leading digit
    ++out.pointPosition;
  }
}

}  // namespace

void Digits(Real v, int n, SignificantDigits& out) {
  if (n < 1) n = 1;
  if (n > kMaxDigits) n = kMaxDigits;
  out.count = n;
  out.negative = std::signbit(v);
  Real magnitude = std::fabs(v);
  if (magnitude == 0 || std::isnan(magnitude)) {
    std::memset(out.digits, '0', static_cast<size_t>(n));
    out.digits[n] = '\0';
    out.pointPosition = 1;
    return;
  }
  if (std::isinf(magnitude)) {
    // Beyond every exponent the display can show; the display channel clamps it.
    out.digits[0] = '1';
    std::memset(out.digits + 1, '0', static_cast<size_t>(n - 1));
    out.digits[n] = '\0';
    out.pointPosition = 100000;
    return;
  }
  // The C library's conversion is exact and rounds to nearest, ties to even. Only digits and
  // the exponent are read, so the locale's decimal point does not matter.
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", n - 1, magnitude);
  int count = 0;
  const char* p = text;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9' && count < n) out.digits[count++] = *p;
  }
  out.digits[count] = '\0';
  int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
  out.pointPosition = exponent + 1;
}

char* GroupDigits(const char* in, char* out, char separator) {
  size_t length = std::strlen(in);
  if (length >= 20) return nullptr;
  char source[20];
  std::memcpy(source, in, length + 1);
  if (length <= 3) {
    std::memcpy(out, source, length + 1);
    return out;
  }
  size_t j = 0;
  for (size_t i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % 3 == 0) out[j++] = separator;
    out[j++] = source[i];
  }
  out[j] = '\0';
  return out;
}

const char* FormatNumber(char* text, Real v, int fixedLimit, int decimals, char group, char decimal,
                         char* intPart, char* fracPart, char* expPart) {
  const int A = fixedLimit;
  const int B = decimals;
  if (B < 0 || A < 0 || B >= 30 || A >= 45) {
    if (text) text[0] = '\0';
    CopyPart(intPart, "");
    CopyPart(fracPart, "");
    CopyPart(expPart, "");
    return text;
  }

  WideDigits wide{v, {}};
  Digits(v, kWideDigits, wide.digits);
  SignificantDigits d = wide.digits;
  const int e0 = d.pointPosition;
  int e = e0;
  bool carry = false;

  // The digit count follows from the size of the number and the decimals wanted.
  if (e > 0 && e <= A) {
    int f = B < 15 - e ? B : 15 - e;
    RoundFromWide(wide, e + f, d);
    if (d.pointPosition > e) carry = true;
    e = d.pointPosition;
  } else if (e < 0 && -e < A) {
    RoundFromWide(wide, B + e, d);
    e = d.pointPosition;
  } else {
    RoundFromWide(wide, e != 0 ? B + 1 : B, d);
    e = d.pointPosition;
  }

  char ip[kFormatPartSize] = {};
  char fp[kFormatPartSize] = {};
  char xp[kFormatPartSize] = {};
  int ipLength = 0;
  int fpLength = 0;
  if (e == 0) {
    AppendPart(ip, ipLength, "0", 1);
    AppendPart(fp, fpLength, d.digits, d.count);
  } else if (e <= -A || e > A) {
    AppendPart(ip, ipLength, d.digits, 1);
    AppendPart(fp, fpLength, d.digits + 1, d.count - 1);
    if (e - 1 != 0) WriteInteger(xp, e - 1);
  } else if (e < 0) {
    AppendPart(ip, ipLength, "0", 1);
    AppendZeros(fp, fpLength, -e);
    AppendPart(fp, fpLength, d.digits, d.count);
  } else {
    int taken = e < d.count ? e : d.count;
    AppendPart(ip, ipLength, d.digits, taken);
    AppendZeros(ip, ipLength, e - taken);
    AppendPart(fp, fpLength, d.digits + taken, d.count - taken);
    if (B > 0 && (carry || e0 == 0)) AppendZeros(fp, fpLength, 1);
  }
  if (fpLength < B) AppendZeros(fp, fpLength, B - fpLength);

  if (group != 0) {
    char grouped[kFormatPartSize];
    if (GroupDigits(ip, grouped, group)) std::memcpy(ip, grouped, sizeof grouped);
  }

  // The display text is built by hand: this runs for every key.
  if (text) {
    char* out = text;
    *out++ = d.negative ? '-' : ' ';
    for (const char* p = ip; *p;) *out++ = *p++;
    *out++ = decimal;
    for (const char* p = fp; *p;) *out++ = *p++;
    *out = '\0';
  }
  CopyPart(intPart, ip);
  CopyPart(fracPart, fp);
  CopyPart(expPart, xp);
  return text;
}

const char* FormatShown(char* text, Real v, bool scientific, int decimals, char group, char decimal,
                        char* intPart, char* fracPart, char* expPart) {
  if (!scientific)
    return FormatNumber(text, v, FIXED_LIMIT, decimals, group, decimal, intPart, fracPart, expPart);
  char exponent[kFormatPartSize];
  FormatNumber(text, v, 1, decimals, 0, decimal, intPart, fracPart, exponent);
  if (exponent[0] == '\0') std::strcpy(exponent, "000");
  CopyPart(expPart, exponent);
  return text;
}

}  // namespace numora
