// Text: placeholder until the fonts land.
#include "platform/surface.h"

namespace talvenik {

void Surface::settextstyle(int, int, int) {}
void Surface::setusercharsize(int, int, int, int) {}
void Surface::settextjustify(int, int) {}
void Surface::outtext(std::string_view) {}
int Surface::textwidth(std::string_view) const { return 0; }
int Surface::textheight(std::string_view) const { return 0; }

}  // namespace talvenik
