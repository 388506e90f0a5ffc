// The displays apart from a real screen: where the picture goes in a window,
// which display opens, and the terminal display on a pseudo-terminal (its
// settings restored exactly, its keys, its pixel mode, a hang-up).
#include <fcntl.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/displays/displays.h"
#include "platform/displays/terminal/terminal_display.h"
#include "platform/runtime/keyboard.h"
#include "platform/runtime/machine.h"
#include "platform/runtime/picture_scaler.h"
#include "platform/runtime/signals.h"
#include "platform/raster/surface.h"

namespace talvenik {
namespace {

TEST(FitPicture, WholeScalesOrFillsTheLargest4By3RectangleWithinTheLimit) {
  struct Case {
    int width, height;
    PictureRect whole, fill;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}, {0, 0, 1280, 960}},
      {1300, 1000, {10, 20, 1280, 960}, {0, 12, 1300, 975}},
      {1366, 768, {363, 144, 640, 480}, {171, 0, 1024, 768}},   // wide screen: bars left and right
      {1920, 1200, {320, 120, 1280, 960}, {160, 0, 1600, 1200}},
      {1024, 768, {192, 144, 640, 480}, {0, 0, 1024, 768}},
      {1279, 1200, {319, 360, 640, 480}, {0, 120, 1279, 959}},  // just short of scale 2
      {320, 240, {0, 0, 320, 240}, {0, 0, 320, 240}},           // smaller than the picture
      {640, 240, {160, 0, 320, 240}, {160, 0, 320, 240}},
      {100, 480, {0, 202, 100, 75}, {0, 202, 100, 75}},
      {1, 1, {0, 0, 1, 1}, {0, 0, 1, 1}},
      {0, 0, {0, 0, 1, 1}, {0, 0, 1, 1}},                        // a window of no size yet
      // Past the limit (nine times the picture): that size, centred; the
      // offsets of an X window's largest size need more than 16 bits.
      {7680, 4320, {960, 0, 5760, 4320}, {960, 0, 5760, 4320}},
      {32767, 32767, {13503, 14223, 5760, 4320}, {13503, 14223, 5760, 4320}},
      {32767, 100, {16317, 0, 133, 100}, {16317, 0, 133, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fit_picture(c.width, c.height, false), c.whole) << c.width << "x" << c.height;
    EXPECT_EQ(fit_picture(c.width, c.height, true), c.fill) << c.width << "x" << c.height;
  }
}

// A picture whose neighbouring pixels always differ: colour (x + y) % 16.
Surface diagonal_stripes() {
  Surface s;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      s.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = to_pixel((x + y) % 16);
  return s;
}

const std::array<std::uint32_t, 16> kIndexColours = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

struct Scaled {
  int width, height;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

Scaled scale_whole(const Surface& s, int w, int h) {
  PictureScaler scaler;
  scaler.resize(w, h);
  Scaled out{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 99)};
  scaler.fill(s, kIndexColours, {0, 0, w, h}, out.pixels.data(), w);
  return out;
}

// The widths of the runs of one colour along a line of n output pixels.
std::vector<int> runs(int n, auto colour_at) {
  std::vector<int> widths{1};
  for (int i = 1; i < n; ++i) {
    if (colour_at(i) == colour_at(i - 1))
      ++widths.back();
    else
      widths.push_back(1);
  }
  return widths;
}

TEST(PictureScaler, EveryPicturePixelBecomesAWholeNumberOfOutputPixelsSpreadEvenly) {
  const Surface s = diagonal_stripes();
  for (const auto& [w, h] : {std::pair{1024, 768}, {1366, 1025}, {933, 700}, {1280, 960}, {5760, 4320}}) {
    const Scaled out = scale_whole(s, w, h);
    // Along the top row and the left column, each run is one picture pixel:
    // all of them there, in order, each the ratio rounded down or up wide,
    // and every stretch of them within one output pixel of its share.
    for (const auto& [size, picture, line] :
         {std::tuple{w, kScreenWidth, runs(w, [&](int x) { return out.at(x, 0); })},
          {h, kScreenHeight, runs(h, [&](int y) { return out.at(0, y); })}}) {
      ASSERT_EQ(line.size(), static_cast<std::size_t>(picture)) << w << "x" << h;
      std::int64_t covered = 0;
      for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_GE(line[i], size / picture) << w << "x" << h << " picture pixel " << i;
        EXPECT_LE(line[i], (size + picture - 1) / picture) << w << "x" << h << " picture pixel " << i;
        covered += line[i];
        const std::int64_t share = static_cast<std::int64_t>(i + 1) * size;  // times picture
        EXPECT_LT(std::abs(covered * picture - share), picture) << w << "x" << h << " picture pixel " << i;
      }
    }
    EXPECT_EQ(out.at(0, 0), 0u);
    EXPECT_EQ(out.at(w - 1, h - 1), static_cast<std::uint32_t>((639 + 479) % 16));
  }
}

TEST(PictureScaler, RedrawingWhatTheDamageCoversGivesTheWholeScaleOfTheNewPicture) {
  struct Case {
    int width, height;
    Damage changed;
  };
  const Case cases[] = {
      {1024, 768, {0, 0, 0, 0}},      {1024, 768, {639, 479, 639, 479}}, {1024, 768, {100, 50, 300, 51}},
      {933, 700, {5, 7, 5, 7}},       {320, 240, {1, 1, 2, 2}},          {1280, 960, {0, 0, 639, 479}},
      {5760, 4320, {321, 17, 400, 18}},
  };
  for (const Case& c : cases) {
    Surface before = diagonal_stripes(), after = before;
    for (int y = c.changed.y0; y <= c.changed.y1; ++y)
      for (int x = c.changed.x0; x <= c.changed.x1; ++x) {
        Pixel& p = after.pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
        p = to_pixel(static_cast<int>(colour_of(p)) ^ 8);
      }
    Scaled out = scale_whole(before, c.width, c.height);
    PictureScaler scaler;
    scaler.resize(c.width, c.height);
    const PictureRect r = scaler.covering(c.changed);
    scaler.fill(after, kIndexColours, r, out.pixels.data(), c.width);
    EXPECT_EQ(out.pixels, scale_whole(after, c.width, c.height).pixels)
        << c.width << "x" << c.height << ", changed " << c.changed.x0 << "," << c.changed.y0;
    EXPECT_TRUE(scaler.covering(Damage{}).width <= 0);
  }
}

// Sets environment variables for one test and puts them back.
class ScopedEnv {
 public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      it->second ? ::setenv(it->first.c_str(), it->second->c_str(), 1) : ::unsetenv(it->first.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(OpenDisplay, WithoutAScreenFailsWithAReason) {
  if (::isatty(STDOUT_FILENO)) GTEST_SKIP() << "standard output is a terminal: auto would take it";
  ScopedEnv env;
  env.set("DISPLAY", nullptr);
  env.set("WAYLAND_DISPLAY", nullptr);
  for (const char* kind : {"auto", "window", "terminal", "no\nsuch"}) {
    std::string error;
    DisplayOptions options;
    options.kind = kind;
    EXPECT_EQ(open_display(options, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(OpenDisplay, AFailureLeavesTheClassicErrorForInitgraph) {
  if (::isatty(STDOUT_FILENO)) GTEST_SKIP() << "standard output is a terminal";
  MachineConfig config;
  config.display.kind = "terminal";
  config.open_display = open_display;
  Machine m(config);
  ::testing::internal::CaptureStderr();
  m.open_graphics();
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(m.graphics_open);
  EXPECT_EQ(m.graph_result, -2);  // grNotDetected
  EXPECT_NE(message.find("terminal"), std::string::npos) << message;
}

// A pseudo-terminal of 80 x 24 whose far side a thread reads (and answers
// the device-attributes query with `answer`, or hangs up on it).
class Pty {
 public:
  static constexpr const char* kHangUp = "hang up";
  explicit Pty(std::string answer = "") : answer_(std::move(answer)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 24;
    ::ioctl(master_, TIOCSWINSZ, &ws);
    reader_ = std::thread([this] { read_loop(); });
  }
  ~Pty() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  bool ok() const { return slave_ >= 0; }
  int slave() const { return slave_; }
  void type(std::string_view s) { [[maybe_unused]] auto n = ::write(master_, s.data(), s.size()); }
  std::string output() {
    std::lock_guard<std::mutex> lock(mutex_);
    return output_;
  }
  // Waits (up to 5 s) until the output from `from` on holds s.
  bool wait_for(std::string_view s, std::size_t from = 0) {
    for (int i = 0; i < 500; ++i) {
      if (output().find(s, from) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void hang_up() {
    stop_ = true;
    reader_.join();
    ::close(master_);
    master_ = -1;
  }

 private:
  void read_loop() {
    char buf[4096];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      output_.append(buf, static_cast<std::size_t>(n));
      if (!answered_ && output_.find("\x1b[c") != std::string::npos) {
        answered_ = true;
        if (answer_ == kHangUp) {
          ::close(master_);
          master_ = -1;
          return;
        }
        type(answer_);
      }
    }
  }

  int master_ = -1, slave_ = -1;
  std::string answer_;
  bool answered_ = false;
  std::atomic<bool> stop_{false};
  std::thread reader_;
  std::mutex mutex_;
  std::string output_;
};

bool same_settings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

std::unique_ptr<Display> open_on(Pty& pty, TerminalPixels pixels = TerminalPixels::Symbols) {
  DisplayOptions o;
  o.kind = "terminal";
  o.terminal_pixels = pixels;
  std::string error;
  auto d = open_terminal_display(o, pty.slave(), pty.slave(), &error);
  EXPECT_NE(d, nullptr) << error;
  return d;
}

TEST(TerminalDisplay, PutsTheTerminalBackExactly) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.slave(), &before), 0);
  {
    auto d = open_on(pty);
    ASSERT_TRUE(d);
    termios raw{};
    ::tcgetattr(pty.slave(), &raw);
    EXPECT_FALSE(raw.c_lflag & (ECHO | ICANON)) << "no echo, no line editing while open";
    EXPECT_TRUE(raw.c_lflag & ISIG) << "Ctrl+C still interrupts";
    Surface s;
    d->present(s);
  }
  termios after{};
  ASSERT_EQ(::tcgetattr(pty.slave(), &after), 0);
  EXPECT_TRUE(same_settings(before, after));
  ASSERT_TRUE(pty.wait_for("\x1b[?1049l"));
  const std::string out = pty.output();
  EXPECT_LT(out.find("\x1b[?1049h"), out.find("\x1b[1;1H")) << "alternate screen first, then frames from the top";
  EXPECT_NE(out.find("\x1b[?25l"), std::string::npos) << "cursor hidden";
  EXPECT_GT(out.rfind("\x1b[?25h"), out.rfind("\x1b[1;1H")) << "cursor shown again at the end";
}

// The terminal goes away while the display opens: the open fails with a
// line, and what it had made is freed (the sanitizer build checks the
// libchafa objects) and the display can open again.
TEST(TerminalDisplay, AFailedOpenKeepsNothing) {
  ScopedEnv env;
  env.set("TMUX", nullptr);
  env.set("TERM", "xterm");
  {
    Pty pty(Pty::kHangUp);
    ASSERT_TRUE(pty.ok());
    DisplayOptions o;
    o.kind = "terminal";
    std::string error;
    EXPECT_EQ(open_terminal_display(o, pty.slave(), pty.slave(), &error), nullptr);
    EXPECT_EQ(error, "terminal: cannot write to the terminal");
  }
  Pty again;
  ASSERT_TRUE(again.ok());
  EXPECT_NE(open_on(again), nullptr);
}

TEST(TerminalDisplay, DecodesTypedKeysIntoTheQueue) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  auto d = open_on(pty);
  ASSERT_TRUE(d);
  pty.type("\x1b[Bq\r\x1b");
  KeyQueue keys;
  for (int i = 0; i < 20 && keys.size() < 5; ++i) d->pump(keys, 50);
  std::vector<int> got;
  while (!keys.empty()) got.push_back(keys.pop());
  EXPECT_EQ(got, (std::vector<int>{0, 80, 'q', 13, 27}));
}

TEST(TerminalDisplay, AHangUpEndsTheProgramCleanly) {
  Pty pty;
  ASSERT_TRUE(pty.ok());
  auto d = open_on(pty);
  ASSERT_TRUE(d);
  pty.hang_up();
  KeyQueue keys;
  try {
    for (int i = 0; i < 10; ++i) d->pump(keys, 50);
    Surface s;
    d->present(s);
    FAIL() << "a terminal that went away did not end the program";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 128 + SIGHUP);  // as the hang-up signal ends it
  }
}

// Stop and continue, as a full-screen program does them: on SIGTSTP (Ctrl+Z)
// the terminal goes back as it was before the display opened (settings,
// normal screen, cursor) and the process stops; on SIGCONT the display takes
// it again (raw keys, alternate screen, hidden cursor) and draws the whole
// picture. A SIGSTOP cannot be seen, but the continue after it still takes
// the terminal again. The end-to-end driver shows its card on the
// pseudo-terminal, in a process group of its own (one the system may stop).
TEST(TerminalDisplay, GivesTheTerminalBackWhileStoppedAndTakesItAgain) {
  for (const int stop : {SIGTSTP, SIGSTOP}) {
    SCOPED_TRACE(strsignal(stop));
    Pty pty;
    ASSERT_TRUE(pty.ok());
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.slave(), &before), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::setpgid(0, 0);
      ::dup2(pty.slave(), 0);
      ::dup2(pty.slave(), 1);
      ::setenv("TERM", "xterm-256color", 1);
      ::unsetenv("TMUX");
      ::execl(TALVENIK_SERVICES_DRIVER, TALVENIK_SERVICES_DRIVER, "--display", "terminal", "--pixels", "symbols",
              "--log", "/dev/null", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    struct Reaper {  // a failed check does not leave the driver behind
      pid_t pid;
      ~Reaper() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
    } reaper{child};
    const auto taken = [&] {
      termios now{};
      ::tcgetattr(pty.slave(), &now);
      return !(now.c_lflag & (ECHO | ICANON));
    };
    const char* card = "\x1b[48;2;0;0;170m";  // the card's blue block, as TERM says: in direct colour
    ASSERT_TRUE(pty.wait_for(card)) << "no first picture";
    EXPECT_TRUE(taken());
    std::size_t mark = pty.output().size();
    ASSERT_EQ(::kill(child, stop), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    if (stop == SIGTSTP) {
      EXPECT_TRUE(pty.wait_for("\x1b[?1049l", mark)) << "still on the alternate screen";
      EXPECT_NE(pty.output().find("\x1b[?25h", mark), std::string::npos) << "the cursor is still hidden";
      termios stopped{};
      ::tcgetattr(pty.slave(), &stopped);
      EXPECT_TRUE(same_settings(before, stopped)) << "the settings are not back while stopped";
    }
    mark = pty.output().size();
    ASSERT_EQ(::kill(child, SIGCONT), 0);
    ASSERT_TRUE(pty.wait_for("\x1b[?1049h", mark)) << "the alternate screen is not taken again";
    const std::size_t entered = pty.output().find("\x1b[?1049h", mark);
    EXPECT_NE(pty.output().find("\x1b[?25l", entered), std::string::npos) << "the cursor is not hidden again";
    EXPECT_TRUE(pty.wait_for(card, entered)) << "the picture is not drawn again";
    EXPECT_TRUE(taken()) << "keys are no longer read raw";
    pty.type("q");
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    reaper.pid = 0;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    termios after{};
    ::tcgetattr(pty.slave(), &after);
    EXPECT_TRUE(same_settings(before, after));
  }
}

TEST(TerminalDisplay, DrawsWithWhatTheTerminalSaysItHas) {
  ScopedEnv env;
  env.set("TMUX", nullptr);
  env.set("TERM", "xterm-256color");
  struct Case {
    const char* answer;
    const char* frame_has;
    const char* frame_lacks;
  };
  const Case cases[] = {
      {"\x1b[?62;4;22c", "\x1bP", "\x1b_G"},                     // sixel
      {"\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", "\x1b_G", "\x1bP"},    // kitty
      {"\x1b[?62;22c", "\xe2\x96", "\x1bP"},                    // symbols (block elements)
  };
  for (const Case& c : cases) {
    Pty pty(c.answer);
    ASSERT_TRUE(pty.ok());
    auto d = open_on(pty, TerminalPixels::Auto);
    ASSERT_TRUE(d);
    Surface s;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) s.pixels[i] = to_pixel(i % 7);
    const std::size_t start = pty.output().size();
    d->present(s);
    d.reset();
    ASSERT_TRUE(pty.wait_for("\x1b[?1049l"));
    const std::string frame = pty.output().substr(start);
    EXPECT_NE(frame.find(c.frame_has), std::string::npos) << c.answer + 1;
    EXPECT_EQ(frame.find(c.frame_lacks), std::string::npos) << c.answer + 1;
  }
}

// What one present sends: the display's output up to a marker written
// after it.
std::string sent_by(Pty& pty, Display& d, Surface& s) {
  static int markers = 0;
  std::string marker = "<";
  marker.append(std::to_string(++markers)).append(">");
  const std::size_t start = pty.output().size();
  d.present(s);
  s.damage.clear();  // as the machine does
  [[maybe_unused]] auto n = ::write(pty.slave(), marker.data(), marker.size());
  EXPECT_TRUE(pty.wait_for(marker));
  const std::string out = pty.output();
  return out.substr(start, out.find(marker, start) - start);
}

// Each way of drawing sends the whole picture first, then nothing for an
// unchanged picture and a little for a moving dot; a SIGWINCH (a new size,
// tmux reattaching) sends the whole picture again.
TEST(TerminalDisplay, SendsOnlyWhatChanged) {
  signals::install();
  for (const TerminalPixels pixels : {TerminalPixels::Symbols, TerminalPixels::Sixel, TerminalPixels::Kitty}) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 24;
    ws.ws_xpixel = 80 * 10;  // a sixel image lines up with the cells once their size is known
    ws.ws_ypixel = 24 * 20;
    ::ioctl(pty.slave(), TIOCSWINSZ, &ws);
    auto d = open_on(pty, pixels);
    ASSERT_TRUE(d);
    Surface s;
    for (int i = 0; i < 200; ++i) {
      s.setcolor(i % 15 + 1);
      s.circle(i * 37 % 600 + 20, i * 53 % 440 + 20, 3);
    }
    const std::size_t whole = sent_by(pty, *d, s).size();
    EXPECT_EQ(sent_by(pty, *d, s), "") << "nothing changed";
    s.setcolor(15);
    s.circle(320, 240, 2);
    const std::string dot = sent_by(pty, *d, s);
    EXPECT_GT(dot.size(), 0u);
    EXPECT_LT(dot.size() * 20, whole) << "a dot costs a few cells";
    if (pixels == TerminalPixels::Kitty) {
      EXPECT_NE(dot.find("\x1b_Ga=T,i="), std::string::npos) << "an image of its own over the old";
    }
    ::raise(SIGWINCH);
    EXPECT_GT(sent_by(pty, *d, s).size() * 10, whole * 9) << "everything again after a SIGWINCH";
  }
  signals::uninstall();
}

}  // namespace
}  // namespace talvenik
