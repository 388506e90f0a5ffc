// The stage A table: entry n runs when the pick is n. Most routines of
// library two take the frame parameters x, y, x2, y2, in that order; the
// axes drawn in colour 0 erase the frame's, in 8 they are redrawn grey.
#include <iterator>

#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/stage.h"
#include "show/stage_a/stage_a.h"

namespace talvenik {

namespace {

using namespace stage_a;
using namespace steps;

// The gallery notes of several rows.
constexpr const char kErasesRings[] = "erases all its rings: only their black trails through the frame show";
constexpr const char kSetsDots[] = "draws nothing: it sets the next frame's dots";

constexpr StageEntry kTable[] = {
    ENTRY(polar_drift, kErasesRings),  // 0
    wraps(ROUTINE(lib_two, circle_line, kXYX2Y2)),  // 1
    wraps(ROUTINE(lib_two, one_circle, kXYX2Y2)),  // 2
    wraps(ROUTINE(lib_two, circle_matrix)),  // 3
    wraps(ROUTINE(lib_two, follow_line, kXYX2Y2), {}, {line_style(1)}),  // 4
    // 5: the axes black after a last dot in 15
    wraps(ROUTINE(lib_two, line_movepoint, kXYX2Y2), {}, {axes_in_dot(), line_style(1)}),  // 5
    ENTRY(scatter_band),  // 6
    wraps(ROUTINE(lib_two, znq_factor, kXYX1Y1X2Y2)),  // 7
    wraps(ROUTINE(lib_two, moving_dotted, kXYX2Y2), {}, {line_style(1)}),  // 8
    wraps(ROUTINE(lib_one, drop_circle)),  // 9
    wraps(ROUTINE(lib_two, circle_circle)),  // 10
    wraps(ROUTINE(lib_two, abc_labels, kXYX2Y2)),  // 11
    ENTRY(line_sweep),  // 12
    wraps(ROUTINE(lib_two, black_hole, kXY), {}, {axes_in_dot()}),  // 13: the axes black after a last dot in 15
    wraps(ROUTINE(lib_two, max_min, kXYX2Y2), {}, {pause(100)}),  // 14
    wraps(ROUTINE(lib_two, circle_locator), {}, {axes()}),  // 15: the axes in the green it leaves
    ENTRY(parallel_trace),  // 16
    ENTRY(calibration_grid),  // 17
    ENTRY(data_window),  // 18
    ENTRY(drifting_boxes),  // 19
    ENTRY(perspective_grid),  // 20
    ENTRY(plus_numbers),  // 21
    ENTRY(dot_grid),  // 22
    ENTRY(cosine_rings),  // 23
    wraps(ROUTINE(lib_two, atom_ellipse)),  // 24
    ENTRY(dot_tint, kSetsDots),  // 25
    ENTRY(dot_density, kSetsDots),  // 26
    ENTRY(dot_storm),  // 27
    ENTRY(small_number_scatter),  // 28
    wraps(ROUTINE(lib_two, rising_dots)),  // 29
    ENTRY(circle_column, kErasesRings),  // 30
    ENTRY(flash_row, kErasesRings),  // 31
    ENTRY(focal_disp),  // 32
    ENTRY(cross_grid),  // 33
    ENTRY(two_tone_numbers),  // 34
    // 35: its line style (thickness 2) stays for stages B and C
    wraps(ROUTINE(lib_two, standard_deviation), {axes_in_random(14)}, {pause(400)}),  // 35
    ENTRY(background_tint),  // 36
    wraps(ROUTINE(lib_one, xy_factors)),  // 37
    wraps(ROUTINE(lib_one, xyz_factors), {}, {pause(50)}),  // 38
    wraps(ROUTINE(lib_one, two_boxes), {}, {pause(300)}),  // 39
    wraps(ROUTINE(lib_one, xy_binary), {}, {pause(200)}),  // 40
    wraps(ROUTINE(lib_one, variable_fit), {}, {pause(100)}),  // 41
    ENTRY(pixel_spray),  // 42
    named("color_boxes_number_matrix",
          wraps(ROUTINE(lib_one, number_matrix), {axes_in(0), routine(ROUTINE(lib_one, color_boxes))})),  // 43
    wraps(ROUTINE(lib_one, abs_straight), {axes_in(7)}, {pause(200)}),  // 44: the routine's fills stop at light grey
    wraps(ROUTINE(lib_one, abs_circles), {axes_in(7)}, {pause(300)}),  // 45: the routine's fills stop at light grey
    ENTRY(pattern_boxes),  // 46
    wraps(ROUTINE(lib_one, high_conc), {}, {pause(200)}),  // 47
    wraps(ROUTINE(lib_two, big_rect)),  // 48
    wraps(ROUTINE(lib_two, dotted_shape), {}, {line_style(1)}),  // 49
    wraps(ROUTINE(lib_two, multi_mapping), {}, {pause(100), line_style(1)}),  // 50
    wraps(ROUTINE(lib_one, three_factors)),  // 51
    wraps(ROUTINE(lib_two, low_conc)),  // 52
    ENTRY(square_links),  // 53
    wraps(ROUTINE(lib_two, snow_flakes)),  // 54
    ENTRY(jagged_traces),  // 55
    wraps(ROUTINE(lib_two, dot_analysis), {axes_in(8)}),  // 56
    wraps(ROUTINE(lib_two, number_splash), {axes_in(0)}, {text_style()}),  // 57
    wraps(ROUTINE(lib_two, four_trans), {axes_in(8)}),  // 58
    ENTRY(nothing, "draws nothing"),  // 59
    ENTRY(dash_columns),  // 60
    wraps(ROUTINE(lib_two, earth_quake), {axes_in(0)}, {pause(200)}),  // 61
    ENTRY(spectrum_bars, "its first bar starts from the cz an earlier entry left: 0 over a fresh frame"),  // 62
    wraps(ROUTINE(lib_two, ir_graph), {axes_in(0)}),  // 63
    ENTRY(cell_histogram),  // 64
    ENTRY(ray_fan),  // 65
    ENTRY(ray_burst),  // 66
    ENTRY(jagged_orbits,
          "its first segment runs to the point an earlier entry left: (0, 0) over a fresh frame"),  // 67
    wraps(ROUTINE(lib_two, atom_draw)),  // 68
    wraps(ROUTINE(lib_two, integral_factor), {axes_in(0), routine(ROUTINE(lib_two, dervative_title)), colour(15)},
          {line_style(1), pause(500)}),  // 69: the derivative title, then the integral factor in white
    wraps(ROUTINE(lib_two, xy2_circles), {axes_in(0)}, {pause(100)}),  // 70
    wraps(ROUTINE(lib_two, xy_circles), {}, {pause(100), text_style()}),  // 71
    ENTRY(flicker_lines),  // 72
    ENTRY(ellipse_arcs),  // 73
    wraps(ROUTINE(lib_two, line_globe), {}, {line_style(1)}),  // 74
};
static_assert(std::size(kTable) == 75);

}  // namespace

Stage stage_a_table() { return {'A', kTable}; }

}  // namespace talvenik
