// The generator, number text, date and time, and the machine word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/runtime/classic.h"
#include "support/test_machine.h"

namespace talvenik {
namespace {

using testing::TestMachine;

// The row for seed 0 is a 0 followed by the row for seed 1: its first draw brings the generator to
// the state that seed 1 starts from.
TEST(Generator, FirstValuesForAFewSeeds) {
  struct Case {
    unsigned seed;
    int first[5];
  };
  const Case cases[] = {
      {1, {346, 130, 10982, 1090, 11656}},
      {0, {0, 346, 130, 10982, 1090}},
      {12345, {15301, 24996, 10921, 23577, 19316}},
      {0xFFFFFFFFu, {32421, 561, 22046, 20874, 23292}},
  };
  for (const Case& c : cases) {
    // The machine must exist before srand, because the seed goes into the current machine's
    // generator.
    TestMachine m;
    srand(c.seed);
    for (int v : c.first) EXPECT_EQ(rand(), v) << "seed " << c.seed;
  }
}

TEST(Generator, RandomIsRandModuloNAndRandomZeroGivesZero) {
  TestMachine m;
  srand(1);
  // 346 % 75 is 46. Each call here uses up one number of seed 1's row, whatever its argument.
  EXPECT_EQ(random(75), 346 % 75);
  EXPECT_EQ(random(0), 0);  // still draws: 130 is gone
  EXPECT_EQ(random(1), 0);
  // 1090 is the fourth number, so it comes out only if random(0) and random(1) each took one.
  // Being below 32767, it passes the modulo unchanged.
  EXPECT_EQ(random(32767), 1090);
  // Draws leave no trace line; only the seeding does.
  EXPECT_EQ(m.lines(), (std::vector<std::string>{"srand 1"}));
}

// rand reaches the current machine's generator: a machine made current
// inside another draws from its own, and the outer one goes on where it was.
TEST(Generator, EachMachineDrawsFromItsOwnWhileCurrent) {
  TestMachine outer;
  srand(1);
  EXPECT_EQ(rand(), 346);
  {
    TestMachine inner;
    srand(12345);
    EXPECT_EQ(random(100000), 15301);
    // A draw is bits 16 to 30 of the state after the step, so the state still shows the number
    // just returned.
    EXPECT_EQ(inner->rng.state() >> 16 & 0x7FFFu, 15301u);
  }
  // The inner machine is destroyed by now, and seed 1's row goes on with its second number.
  EXPECT_EQ(rand(), 130);
  EXPECT_EQ(random(75), 10982 % 75);
}

TEST(Generator, RandomizeSeedsFromTheClock) {
  MachineConfig a_config, b_config;
  a_config.start_time = 1700000000;
  // One second later is enough to give another seed.
  b_config.start_time = 1700000001;
  unsigned seeds[2];
  int i = 0;
  for (const MachineConfig& c : {a_config, b_config}) {
    TestMachine m(c);
    randomize();
    const auto lines = m.lines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].rfind("randomize ", 0), 0u) << lines[0];
    // The seed follows the ten characters of "randomize ".
    seeds[i++] = static_cast<unsigned>(std::stoul(lines[0].substr(10)));
    // Nothing has been drawn yet, so the state is still the bare seed; i has already moved on,
    // hence i - 1.
    EXPECT_EQ(m->rng.state(), seeds[i - 1]) << "the traced seed is the one used";
  }
  EXPECT_NE(seeds[0], seeds[1]);
}

TEST(NumberText, EveryBaseAndSign) {
  struct Case {
    const char* call;
    long long value;
    int radix;
    const char* want;
  };
  // Worked rows: 40000 - 65536 = -25536, and -5 in base 5 is written from 65536 - 5 = 65531.
  const Case cases[] = {
      {"itoa", 0, 10, "0"},
      {"itoa", -1, 10, "-1"},
      {"itoa", 32767, 10, "32767"},
      {"itoa", -32768, 10, "-32768"},
      {"itoa", 40000, 10, "-25536"},  // a 16-bit int
      {"itoa", -1, 16, "ffff"},       // other bases show the 16-bit pattern
      {"itoa", -1, 2, "1111111111111111"},
      {"itoa", 12345, 2, "11000000111001"},
      {"itoa", -5, 5, "4044111"},
      {"itoa", -1, 7, "362031"},      // 0xffff in base 7
      {"itoa", 255, 16, "ff"},
      {"itoa", 35, 36, "z"},
      {"itoa", 10, 1, ""},            // no such base
      {"itoa", 10, 37, ""},
      {"ltoa", -2147483647LL - 1, 10, "-2147483648"},
      {"ltoa", 100000, 10, "100000"},
      {"ltoa", -1, 16, "ffffffff"},
      {"ltoa", -1, 8, "37777777777"},
      {"ultoa", 4294967295LL, 10, "4294967295"},
      {"ultoa", 4294967295LL, 36, "1z141z3"},
      {"ultoa", 0, 2, "0"},
  };
  for (const Case& c : cases) {
    // The filler shows that a radix out of range writes an empty string instead of leaving the
    // buffer alone.
    char text[40] = "unchanged";
    const std::string call = c.call;
    const char* r = call == "itoa"   ? itoa(static_cast<int>(c.value), text, c.radix)
                    : call == "ltoa" ? ltoa(static_cast<long>(c.value), text, c.radix)
                                     : ultoa(static_cast<unsigned long>(c.value), text, c.radix);
    EXPECT_EQ(r, text);
    EXPECT_STREQ(text, c.want) << c.call << "(" << c.value << ", " << c.radix << ")";
  }
}

// Local time is read in the time zone of the environment; these run in UTC.
class InUtc : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv; nullopt records that TZ
    // was not set at all, which differs from set but empty.
    saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    // A variable that was unset is removed again, and tzset makes the C library reread the zone
    // either way.
    saved_ ? ::setenv("TZ", saved_->c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(InUtc, DateAndTimeFollowTheClock) {
  MachineConfig config;
  config.start_time = 1709251199;  // 2024-02-29 23:59:59 UTC, a Thursday
  TestMachine m(config);
  struct Step {
    // Added to the delays of the rows before: 0 + 990 + 10 ms makes the full second that crosses
    // midnight.
    unsigned delay_ms;
    int hour, minute, second, hundredths;
    int day, month, year, weekday;
  };
  const Step steps[] = {
      {0, 23, 59, 59, 0, 29, 2, 2024, 4},
      {990, 23, 59, 59, 99, 29, 2, 2024, 4},
      {10, 0, 0, 0, 0, 1, 3, 2024, 5},  // the next day, month and weekday
      {86400 * 1000u * 2, 0, 0, 0, 0, 3, 3, 2024, 0},  // Sunday is 0
  };
  for (const Step& s : steps) {
    // The delay moves the machine's clock, which both reads below then follow.
    delay(s.delay_ms);
    struct time t {};
    gettime(&t);
    struct dosdate_t d {};
    _dos_getdate(&d);
    EXPECT_EQ(t.ti_hour, s.hour);
    EXPECT_EQ(t.ti_min, s.minute);
    EXPECT_EQ(t.ti_sec, s.second);
    EXPECT_EQ(t.ti_hund, s.hundredths);
    EXPECT_EQ(d.day, s.day);
    EXPECT_EQ(d.month, s.month);
    EXPECT_EQ(d.year, static_cast<unsigned>(s.year));
    EXPECT_EQ(d.dayofweek, s.weekday);
  }
  const auto lines = m.lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "gettime 23 59 59 0");
  EXPECT_EQ(lines[2], "_dos_getdate 29 2 2024 4");
}

TEST(Machine, EquipmentWordSaysThereIsAFloatingPointUnit) {
  TestMachine m;
  EXPECT_EQ(biosequip() & 2, 2);
  // The traced word is exactly 2: no other equipment bit is set.
  EXPECT_EQ(m.lines(), (std::vector<std::string>{"biosequip 2"}));
}

TEST(Machine, ExitEndsTheProgramWithItsStatus) {
  TestMachine m;
  try {
    // exit leaves by throwing ProgramExit, so the handler's return skips the FAIL below, which is
    // reached only if exit comes back.
    exit(7);
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 7);
    return;
  }
  FAIL();
}

}  // namespace
}  // namespace talvenik
