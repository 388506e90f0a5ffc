// Routines not yet written; each is removed from here as it is written (molecules, swarms, tables, grids, fractal, sweeps).
#include "scenes_one/scene_one.h"

namespace talvenik {

void SceneOne::mole_draw() {}
void SceneOne::drop_circle() {}
void SceneOne::draw_triangle(int, int) {}
void SceneOne::three_factors() {}
void SceneOne::abs_circles() {}
void SceneOne::four_circles() {}
void SceneOne::circle_out() {}
void SceneOne::xyz_factors() {}
void SceneOne::multi_dots() {}
void SceneOne::high_conc() {}
void SceneOne::xy_binary() {}
void SceneOne::bar_graph() {}
void SceneOne::square_pattern() {}
void SceneOne::abs_straight() {}
void SceneOne::color_boxes() {}
void SceneOne::number_matrix() {}
void SceneOne::checker_board() {}
void SceneOne::quick_numbers() {}
void SceneOne::trend_line() {}
void SceneOne::fract_analysis() {}
void SceneOne::spin_rect() {}
void SceneOne::draw_star(int, int) {}
void SceneOne::focal_disp(int, int) {}
void SceneOne::black_shape() {}
void SceneOne::radar_sweep() {}

}  // namespace talvenik
