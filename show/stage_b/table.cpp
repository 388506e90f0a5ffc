// The stage B table: entry n runs when the pick is n.
#include <iterator>

#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/stage.h"
#include "show/stage_b/stage_b.h"

namespace talvenik {

namespace {

using namespace stage_b;
using namespace steps;

constexpr StageEntry kTable[] = {
    wraps(ROUTINE(lib_two, crazy_shape), {}, {pause(200), line_style(1)}),  // 0
    ENTRY(sloped_sine_sheet),  // 1
    ENTRY(asterisk_number_spray),  // 2
    wraps(ROUTINE(lib_two, three_circles, kXYX2Y2), {}, {axes()}),  // 3: the axes in the colour three_circles left
    ENTRY(sine_dot_scatter),  // 4
    wraps(ROUTINE(lib_one, bar_graph), {axes_in(0)}, {pause(100)}),  // 5
    wraps(ROUTINE(lib_two, up_down), {}, {text_style()}),  // 6
    wraps(ROUTINE(lib_one, multi_dots)),  // 7
    wraps(ROUTINE(lib_one, radar_sweep), {}, {pause(100), line_style(1)}),  // 8
    ENTRY(counter_lines),  // 9: its own place, unrelated to the frame's parameters
    ENTRY(scattered_arrows),  // 10
    wraps(ROUTINE(lib_one, circle_out)),  // 11
    wraps(ROUTINE(lib_one, four_circles)),  // 12
    ENTRY(sine_ring_passes),  // 13
    wraps(ROUTINE(lib_one, trend_line)),  // 14
    wraps(ROUTINE(lib_two, big_circle)),  // 15
    ENTRY(radius_sweep_dial),  // 16
    ENTRY(marching_cosine_hoops),  // 17
    wraps(ROUTINE(lib_one, checker_board), {axes_in_random(15)}),  // 18
    wraps(ROUTINE(lib_one, quick_numbers)),  // 19
    // 20: the caption where number_matrix leaves the position, in its last colour
    wraps(ROUTINE(lib_one, number_matrix), {},
          {text_style(), text("Eigenvalue Matrix Determination"), pause(100)}),  // 20
    wraps(ROUTINE(lib_two, isolinear_matrix), {}, {pause(100)}),  // 21
    wraps(ROUTINE(lib_two, up_plot)),  // 22
    ENTRY(harmonic_wave_scan),  // 23
    ENTRY(positive_interaction_arcs),  // 24
    ENTRY(ellipse_crosshair),  // 25
    wraps(ROUTINE(lib_two, triangle_pattern), {}, {pause(100)}),  // 26
    ENTRY(drifting_coil),  // 27
    wraps(ROUTINE(lib_two, rel_data)),  // 28
    wraps(ROUTINE(lib_two, D4_parameter)),  // 29
    ENTRY(pie_chart_row),  // 30
    wraps(ROUTINE(lib_one, crazy_lines1)),  // 31
    wraps(ROUTINE(lib_one, fract_analysis), {}, {text_style()}),  // 32
    wraps(ROUTINE(lib_one, mole_draw), {axes_in(0)}),  // 33
    ENTRY(random_circle_storm),  // 34
    ENTRY(brownian_grid_particles),  // 35
    wraps(ROUTINE(lib_two, point_polarity), {}, {pause(100), line_style(1)}),  // 36
    wraps(ROUTINE(lib_one, crazy_lines2)),  // 37
    ENTRY(zigzag_slide),  // 38
    ENTRY(patterned_ellipse_field),  // 39
    ENTRY(circle_random_walks),  // 40
    wraps(ROUTINE(lib_one, black_shape), {}, {line_style(1)}),  // 41
    wraps(ROUTINE(lib_two, center_squiqqle)),  // 42
    ENTRY(hub_tether_walk),  // 43
    wraps(ROUTINE(lib_one, spray_can)),  // 44
    ENTRY(star_path_chart),  // 45
    ENTRY(wandering_star_field),  // 46
    wraps(ROUTINE(lib_one, spin_rect)),  // 47
    ENTRY(dotted_square_scatter),  // 48
    ENTRY(origin_link_targets),  // 49
    ENTRY(roaming_target_ring),  // 50
    ENTRY(diagonal_feelers),  // 51
    ENTRY(swelling_sine_stack),  // 52
    wraps(ROUTINE(lib_two, dancing_stars)),  // 53
    ENTRY(random_bar_grid),  // 54
    wraps(ROUTINE(lib_two, cross_dots)),  // 55
    wraps(ROUTINE(lib_one, selection_bars), {}, {pause(200), line_style(1)}),  // 56
    wraps(ROUTINE(lib_two, four_tran2), {axes_in(8)}),  // 57
    wraps(ROUTINE(lib_one, square_pattern)),  // 58
    wraps(ROUTINE(lib_two, paint_dots)),  // 59
    ENTRY(jittered_ring_clusters),  // 60
    wraps(ROUTINE(lib_two, seven_circles), {}, {pause(100)}),  // 61
    ENTRY(spiral_ring_trail),  // 62
    ENTRY(triangle_orbit_ring),  // 63
    ENTRY(polygon_tile_grid),  // 64
    ENTRY(polygon_colour_bands),  // 65
    ENTRY(thick_arc_burst),  // 66
    ENTRY(diagonal_drift_trails),  // 67
    ENTRY(racing_bar_pairs),  // 68
    wraps(ROUTINE(lib_two, med_chart), {line_style(3)}, {line_style(1)}),  // 69
    ENTRY(grid_block_scribbles),  // 70
    wraps(ROUTINE(lib_two, connector_factor), {}, {line_style(1)}),  // 71
    wraps(ROUTINE(lib_two, circuit_board), {}, {text_style(), line_style(1)}),  // 72
    ENTRY(web_and_sliding_rings),  // 73
};
// The array takes its size from its rows, so this is where the count is fixed: entries 0 to 73
// make 74. A row added or dropped by accident stops the build, but two swapped rows, or one added
// while another is removed, still pass and change what a pick shows.
static_assert(std::size(kTable) == 74);

}  // namespace

// kTable is private to this file, which lets stage C use the same name for its own table; other
// files reach these rows through this function. The array has static storage, so it outlives any
// Stage returned here. The letter tells this stage from the one stage_c_table returns with 'C'.
Stage stage_b_table() { return {'B', kTable}; }

}  // namespace talvenik
