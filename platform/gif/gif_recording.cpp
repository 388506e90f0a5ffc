// The GIF is written frame by frame through giflib into memory; each frame's
// bytes then go to the file followed by the GIF's end mark, which the next
// frame overwrites. So the file is a whole GIF after every frame: when a
// write fails (a full disk) the mark goes back where the last whole frame
// ended, the file is cut there, and what was recorded stays readable.
#include "platform/gif/gif_recording.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/picture_changes.h"

namespace talvenik {

namespace {

constexpr GifByteType kEndMark = ';';
constexpr int kColours = 16;
constexpr int kMaxDelayCs = 65535;

// The one line for a recording that cannot go on, in the words every output
// of the program uses.
std::string cannot_write(const std::string& path, const std::string& why) {
  return "cannot write '" + path + "': " + why;
}

// Writes all of data at offset; false (errno set) when the file takes less.
bool write_at(int fd, const GifByteType* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

class GifFile final : public GifRecording {
 public:
  GifFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {
    struct stat st {};
    regular_ = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  }

  ~GifFile() override {
    if (gif_) EGifCloseFile(gif_, nullptr);  // after finish or a stop its bytes are not wanted
    ::close(fd_);
  }

  // The screen, the 16 colours as the global table, and endless looping.
  bool start(std::string* error) {
    int code = 0;
    gif_ = EGifOpen(this, &GifFile::collect, &code);
    if (!gif_) {
      *error = GifErrorString(code);
      return false;
    }
    ColorMapObject* map = GifMakeMapObject(kColours, nullptr);
    if (!map) {
      *error = "out of memory";
      return false;
    }
    for (int i = 0; i < kColours; ++i) {
      const std::uint32_t c = default_palette()[static_cast<std::size_t>(i)];
      map->Colors[i] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                        static_cast<GifByteType>(c)};
    }
    EGifSetGifVersion(gif_, true);
    static const GifByteType kLoop[] = {1, 0, 0};  // sub-block 1: play forever
    const bool made = EGifPutScreenDesc(gif_, kScreenWidth, kScreenHeight, 8, 0, map) == GIF_OK &&
                      EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                      EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_OK &&
                      EGifPutExtensionBlock(gif_, sizeof kLoop, kLoop) == GIF_OK &&
                      EGifPutExtensionTrailer(gif_) == GIF_OK;
    GifFreeMapObject(map);
    if (!made) {
      *error = GifErrorString(gif_->Error);
      return false;
    }
    if (!flush(false)) {
      *error = std::strerror(errno);
      return false;
    }
    return true;
  }

  void add(const Surface& s, std::int64_t ms) override {
    if (stopped_ || finished_) return;
    shown_indexes(s, incoming_);
    if (!pending_ms_) {
      start_ms_ = ms;
    } else {
      if (incoming_ == pending_) return;  // the same picture goes on showing
      if (ms - *pending_ms_ >= kShortestFrameMs) {
        write_pending(ms);
      } else {
        std::swap(pending_, incoming_);  // too soon to show apart: the later picture takes its place
        return;
      }
    }
    std::swap(pending_, incoming_);
    pending_ms_ = ms;
  }

  void finish(std::int64_t ms) override {
    if (finished_) return;
    finished_ = true;
    if (stopped_) return;
    if (pending_ms_) write_pending(std::max(ms, *pending_ms_ + kShortestFrameMs));
    if (stopped_) return;
    // giflib writes the end mark once more, over the one already there.
    const int closed = EGifCloseFile(gif_, nullptr);
    gif_ = nullptr;
    if (closed != GIF_OK || !flush(true)) stop(closed != GIF_OK ? "the encoder failed" : std::strerror(errno));
  }

  bool stopped() const override { return stopped_; }

  void discard() override {
    finished_ = true;
    if (regular_) ::unlink(path_.c_str());  // never a device such as /dev/full
  }

 private:
  static int collect(GifFileType* gif, const GifByteType* bytes, int size) {
    auto* self = static_cast<GifFile*>(gif->UserData);
    self->bytes_.insert(self->bytes_.end(), bytes, bytes + size);
    return size;
  }

  // Hundredths of a second since the first picture, rounded: the delays are
  // the steps of this count, so they add up to the clock's time.
  std::int64_t centiseconds(std::int64_t ms) const { return (ms - start_ms_ + 5) / 10; }

  // The pending picture, shown until ms: only the rectangle that changed
  // since the last frame, its unchanged pixels in a colour the changed ones
  // do not use, marked transparent (long runs of one index pack small).
  void write_pending(std::int64_t until_ms) {
    const int delay = static_cast<int>(
        std::clamp<std::int64_t>(centiseconds(until_ms) - centiseconds(*pending_ms_), 0, kMaxDelayCs));
    const bool first = frames_ == 0;
    const PictureRect r = first ? PictureRect{0, 0, kScreenWidth, kScreenHeight}
                                : changed_rect(written_, pending_).value_or(PictureRect{0, 0, 1, 1});
    const int transparent = first ? NO_TRANSPARENT_COLOR : unused_colour(r);
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, transparent};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    bool ok = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_OK &&
              EGifPutImageDesc(gif_, r.x, r.y, r.width, r.height, false, nullptr) == GIF_OK;
    row_.resize(static_cast<std::size_t>(r.width));
    for (int y = r.y; ok && y < r.y + r.height; ++y) {
      const std::size_t at = static_cast<std::size_t>(y * kScreenWidth + r.x);
      for (std::size_t x = 0; x < row_.size(); ++x) {
        const GifByteType now = pending_[at + x];
        // An unchanged pixel is transparent, unless its own colour goes on
        // the run before it (a black pixel beside a black one just drawn).
        const bool keep = transparent == NO_TRANSPARENT_COLOR || now != written_[at + x] || (x > 0 && row_[x - 1] == now);
        row_[x] = keep ? now : static_cast<GifByteType>(transparent);
      }
      ok = EGifPutLine(gif_, row_.data(), r.width) == GIF_OK;
    }
    written_ = pending_;
    ++frames_;
    if (!ok) {
      stop("the encoder failed");
    } else if (!flush(false)) {
      stop(std::strerror(errno));
    }
  }

  // A colour no changed pixel of r takes, or NO_TRANSPARENT_COLOR.
  int unused_colour(const PictureRect& r) const {
    std::array<bool, kColours> used{};
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * kScreenWidth + x);
        if (pending_[at] != written_[at]) used[pending_[at]] = true;
      }
    const auto free = std::find(used.begin(), used.end(), false);
    return free == used.end() ? NO_TRANSPARENT_COLOR : static_cast<int>(free - used.begin());
  }

  // Appends the collected bytes where the end mark stands, then a new end
  // mark after them (unless they end the GIF themselves). On failure puts
  // the mark back after the last whole frame and cuts the file there.
  bool flush(bool last) {
    const int fd = fd_;
    const bool ok = write_at(fd, bytes_.data(), bytes_.size(), end_) &&
                    (last || write_at(fd, &kEndMark, 1, end_ + static_cast<off_t>(bytes_.size())));
    if (ok) {
      end_ += static_cast<off_t>(bytes_.size());
      bytes_.clear();
      return true;
    }
    const int why = errno;
    // Both fit on a full disk: the byte rewritten was written before.
    if (end_ > 0) {
      [[maybe_unused]] const bool marked = write_at(fd, &kEndMark, 1, end_);
      [[maybe_unused]] const int cut = ::ftruncate(fd, end_ + 1);
    }
    bytes_.clear();
    errno = why;
    return false;
  }

  void stop(const std::string& why) {
    stopped_ = true;
    std::fprintf(stderr, "talvenik: --record: %s\n", cannot_write(path_, why).c_str());
  }

  std::string path_;
  int fd_;
  GifFileType* gif_ = nullptr;
  std::vector<GifByteType> bytes_;  // encoded, not yet in the file
  off_t end_ = 0;                   // where the file's end mark stands
  Frame written_{};                 // the picture the frames so far leave
  Frame pending_{};                 // shown, not yet written (its delay is not known yet)
  Frame incoming_{};
  std::vector<GifByteType> row_;
  std::optional<std::int64_t> pending_ms_;
  std::int64_t start_ms_ = 0;
  long frames_ = 0;
  bool regular_ = false;  // a plain file, which discard may remove
  bool stopped_ = false;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<GifRecording> GifRecording::open(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = cannot_write(path, std::strerror(errno));
    return nullptr;
  }
  auto gif = std::make_unique<GifFile>(path, fd);
  std::string why;
  if (!gif->start(&why)) {
    gif->discard();
    *error = cannot_write(path, why);
    return nullptr;
  }
  return gif;
}

}  // namespace talvenik
