#include "show/show.h"

namespace talvenik {

void set_show_start(Surface& s) {
  s.reset();
  s.setfillstyle(1, 7);   // the title's band
  s.settextstyle(1, 0, 1);
  s.setcolor(2);          // "Program Running!"
  show::i = 52.0;         // past the Run screen's last rectangle (i = 47)
}

}  // namespace talvenik
