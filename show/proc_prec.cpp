#include "platform/runtime/classic.h"
#include "show/show.h"

namespace talvenik {

// The final newline goes to outtext with the rest of the text.
void proc_prec() {
  const int equip_check = biosequip();
  moveto(100, 400);
  if (equip_check & 2)
    outtext("Note: There is a math coprocessor installed.\n");
  else
    outtext("Note: No math coprocessor installed.\n");
}

}  // namespace talvenik
