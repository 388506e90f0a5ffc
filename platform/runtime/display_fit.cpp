#include <algorithm>

#include "platform/runtime/display.h"
#include "platform/raster/surface.h"

namespace talvenik {

PictureRect fit_picture(int width, int height) {
  PictureRect r;
  if (width >= kScreenWidth && height >= kScreenHeight) {
    const int scale = std::min(width / kScreenWidth, height / kScreenHeight);
    r.width = kScreenWidth * scale;
    r.height = kScreenHeight * scale;
  } else if (width * kScreenHeight <= height * kScreenWidth) {  // width is the tighter side
    r.width = std::max(width, 1);
    r.height = std::max(width * kScreenHeight / kScreenWidth, 1);
  } else {
    r.height = std::max(height, 1);
    r.width = std::max(height * kScreenWidth / kScreenHeight, 1);
  }
  r.x = (width - r.width) / 2;
  r.y = (height - r.height) / 2;
  return r;
}

}  // namespace talvenik
