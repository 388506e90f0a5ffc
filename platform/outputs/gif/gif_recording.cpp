// The GIF is written frame by frame through giflib into memory; each frame's
// bytes then go to the file in front of the GIF's end mark (the output keeps
// the mark at the file's end). So the file is a whole GIF after every frame:
// when a write fails (a full disk) the file still ends after the last whole
// frame, with its mark, and what was recorded stays readable.
#include "platform/outputs/gif/gif_recording.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/messages.h"
#include "platform/runtime/output_file.h"
#include "platform/outputs/gif/picture_changes.h"

namespace talvenik {

namespace {

constexpr int kColours = 16;
constexpr int kMaxDelayCs = 65535;

class GifFile final : public GifRecording {
 public:
  ~GifFile() override {
    if (gif_) EGifCloseFile(gif_, nullptr);  // after finish or a stop its bytes are not wanted
  }

  // Creates the file, then the screen, the 16 colours as the global table,
  // and endless looping.
  bool start(const std::string& path) {
    out_.end_with(";");
    if (!out_.open(path)) return false;  // the output said why
    int code = 0;
    gif_ = EGifOpen(this, &GifFile::collect, &code);
    ColorMapObject* map = gif_ ? GifMakeMapObject(kColours, nullptr) : nullptr;
    if (!map) {
      encoder_failed(gif_ ? E_GIF_ERR_NOT_ENOUGH_MEM : code);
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
      encoder_failed(gif_->Error);
      return false;
    }
    return flush();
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
    // giflib's end mark is the one the output keeps at the file's end.
    EGifCloseFile(gif_, nullptr);
    gif_ = nullptr;
    bytes_.clear();
    stopped_ = !out_.finish();
  }

  bool stopped() const override { return stopped_; }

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
        const auto now = static_cast<GifByteType>(colour_of(pending_[at + x]));
        // An unchanged pixel is transparent, unless its own colour goes on
        // the run before it (a black pixel beside a black one just drawn).
        const bool keep = transparent == NO_TRANSPARENT_COLOR || now != colour_of(written_[at + x]) || (x > 0 && row_[x - 1] == now);
        row_[x] = keep ? now : static_cast<GifByteType>(transparent);
      }
      ok = EGifPutLine(gif_, row_.data(), r.width) == GIF_OK;
    }
    written_ = pending_;
    ++frames_;
    if (!ok)
      encoder_failed(gif_->Error);
    else
      flush();
  }

  // A colour no changed pixel of r takes, or NO_TRANSPARENT_COLOR.
  int unused_colour(const PictureRect& r) const {
    std::array<bool, kColours> used{};
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y * kScreenWidth + x);
        if (pending_[at] != written_[at]) used[colour_of(pending_[at])] = true;
      }
    const auto free = std::find(used.begin(), used.end(), false);
    return free == used.end() ? NO_TRANSPARENT_COLOR : static_cast<int>(free - used.begin());
  }

  // The collected bytes into the file; false (the recording stopped, the
  // output said why) when it cannot take them.
  bool flush() {
    const bool written = out_.write(std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()));
    bytes_.clear();
    stopped_ = stopped_ || !written;
    return written;
  }

  // giflib could not go on (it writes only to memory, so: no memory).
  void encoder_failed(int code) {
    stopped_ = true;
    report(std::string("--record: the GIF encoder failed: ") + GifErrorString(code));
  }

  OutputFile out_{"--record", OutputMode::Stream};
  GifFileType* gif_ = nullptr;
  std::vector<GifByteType> bytes_;  // encoded, not yet in the file
  Frame written_{};                 // the picture the frames so far leave
  Frame pending_{};                 // shown, not yet written (its delay is not known yet)
  Frame incoming_{};
  std::vector<GifByteType> row_;
  std::optional<std::int64_t> pending_ms_;
  std::int64_t start_ms_ = 0;
  long frames_ = 0;
  bool stopped_ = false;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<GifRecording> GifRecording::open(const std::string& path) {
  auto gif = std::make_unique<GifFile>();
  if (!gif->start(path)) return nullptr;
  return gif;
}

}  // namespace talvenik
