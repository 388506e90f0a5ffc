// The terminal display: libchafa turns the picture into coloured symbols,
// sixels or kitty graphics, drawn over the alternate screen in its middle
// (auto-wrap off, so a line written to the right margin never wraps: tmux
// would reflow such lines when the size changes). A present sends only what changed: in symbols mode the cells
// that differ from what the terminal shows; with sixel or kitty an image of
// the rectangle of cells that changed. A new size (SIGWINCH, also after tmux
// reattaches) repaints everything, and symbols mode repaints every few
// seconds anyway, so a screen cleared by another program heals by itself.
// The keyboard is read raw (no echo, no line editing; Ctrl+C still sends
// SIGINT, Ctrl+Z SIGTSTP) and decoded by TerminalKeyDecoder. Everything
// changed at open is put back in the destructor, and from the signal path
// when the program cannot get to a wait. A stop (Ctrl+Z) gives the terminal
// back as it was; after the continue the display takes it again and draws
// the whole picture. Sizes from outside are bounded where they come in: a
// cell size the terminal reports beyond any font's is taken as unknown, and
// the picture has at most kMaxSymbolCols x kMaxSymbolRows cells, or, as an
// image, kMaxImageWidth x kMaxImageHeight pixels; a larger terminal shows it
// at that size in its middle. A hang-up (the terminal closed under the show)
// ends the program as SIGHUP does; writes never hold up an ending (see
// TerminalOutput), and key input is read in bounded amounts per turn.
#include <chafa.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/runtime/display.h"
#include "platform/displays/terminal/terminal_display.h"
#include "platform/runtime/keyboard.h"
#include "platform/runtime/program_exit.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/signals.h"
#include "platform/raster/surface.h"
#include "platform/displays/terminal/cell_screen.h"
#include "platform/displays/terminal/chafa_encoder.h"
#include "platform/displays/terminal/kitty_images.h"
#include "platform/displays/terminal/scaled_picture.h"
#include "platform/displays/terminal/terminal_keys.h"
#include "platform/displays/terminal/terminal_output.h"

extern char** environ;

namespace talvenik {

namespace {

// Eight presents a second at most: a show animating in a 200 x 60 terminal
// then costs about what cmatrix does there (bench/terminal_vs_cmatrix.sh).
constexpr int kPresentIntervalMs = 125;
// Symbols mode sends every cell again this often, whatever changed.
constexpr int kRepaintEveryMs = 10000;
constexpr int kQueryTimeoutMs = 250;
constexpr int kEscapeTimeoutMs = 30;  // a lone ESC: the rest of a sequence comes at once
// The most key bytes read in one turn: the queue holds 32, so a flood of keys
// costs a bounded read a turn and the picture goes on being sent.
constexpr std::size_t kReadBytes = 4096;
// How long the leave-screen sequence may wait for a terminal that stopped
// reading before it is given up.
constexpr int kLeaveWaitMs = 200;
// A cell of more pixels than this either way is a report to ignore (some
// ptys give any number there): the picture then takes a cell of 10 x 20.
constexpr int kMaxCellPixels = 256;
// Symbols: quadrant glyphs show 2 x 2 picture pixels a cell, so more cells
// than this would only repeat pixels.
constexpr int kMaxSymbolCols = 320, kMaxSymbolRows = 240;
// Sixel and kitty images: each picture pixel twice over at most; libchafa's
// canvas, the resampled copy and the terminal's memory stay small.
constexpr int kMaxImageWidth = 2 * kScreenWidth, kMaxImageHeight = 2 * kScreenHeight;

constexpr std::string_view kEnterScreen = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[2J";
// CAN first ends a sequence a stalled write may have cut off; the screen is
// cleared before it is left, so nothing of the picture is reflowed onto the
// normal screen at another width.
constexpr std::string_view kLeaveScreen = "\x18\x1b[0m\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l";
constexpr std::string_view kClear = "\x1b[0m\x1b[2J";
constexpr std::string_view kKittyDeleteAll = "\x1b_Ga=d,d=A\x1b\\";
// The kitty graphics query (acknowledged only by terminals that have it),
// then the primary device attributes, which every terminal answers.
constexpr std::string_view kQueries = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";

// What the signal path needs to put the terminal back.
struct SavedTerminal {
  int in_fd = -1;
  int out_fd = -1;
  bool have_termios = false;
  termios settings{};
};
SavedTerminal g_saved;
std::atomic<bool> g_open{false};

void emergency_restore() {  // async-signal-safe: write and tcsetattr only
  if (!g_open.exchange(false)) return;
  TerminalOutput::write_now(g_saved.out_fd, kLeaveScreen);
  if (g_saved.have_termios) ::tcsetattr(g_saved.in_fd, TCSANOW, &g_saved.settings);
}

// Waits up to timeout_ms for fd to be readable; false on a timeout.
bool readable(int fd, int timeout_ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, timeout_ms) > 0;
}

// Appends what fd has now, up to kReadBytes (a poll said readable); false
// when it hung up. The descriptor stays blocking (it is shared with the
// shell), so each read follows a poll.
bool read_available(int fd, std::string& out) {
  char buf[kReadBytes];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EAGAIN;
    if (n == 0) return false;  // readable, yet nothing: the end
    out.append(buf, static_cast<std::size_t>(n));
    return true;
  }
}

bool inside_tmux() {
  const char* tmux = std::getenv("TMUX");
  const char* term = std::getenv("TERM");
  const std::string_view t = term ? term : "";
  return (tmux && *tmux) || t.starts_with("tmux") || t.starts_with("screen");
}

struct TerminalSize {
  int cols = 80, rows = 24;
  int cell_width = 0, cell_height = 0;  // pixels; 0 when the terminal does not say
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

TerminalSize terminal_size(int fd) {
  TerminalSize s;
  winsize ws{};
  if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    s.cols = ws.ws_col;
    s.rows = ws.ws_row;
    const int w = ws.ws_xpixel / ws.ws_col, h = ws.ws_ypixel / ws.ws_row;
    if (w > 0 && h > 0 && w <= kMaxCellPixels && h <= kMaxCellPixels) {
      s.cell_width = w;
      s.cell_height = h;
    }
  }
  return s;
}

ChafaPixelMode chafa_pixels(TerminalPixels p) {
  switch (p) {
    case TerminalPixels::Sixel: return CHAFA_PIXEL_MODE_SIXELS;
    case TerminalPixels::Kitty: return CHAFA_PIXEL_MODE_KITTY;
    default: return CHAFA_PIXEL_MODE_SYMBOLS;
  }
}

ChafaCanvasMode colour_mode(const ChafaTermInfo* info) {
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT)) return CHAFA_CANVAS_MODE_TRUECOLOR;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FG_256)) return CHAFA_CANVAS_MODE_INDEXED_256;
  return CHAFA_CANVAS_MODE_INDEXED_16;
}

// The terminal in raw mode for as long as it lives; its destructor puts the
// settings and the screen back, also when the display's constructor fails
// half-way.
// Messages written meanwhile are held (they would vanish with the alternate
// screen) and appear when it closes.
class RawTerminal {
 public:
  RawTerminal(int in_fd, const TerminalOutput& out) : in_fd_(in_fd), out_(out) {
    g_saved = {in_fd_, out_.fd(), false, {}};
    if (in_fd_ >= 0 && ::tcgetattr(in_fd_, &g_saved.settings) == 0) {
      g_saved.have_termios = true;
      raw_ = g_saved.settings;
      raw_.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
      raw_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);  // ISIG stays: Ctrl+C, Ctrl+Z
      raw_.c_cc[VMIN] = 0;
      raw_.c_cc[VTIME] = 0;
      raw_.c_cc[VQUIT] = _POSIX_VDISABLE;  // Ctrl+\ would dump core
    }
    if (::isatty(STDERR_FILENO)) hold_reports(true);
    take();
    signals::set_emergency_restore(emergency_restore);
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  ~RawTerminal() {
    signals::set_emergency_restore(nullptr);
    give_back();
    hold_reports(false);
  }

  // Raw keys (the screen is the display's to set up).
  void take() {
    if (g_saved.have_termios) ::tcsetattr(in_fd_, TCSANOW, &raw_);
    g_open = true;
  }

  // The screen and the settings as they were before take(); the screen
  // only if the terminal takes it soon. The settings at once: waiting for
  // the output to drain would wait for ever on a terminal not reading.
  void give_back() {
    if (g_open.exchange(false)) {
      out_.write_all(kLeaveScreen, kLeaveWaitMs);
      if (g_saved.have_termios) ::tcsetattr(in_fd_, TCSANOW, &g_saved.settings);
    }
  }

 private:
  int in_fd_;
  const TerminalOutput& out_;
  termios raw_{};
};

class TerminalDisplay final : public Display {
 public:
  TerminalDisplay(const DisplayOptions& options, int in_fd, int out_fd)
      : in_fd_(in_fd), out_fd_(out_fd), out_(out_fd), raw_(in_fd, out_) {
    send(kEnterScreen);
    info_.reset(chafa_term_db_detect(chafa_term_db_get_default(), environ));
    pixels_ = choose_pixels(options.terminal_pixels);
    // The terminal's name may not promise the graphics it answered it has;
    // chafa's fallback entry has the sequences for every mode.
    const TermInfo fallback(chafa_term_db_get_fallback_info(chafa_term_db_get_default()));
    chafa_term_info_supplement(info_.get(), fallback.get());
    colours_ = colour_mode(info_.get());
    // Measured: libchafa's pool of workers costs half as much CPU again as
    // one thread does alone, and a present seldom has much to encode.
    chafa_set_n_threads(1);
    encoder_.emplace(info_.get(), colours_, pixels_);
    layout();
  }

  void present(const Surface& s) override {
    if (signals::take_resize()) layout();
    unsent_.add(s.damage);
    changed_.clear();
    picture_.update(s, unsent_, changed_);
    unsent_.clear();
    frame_.clear();
    if (repaint_due()) repaint();
    if (blank_margins_) write_margins();
    if (pixels_ == CHAFA_PIXEL_MODE_SYMBOLS)
      draw_symbols();
    else
      draw_image();
    if (!frame_.empty()) send(frame_);
    redraw_ = false;
  }

  void pump(KeyQueue& keys, int timeout_ms) override {
    if (hung_up_) hung_up();
    follow_stop_and_continue();
    pollfd fds[2] = {{signals::wake_fd(), POLLIN, 0}, {in_fd_, POLLIN, 0}};
    const nfds_t count = in_fd_ >= 0 ? 2 : 1;
    if (::poll(fds, count, timeout_ms) > 0 && (fds[0].revents & POLLIN)) signals::drain();
    follow_stop_and_continue();
    if (signals::take_resize()) layout();
    if (count == 2 && fds[1].revents) read_keys();
    // Keys past the queue's room are dropped here, as a full keyboard buffer drops them.
    for (Key k : keys_) keys.push(k);
    keys_.clear();
  }

  int present_interval_ms() const override { return kPresentIntervalMs; }
  bool needs_redraw() const override { return redraw_ || repaint_due(); }
  bool has_keyboard() const override { return in_fd_ >= 0; }
  const char* name() const override { return "terminal"; }
  bool lost() const { return hung_up_; }

 private:
  // Asks the terminal what it draws, unless told or inside tmux (which
  // answers for itself, not for the terminal around it).
  ChafaPixelMode choose_pixels(TerminalPixels wanted) {
    if (wanted != TerminalPixels::Auto) return chafa_pixels(wanted);
    if (inside_tmux() || in_fd_ < 0) return CHAFA_PIXEL_MODE_SYMBOLS;
    send(kQueries);
    std::string replies;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kQueryTimeoutMs);
    while (!parse_terminal_replies(replies).answered) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now()).count();
      if (left <= 0 || !readable(in_fd_, static_cast<int>(left))) break;
      if (replies.size() > kReadBytes || !read_available(in_fd_, replies)) break;
    }
    decoder_.feed(replies, keys_);  // keys typed meanwhile; the replies themselves are dropped
    const TerminalReplies r = parse_terminal_replies(replies);
    if (r.kitty) return CHAFA_PIXEL_MODE_KITTY;
    if (r.sixel) return CHAFA_PIXEL_MODE_SIXELS;
    if (r.answered) return CHAFA_PIXEL_MODE_SYMBOLS;
    // No answer at all: what the terminal's name promises.
    if (chafa_term_info_have_seq(info_.get(), CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) return CHAFA_PIXEL_MODE_KITTY;
    if (chafa_term_info_have_seq(info_.get(), CHAFA_TERM_SEQ_BEGIN_SIXELS)) return CHAFA_PIXEL_MODE_SIXELS;
    return CHAFA_PIXEL_MODE_SYMBOLS;
  }

  // Ctrl+Z: the terminal as it was, stopped, and after the continue raw
  // keys, the alternate screen and the whole picture again. A continue
  // after a stop we did not see (SIGSTOP) takes the terminal again too.
  void follow_stop_and_continue() {
    if (signals::take_stop()) {
      raw_.give_back();
      signals::stop_now();
      signals::take_continued();
    } else if (!signals::take_continued()) {
      return;
    }
    raw_.take();
    send(kEnterScreen);
    layout();
    send(kClear);
  }

  // The canvas for the terminal's size; a new size starts everything
  // afresh, and any call (a SIGWINCH, a continue) repaints the whole picture.
  void layout() {
    const TerminalSize size = terminal_size(out_fd_);
    redraw_ = true;
    repaint();
    if (picture_.cols() > 0 && size == size_) return;
    size_ = size;
    const bool pixel_mode = pixels_ != CHAFA_PIXEL_MODE_SYMBOLS;
    const int cell_w = size.cell_width > 0 ? size.cell_width : 10;
    const int cell_h = size.cell_height > 0 ? size.cell_height : 20;
    const int room_cols = size.cols;
    const int room_rows = pixel_mode ? std::max(size.rows - 1, 1) : size.rows;  // an image on the last row would scroll
    int cols = std::clamp(pixel_mode ? kMaxImageWidth / cell_w : kMaxSymbolCols, 1, room_cols);
    int rows = std::clamp(pixel_mode ? kMaxImageHeight / cell_h : kMaxSymbolRows, 1, room_rows);
    chafa_calc_canvas_geometry(kScreenWidth, kScreenHeight, &cols, &rows,
                               static_cast<float>(cell_w) / static_cast<float>(cell_h), TRUE, FALSE);
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    origin_x_ = std::max(room_cols - cols, 0) / 2;
    origin_y_ = std::max(room_rows - rows, 0) / 2;
    encoder_->set_cell_size(cell_w, cell_h);
    // Images have the terminal's pixels.
    constexpr int kSample = ChafaEncoder::kSymbolSample;
    picture_.resize(cols, rows, pixel_mode ? cell_w : kSample, pixel_mode ? cell_h : kSample);
    screen_.resize(cols, rows);
    kitty_.reset(cols, rows);
    // Parts of a sixel image line up with the cells only at the terminal's own cell size.
    image_parts_ = pixels_ == CHAFA_PIXEL_MODE_KITTY || size.cell_height > 0;
    unsent_.add_all();
    send(kClear);
  }

  // The next present sends the whole picture.
  void repaint() {
    screen_.forget();
    blank_margins_ = true;
    whole_image_ = true;
    last_repaint_ = std::chrono::steady_clock::now();
  }

  bool repaint_due() const {
    return pixels_ == CHAFA_PIXEL_MODE_SYMBOLS &&
           std::chrono::steady_clock::now() - last_repaint_ >= std::chrono::milliseconds(kRepaintEveryMs);
  }

  void draw_symbols() {
    encoder_->symbols(picture_, changed_, screen_);
    screen_.write_changes(frame_, codes());
  }

  // An image of the cells that changed (a rectangle round them), or of the
  // whole picture. kitty keeps every image it is sent: each gets an id, and
  // those it hid go.
  void draw_image() {
    const int cols = picture_.cols(), rows = picture_.rows();
    if (pixels_ == CHAFA_PIXEL_MODE_KITTY && kitty_.whole_picture_due()) whole_image_ = true;
    if (changed_.empty() && !whole_image_) return;
    int x0 = 0, y0 = 0, x1 = cols - 1, y1 = rows - 1;
    if (!whole_image_ && image_parts_) {
      y0 = changed_.front() / cols;  // the cells come row by row
      y1 = changed_.back() / cols;
      x0 = cols - 1;
      x1 = 0;
      for (const int cell : changed_) {
        x0 = std::min(x0, cell % cols);
        x1 = std::max(x1, cell % cols);
      }
    }
    whole_image_ = false;
    codes().move_to(frame_, x0, y0);
    if (pixels_ != CHAFA_PIXEL_MODE_KITTY) return encoder_->image(picture_, x0, y0, x1, y1, frame_);
    if (x0 == 0 && y0 == 0 && x1 == cols - 1 && y1 == rows - 1) {
      frame_.append(kKittyDeleteAll);
      kitty_.reset(cols, rows);
    }
    hidden_.clear();
    const std::uint32_t id = kitty_.place(x0, y0, x1, y1, hidden_);
    const std::size_t start = frame_.size();
    encoder_->image(picture_, x0, y0, x1, y1, frame_);
    // Its id, its place above the older images, and no replies on our keyboard.
    constexpr std::string_view kBegin = "\x1b_Ga=T,";
    if (frame_.compare(start, kBegin.size(), kBegin) == 0)
      frame_.insert(start + kBegin.size(), "i=" + std::to_string(id) + ",z=" + std::to_string(id) + ",q=2,");
    for (const std::uint32_t old : hidden_) frame_.append("\x1b_Ga=d,d=I,q=2,i=" + std::to_string(old) + "\x1b\\");
  }

  // The cells round the picture in the default colours (another program's
  // clear may have left them in any), before the whole picture is drawn
  // again: what these erase of it is drawn over at once.
  void write_margins() {
    blank_margins_ = false;
    const auto at = [&](int y, int x) { frame_.append("\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H"); };
    const int right = origin_x_ + picture_.cols(), bottom = origin_y_ + picture_.rows();
    frame_.append("\x1b[0m");
    at(origin_y_, 0);
    frame_.append("\x1b[1J");  // the rows above, and the start of the first
    for (int y = origin_y_; y < bottom; ++y) {
      if (origin_x_ > 0) {
        at(y, 0);
        frame_.append("\x1b[" + std::to_string(origin_x_) + "X");
      }
      if (right < size_.cols) {
        at(y, right);
        frame_.append("\x1b[K");
      }
    }
    at(bottom - 1, 0);
    frame_.append("\x1b[B\x1b[J");  // the rows below (none when the picture reaches the last)
  }

  // The terminal's sequences, cells counted from the picture's top left.
  ChafaCodes codes() const { return ChafaCodes(info_.get(), colours_, origin_x_, origin_y_); }

  // One bounded read a turn (and one more for the rest of an escape
  // sequence, which comes at once; a lone ESC does not).
  void read_keys() {
    bytes_.clear();
    if (!read_available(in_fd_, bytes_)) hung_up();
    decoder_.feed(bytes_, keys_);
    if (!decoder_.pending()) return;
    if (!readable(in_fd_, kEscapeTimeoutMs)) return decoder_.timeout(keys_);
    bytes_.clear();
    if (!read_available(in_fd_, bytes_)) hung_up();
    decoder_.feed(bytes_, keys_);
  }

  // The terminal went away: nothing more is sent (nobody would see the
  // screen restored; the settings still are), and the program ends with
  // SIGHUP's status, through the same path as the signal.
  [[noreturn]] void hung_up() {
    lose_terminal();
    throw ProgramExit{128 + SIGHUP};
  }

  void lose_terminal() {
    hung_up_ = gone_ = true;
    if (g_open.exchange(false) && g_saved.have_termios) ::tcsetattr(in_fd_, TCSANOW, &g_saved.settings);
  }

  // A terminal that stops reading is waited for until an ending signal
  // comes; from then on nothing more is sent to it. The machine's next wait
  // ends the program, also after a hang-up seen here (a throw from here
  // could come while it closes).
  void send(std::string_view s) {
    if (gone_) return;
    switch (out_.write_all(s)) {
      case Sent::All: return;
      case Sent::Ending: gone_ = true; return;
      case Sent::Gone: return lose_terminal();
    }
  }

  int in_fd_;
  int out_fd_;
  TerminalOutput out_;
  RawTerminal raw_;  // first in, last out: the terminal is put back after the rest is freed
  TermInfo info_;
  ChafaPixelMode pixels_ = CHAFA_PIXEL_MODE_SYMBOLS;
  ChafaCanvasMode colours_ = CHAFA_CANVAS_MODE_TRUECOLOR;
  std::optional<ChafaEncoder> encoder_;
  TerminalSize size_;
  int origin_x_ = 0, origin_y_ = 0;  // the picture's top left cell on the terminal
  TerminalKeyDecoder decoder_;
  std::vector<Key> keys_;  // decoded, not yet handed to the queue
  ScaledPicture picture_;  // what the terminal was last sent, resampled
  Damage unsent_;          // changed since then
  std::vector<int> changed_;
  CellScreen screen_;      // symbols mode
  KittyImages kitty_;
  std::vector<std::uint32_t> hidden_;
  bool image_parts_ = false, whole_image_ = true;
  std::chrono::steady_clock::time_point last_repaint_;
  std::string frame_;
  std::string bytes_;  // key input of this turn
  bool redraw_ = true;
  bool blank_margins_ = true;
  bool gone_ = false;     // the terminal hung up, or stopped reading at the end
  bool hung_up_ = false;
};

}  // namespace

std::unique_ptr<Display> open_terminal_display(const DisplayOptions& options, int in_fd, int out_fd,
                                               std::string* error) {
  if (!::isatty(out_fd)) {
    if (error) *error = "terminal: standard output is not a terminal";
    return nullptr;
  }
  if (g_open) {
    if (error) *error = "terminal: already open";
    return nullptr;
  }
  auto display = std::make_unique<TerminalDisplay>(options, in_fd, out_fd);
  if (display->lost()) {
    if (error) *error = "terminal: cannot write to the terminal";
    return nullptr;
  }
  return display;
}

std::unique_ptr<Display> open_stdio_terminal_display(const DisplayOptions& options, std::string* error) {
  const int in = ::isatty(STDIN_FILENO) ? STDIN_FILENO : -1;
  return open_terminal_display(options, in, STDOUT_FILENO, error);
}

}  // namespace talvenik
