// What the web build has in place of the desktop's files: a page writes
// none, so --screenshot's picture goes to the page, which shows it beside
// the screen and offers it as a PNG under the file's name; a GIF recording
// cannot be made there.
#include <emscripten.h>

#include <vector>

#include "platform/outputs/gif/gif_recording.h"
#include "platform/runtime/messages.h"
#include "platform/outputs/png/png_file.h"

namespace talvenik {

namespace {

EM_JS(int, page_offer_picture, (const std::uint8_t* rgba, int width, int height, const char* name), {
  const canvas = document.getElementById('picture');
  const context = canvas && canvas.getContext('2d', {alpha: false});
  if (!context) return 0;
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  context.putImageData(new ImageData(bytes, width, height), 0, 0);
  if (Module.talvenikPicture) Module.talvenikPicture(UTF8ToString(name));
  return 1;
});

}  // namespace

bool write_png(const Surface& s, const char* path, const char* what) {
  std::vector<std::uint8_t> rgba(4 * kScreenWidth * kScreenHeight);
  to_rgba(s, rgba.data());
  if (page_offer_picture(rgba.data(), kScreenWidth, kScreenHeight, path)) return true;
  report(std::string(what) + ": the page has no canvas 'picture' to show it on");
  return false;
}

std::unique_ptr<GifRecording> GifRecording::open(const std::string&) {
  report("--record: a web page cannot record the show");
  return nullptr;
}

}  // namespace talvenik
