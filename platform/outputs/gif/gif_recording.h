// --record: the pictures the display shows, as an animated GIF written while
// the show plays (giflib, linked only where recordings are made).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/raster/surface.h"

namespace talvenik {

class GifRecording {
 public:
  // Creates the file and writes the GIF's head; nullptr, after one line on
  // standard error, when it cannot.
  static std::unique_ptr<GifRecording> open(const std::string& path);
  virtual ~GifRecording() = default;

  // A picture the display shows from clock time ms on. Pictures shown for
  // less than kShortestFrameMs merge into the next one: a GIF cannot show
  // them apart (viewers stretch shorter frames to 100 ms).
  virtual void add(const Surface& s, std::int64_t ms) = 0;
  // Writes the last picture (shown until ms) and closes the file.
  virtual void finish(std::int64_t ms) = 0;
  // True once a write failed: the recording stopped there, with the line
  // every output gives, and the file holds every frame before the failure,
  // still a whole GIF.
  virtual bool stopped() const = 0;

  static constexpr std::int64_t kShortestFrameMs = 20;
};

}  // namespace talvenik
