// Routines not yet written; each is removed from here as it is written (factor boards, scanners, bouncing lines, date panel, captions, sprays).
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::two_boxes() {}
void SceneOne::xy_factors() {}
void SceneOne::selection_bars() {}
void SceneOne::variable_fit() {}
void SceneOne::curr_axis() {}
void SceneOne::crazy_lines1() {}
void SceneOne::crazy_lines2() {}
void SceneOne::date_func() {}
void SceneOne::red_message() {}
void SceneOne::blue_message() {}
void SceneOne::brown_message() {}
void SceneOne::magenta_message() {}
void SceneOne::diagnostic_message() {}
void SceneOne::inout_part() {}
void SceneOne::spray_can() {}
void SceneOne::spray_circle() {}

}  // namespace talvenik
