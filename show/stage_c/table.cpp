// The stage C table: entry n runs when the pick is n.
#include <iterator>

#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/stage.h"
#include "show/stage_c/stage_c.h"

namespace talvenik {

namespace {

using namespace stage_c;
using namespace steps;

// The blue caption is picked by two values.
constexpr StageEntry kBlueMessage = wraps(ROUTINE(lib_one, blue_message), {axes_in(1)}, {pause(350)});

constexpr StageEntry kTable[] = {
    ENTRY(nothing),  // 0
    // 1: caption boxes over the axes redrawn in the box's colour
    wraps(ROUTINE(lib_one, red_message), {axes_in(4)}, {pause(350)}),  // 1
    kBlueMessage,  // 2
    wraps(ROUTINE(lib_one, brown_message), {axes_in(6)}, {pause(350)}),  // 3
    kBlueMessage,  // 4
    wraps(ROUTINE(lib_one, magenta_message), {axes_in(5)}, {pause(400)}),  // 5
    ENTRY(diagnostic_message),  // 6
    ENTRY(date_func),  // 7
    ENTRY(background_tint),  // 8
    wraps(ROUTINE(lib_two, line_blast), {}, {line_style(1), pause(100)}),  // 9
    wraps(ROUTINE(lib_two, monte_carlo), {}, {pause(100)}),  // 10
    wraps(ROUTINE(lib_two, diag_line), {}, {line_style(1)}),  // 11
    wraps(ROUTINE(lib_two, diagonal_blank), {}, {line_style(1)}),  // 12
    wraps(ROUTINE(lib_one, curr_axis), {clear(), background(0)}, {pause(1000)}),  // 13: a panel on a cleared screen
    wraps(ROUTINE(lib_two, pop_up), {}, {pause(10)}),  // 14
    ENTRY(reverse_y_mirror),  // 15
    ENTRY(lost_reference_ghost),  // 16
    ENTRY(offset_z_recolour),  // 17
    ENTRY(freezing_drip),  // 18
    ENTRY(probe_ring_grid),  // 19
    wraps(ROUTINE(lib_two, wiggle_star), {}, {line_style(1)}),  // 20
    ENTRY(ray_star_flash),  // 21
    ENTRY(pulsing_ring_set),  // 22
    ENTRY(ring_burst_cloud),  // 23
    wraps(ROUTINE(lib_one, spray_circle)),  // 24
    wraps(ROUTINE(lib_one, inout_part)),  // 25
    ENTRY(growing_ring_trails),  // 26
    ENTRY(offset_recolour_grid),  // 27
    wraps(ROUTINE(lib_two, tear_screen)),  // 28
    ENTRY(nested_square_stairs),  // 29
    wraps(ROUTINE(lib_two, pertb_exam), {}, {pause(200)}),  // 30
    ENTRY(colour_streak_bands),  // 31
    ENTRY(factor_box_histogram),  // 32
    ENTRY(growth_curve_fan),  // 33
    ENTRY(gauge_needle_swing),  // 34
    // 35: the dials over the picture with its axes erased
    wraps(ROUTINE(lib_two, speed_meter), {axes_in(0)}, {line_style(1)}),  // 35
    ENTRY(factor_cell_panel),  // 36
    ENTRY(sampled_circle_lattice),  // 37
    ENTRY(nothing),  // 38
    ENTRY(nothing),  // 39
    ENTRY(nothing),  // 40
    ENTRY(nothing),  // 41
};
static_assert(std::size(kTable) == 42);

}  // namespace

Stage stage_c_table() { return {'C', kTable}; }

}  // namespace talvenik
