// --record: the GIF decodes (with giflib) to the pictures that were shown,
// each frame only the rectangle that changed, its delay from the clock; a
// recording of the program ends on its screenshot; a full disk stops the
// recording, not the show, and leaves a readable GIF.
#include <gif_lib.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "platform/outputs/gif/gif_recording.h"
#include "platform/outputs/gif/picture_changes.h"
#include "platform/raster/surface.h"
#include "program_run.h"

namespace talvenik::testing {
namespace {

struct Gif {
  int width = 0, height = 0;
  std::vector<std::uint32_t> palette;  // 0xFFRRGGBB, the global table
  std::vector<Frame> pictures;         // the screen after each frame
  std::vector<PictureRect> rects;      // each frame's stored rectangle
  std::vector<int> delays;             // hundredths of a second
};

// Decodes path with giflib, laying each frame over the ones before as a
// viewer does (the frames leave their pixels in place; the transparent
// index lets the earlier ones show through).
std::optional<Gif> decode(const std::string& path) {
  int error = 0;
  GifFileType* f = DGifOpenFileName(path.c_str(), &error);
  if (!f) return std::nullopt;
  if (DGifSlurp(f) != GIF_OK || !f->SColorMap) {
    DGifCloseFile(f, &error);
    return std::nullopt;
  }
  Gif g;
  g.width = f->SWidth;
  g.height = f->SHeight;
  for (int i = 0; i < f->SColorMap->ColorCount; ++i) {
    const GifColorType c = f->SColorMap->Colors[i];
    g.palette.push_back(0xFF000000u | c.Red << 16 | c.Green << 8 | c.Blue);
  }
  Frame screen{};
  for (int n = 0; n < f->ImageCount; ++n) {
    const SavedImage& image = f->SavedImages[n];
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(f, n, &control);
    EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
    const GifImageDesc& d = image.ImageDesc;
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        const int p = image.RasterBits[y * d.Width + x];
        if (p != control.TransparentColor)
          screen[static_cast<std::size_t>((d.Top + y) * kScreenWidth + d.Left + x)] = to_pixel(p);
      }
    g.pictures.push_back(screen);
    g.rects.push_back({d.Left, d.Top, d.Width, d.Height});
    g.delays.push_back(control.DelayTime);
  }
  DGifCloseFile(f, &error);
  return g;
}

std::vector<std::uint32_t> png_pixels(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<std::uint32_t> argb;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return argb;
  image.format = PNG_FORMAT_ARGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return argb;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
    argb.push_back(static_cast<std::uint32_t>(bytes[i]) << 24 | bytes[i + 1] << 16 | bytes[i + 2] << 8 | bytes[i + 3]);
  return argb;
}

std::vector<std::uint32_t> as_argb(const Frame& picture, const std::vector<std::uint32_t>& palette) {
  std::vector<std::uint32_t> argb;
  for (const Pixel p : picture) argb.push_back(palette.at(colour_of(p)));
  return argb;
}

Frame shown(const Surface& s) {
  Frame f;
  shown_indexes(s, f);
  return f;
}

// A path for this test's file, fresh for each run of the suite.
std::string temp_path(const std::string& name) {
  return ::testing::TempDir() + "talvenik-recording-" + std::to_string(::getpid()) + "-" + name;
}

long long file_size(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

std::vector<std::uint32_t> palette() {
  return {default_palette().begin(), default_palette().end()};
}

// Pictures shown at 0, 100, 110 (10 ms later: merges into the one before),
// 300 ms (the background turned blue), then the end at 1000 ms.
TEST(Recording, FramesHoldTheShownPicturesTheirChangedRectanglesAndTheClocksDelays) {
  const std::string path = temp_path("unit.gif");
  auto gif = GifRecording::open(path);
  ASSERT_TRUE(gif);
  Surface s;
  std::vector<Frame> expected;
  gif->add(s, 0);
  expected.push_back(shown(s));
  s.setcolor(4);
  s.rectangle(100, 50, 200, 80);
  gif->add(s, 100);
  s.setcolor(10);
  s.line(150, 60, 300, 90);
  gif->add(s, 110);
  expected.push_back(shown(s));
  s.setbkcolor(1);
  gif->add(s, 300);
  gif->add(s, 400);  // the same picture again: no frame
  expected.push_back(shown(s));
  gif->finish(1000);
  EXPECT_FALSE(gif->stopped());

  const auto g = decode(path);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->width, 640);
  EXPECT_EQ(g->height, 480);
  EXPECT_EQ(g->palette, palette());
  ASSERT_EQ(g->pictures.size(), expected.size());
  for (std::size_t n = 0; n < expected.size(); ++n) EXPECT_TRUE(g->pictures[n] == expected[n]) << "frame " << n;
  EXPECT_EQ(g->delays, (std::vector<int>{10, 20, 70}));
  // The first frame is the whole screen, the next only the rectangle and
  // the line; the background's change touches every pixel of colour 0.
  EXPECT_EQ(g->rects[0], (PictureRect{0, 0, 640, 480}));
  EXPECT_EQ(g->rects[1], (PictureRect{100, 50, 201, 41}));
  EXPECT_EQ(g->rects[2], (PictureRect{0, 0, 640, 480}));
}

// A scene headless with --no-delay: one frame per present at the virtual
// clock's times (delays 400, 300, 300, 300), the last one the picture left
// at closegraph, which is also the screenshot.
TEST(Recording, ASceneDecodesToItsPresentsAndEndsOnItsScreenshot) {
  RunSetup setup;
  setup.trace = false;
  const std::string gif = temp_path("scene.gif"), png = temp_path("scene.png");
  setup.args = {"--display", "headless", "--no-delay", "--seed", "1", "--scene", "diagnostic_message",
                "--record", gif, "--screenshot", png};
  const ProgramRun run = run_program(setup);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto g = decode(gif);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->width, 640);
  EXPECT_EQ(g->height, 480);
  EXPECT_EQ(g->palette, palette());
  EXPECT_EQ(g->delays, (std::vector<int>{40, 30, 30, 30, 2}));
  ASSERT_FALSE(g->pictures.empty());
  EXPECT_EQ(as_argb(g->pictures.back(), g->palette), png_pixels(png));
}

// With no pause in the routine the one frame is the closing picture: the
// first frame and the screenshot show the same moment.
TEST(Recording, ItsFirstFrameIsTheScreenshotOfTheSameMoment) {
  RunSetup setup;
  setup.trace = false;
  const std::string gif = temp_path("star.gif"), png = temp_path("star.png");
  setup.args = {"--display", "headless", "--scene", "draw_star:300,200", "--record", gif, "--screenshot", png};
  const ProgramRun run = run_program(setup);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto g = decode(gif);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->pictures.size(), 1u);
  EXPECT_EQ(as_argb(g->pictures.front(), g->palette), png_pixels(png));
}

// Under --no-delay no wall time passes, yet the frames' delays add up to the
// time the show takes: every pause of the trace, from the first present on.
TEST(Recording, NoDelayRecordsThePaceTheShowWouldHave) {
  RunSetup setup;
  const std::string gif = temp_path("show.gif");
  setup.args = {"--display", "headless", "--no-delay", "--seed", "2", "--run", "--frames", "2", "--record", gif};
  const ProgramRun run = run_program(setup);
  ASSERT_EQ(run.status, 0) << run.err;
  long long paused = 0;
  for (const std::string& line : run.trace)
    if (line.starts_with("delay ")) paused += std::stoll(line.substr(6));
  const auto g = decode(gif);
  ASSERT_TRUE(g);
  EXPECT_GT(g->pictures.size(), 5u);
  EXPECT_EQ(std::accumulate(g->delays.begin(), g->delays.end(), 0LL), (paused + 5) / 10);
}

// The file may not grow past 24 KiB, as on a full disk: one message, the
// show goes on to its end (then status 4, as for every output that could
// not be written), and the GIF holds the frames before the failure.
TEST(Recording, AFullDiskStopsTheRecordingNotTheShow) {
  RunSetup setup;
  setup.trace = false;
  const std::string gif = temp_path("full.gif");
  setup.args = {"--display", "headless", "--no-delay", "--seed", "2", "--run", "--frames", "3", "--record", gif};
  setup.file_size_limit = 24 * 1024;
  const ProgramRun run = run_program(setup);
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.err, "talvenik: --record: cannot write '" + gif + "': File too large\n");
  EXPECT_LE(file_size(gif), setup.file_size_limit);
  const auto g = decode(gif);
  ASSERT_TRUE(g) << "the GIF written so far does not decode";
  EXPECT_GE(g->pictures.size(), 1u);
}

// The recording recipe (headless, --no-delay, an endless show) ended by
// SIGINT, SIGTERM or SIGHUP takes the program's exit path: the status names
// the signal, the screenshot is there, the GIF is whole, and the trace ends
// at the wait that saw the signal, every line before it written: it is the
// start of the same show run to the frame it reached (stage C pinned off
// the date panel, whose clock reads differ between the runs).
TEST(Recording, AnEndingSignalFinishesEveryOutputOfANoDelayRun) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    RunSetup setup;
    const std::string gif = temp_path("signal.gif"), png = temp_path("signal.png");
    std::remove(png.c_str());
    setup.args = {"--display", "headless", "--no-delay", "--seed", "5", "--run", "--stage-c", "1,35,0",
                  "--record", gif, "--screenshot", png};
    setup.signal = sig;
    setup.signal_after_ms = 500;
    const ProgramRun run = run_program(setup);
    EXPECT_EQ(run.status, 128 + sig) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(png_pixels(png).empty()) << "no screenshot";
    const auto g = decode(gif);
    ASSERT_TRUE(g) << "the GIF does not decode";
    EXPECT_GE(g->pictures.size(), 1u);
    ASSERT_FALSE(run.trace.empty());
    const std::string& last = run.trace.back();
    EXPECT_TRUE(last.starts_with("delay ") || last.starts_with("kbhit ")) << last;
    const long long frames = std::count_if(run.trace.begin(), run.trace.end(),
                                           [](const std::string& l) { return l.starts_with("# frame "); });
    const ProgramRun whole = run_headless({"--seed", "5", "--run", "--stage-c", "1,35,0", "--frames", std::to_string(frames)});
    ASSERT_GE(whole.trace.size(), run.trace.size());
    const auto differ = std::mismatch(run.trace.begin(), run.trace.end(), whole.trace.begin());
    EXPECT_TRUE(differ.first == run.trace.end())
        << "the trace lost lines: line " << (differ.first - run.trace.begin()) + 1 << " is '" << *differ.first
        << "', want '" << *differ.second << "'";
  }
}

}  // namespace
}  // namespace talvenik::testing
