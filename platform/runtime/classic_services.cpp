// The classic keyboard, clock, generator, number-text and machine calls.
#include <cmath>
#include <cstdint>

#include "platform/runtime/classic.h"
#include "platform/runtime/machine.h"

namespace talvenik {

int kbhit() {
  Machine& m = machine();
  const int r = m.kbhit();
  m.trace.call("kbhit", {r});
  return r;
}

int getch() {
  Machine& m = machine();
  const int r = m.getch();
  m.trace.call("getch", {r});
  return r;
}

void delay(unsigned ms) {
  Machine& m = machine();
  m.trace.call("delay", {ms});
  m.delay(ms);
}

void srand(unsigned seed) {
  Machine& m = machine();
  m.trace.call("srand", {seed});
  m.rng.seed(seed);
}

void randomize() {
  Machine& m = machine();
  int hund = 0;
  std::tm now = m.clock->local_time(&hund);
  const unsigned seed = static_cast<unsigned>(std::mktime(&now)) * 100u + static_cast<unsigned>(hund);
  m.trace.call("randomize", {seed});
  m.rng.seed(seed);
}

namespace {

// Writes the digits of v in the given base; negative only for base 10.
char* number_text(std::uint32_t magnitude, bool negative, char* out, int radix) {
  if (!out) return out;
  if (radix < 2 || radix > 36) {
    out[0] = '\0';
    return out;
  }
  char digits[40];
  int n = 0;
  do {
    const int d = static_cast<int>(magnitude % static_cast<unsigned>(radix));
    digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    magnitude /= static_cast<unsigned>(radix);
  } while (magnitude != 0);
  char* p = out;
  if (negative) *p++ = '-';
  while (n > 0) *p++ = digits[--n];
  *p = '\0';
  return out;
}

char* signed_text(std::int32_t v, std::uint32_t bits, char* out, int radix) {
  if (radix == 10 && v < 0)
    return number_text(static_cast<std::uint32_t>(-static_cast<std::int64_t>(v)), true, out, radix);
  return number_text(static_cast<std::uint32_t>(v) & bits, false, out, radix);
}

}  // namespace

char* itoa(int value, char* string, int radix) {
  return signed_text(static_cast<std::int16_t>(value), 0xFFFFu, string, radix);
}

char* ltoa(long value, char* string, int radix) {
  return signed_text(static_cast<std::int32_t>(value), 0xFFFFFFFFu, string, radix);
}

char* ultoa(unsigned long value, char* string, int radix) {
  return number_text(static_cast<std::uint32_t>(value), false, string, radix);
}

double sin(double x) { return std::sin(x); }
double cos(double x) { return std::cos(x); }
// Where long double is a software type (113 bits in the page's WebAssembly,
// each sine some thousand instructions) these take the double ones: the
// show's callers store the result in a Float, and for their angles (whole
// degrees over 57, as far as 2000 either way) both round to the same float.
#if __LDBL_MANT_DIG__ > 64
long double sinl(long double x) { return std::sin(static_cast<double>(x)); }
long double cosl(long double x) { return std::cos(static_cast<double>(x)); }
#else
long double sinl(long double x) { return std::sin(x); }
long double cosl(long double x) { return std::cos(x); }
#endif

void gettime(struct time* t) {
  Machine& m = machine();
  int hund = 0;
  const std::tm now = m.clock->local_time(&hund);
  if (t) {
    t->ti_hour = static_cast<unsigned char>(now.tm_hour);
    t->ti_min = static_cast<unsigned char>(now.tm_min);
    t->ti_sec = static_cast<unsigned char>(now.tm_sec);
    t->ti_hund = static_cast<unsigned char>(hund);
  }
  m.trace.call("gettime", {now.tm_hour, now.tm_min, now.tm_sec, hund});
}

void _dos_getdate(struct dosdate_t* d) {
  Machine& m = machine();
  const std::tm now = m.clock->local_time(nullptr);
  if (d) {
    d->day = static_cast<unsigned char>(now.tm_mday);
    d->month = static_cast<unsigned char>(now.tm_mon + 1);
    d->year = static_cast<unsigned>(now.tm_year + 1900);
    d->dayofweek = static_cast<unsigned char>(now.tm_wday);
  }
  m.trace.call("_dos_getdate", {now.tm_mday, now.tm_mon + 1, now.tm_year + 1900, now.tm_wday});
}

int biosequip() {
  // Bit 1: a floating-point unit, which every machine we run on has.
  constexpr int kWord = 0x0002;
  machine().trace.call("biosequip", {kWord});
  return kWord;
}

void exit(int status) { throw ProgramExit{status}; }

}  // namespace talvenik
