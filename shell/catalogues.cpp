/*
 * Gathers the stage tables and the two scene libraries for the printed listing and for lookup by
 * name. One static array pairs each library's title with a view of its routines, and both the
 * listing and the lookup walk it, so a library added there appears in both. Stage entries are
 * listed here but not found by name.
 */
#include "shell/catalogues.h"

#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/stage.h"

namespace talvenik {

namespace {
// Between a row and its gallery note, last on the line.
constexpr const char kNoteMark[] = "  -- ";
}  // namespace

std::span<const SceneLibrary> scene_libraries() {
  // Static because the returned span points into this array, which must outlive the call.
  static const SceneLibrary libraries[] = {
      {"scene library one", scene_one_catalogue()},
      {"scene library two", scene_two_catalogue()},
  };
  return libraries;
}

const NamedRoutine* find_scene(std::string_view name) {
  // If two libraries shared a name, the earlier library's routine would win.
  for (const SceneLibrary& library : scene_libraries())
    for (const NamedRoutine& routine : library.routines)
      if (name == routine.name) return &routine;
  return nullptr;
}

void print_list(std::FILE* out) {
  for (const Stage& stage : {stage_a_table(), stage_b_table(), stage_c_table()}) {
    std::fprintf(out, "stage %c: %d entries (--stage-%c N,...; --scene %c0..%c%d)\n", stage.letter, stage.size(),
                 stage.letter - 'A' + 'a', stage.letter, stage.letter, stage.size() - 1);
    for (std::size_t n = 0; n < stage.table.size(); ++n)
      std::fprintf(out, "  %2zu %s%s%s\n", n, stage.table[n].name, stage.table[n].note ? kNoteMark : "",
                   stage.table[n].note ? stage.table[n].note : "");
  }
  for (const SceneLibrary& library : scene_libraries()) {
    std::fprintf(out, "%s: %zu routines (--scene NAME[:A,B,...])\n", library.title, library.routines.size());
    for (const NamedRoutine& routine : library.routines) {
      std::fprintf(out, "  %s", routine.name);
      // Arity 2 prints ":A,B"; arity 0 prints nothing, here and in the sample loop below.
      for (int a = 0; a < routine.arity; ++a) std::fprintf(out, "%c%c", a == 0 ? ':' : ',', 'A' + a);
      // The sample call the gallery makes: "  (e.g. draw_star:280,200)".
      for (int a = 0; a < routine.arity; ++a) {
        if (a == 0) std::fprintf(out, "  (e.g. %s", routine.name);
        std::fprintf(out, "%c%d", a == 0 ? ':' : ',', routine.sample[static_cast<std::size_t>(a)]);
      }
      if (routine.arity) std::fputs(")", out);
      // An effect shows next to nothing on a cleared screen.
      if (routine.effect) std::fputs("  (an effect: see it over --backdrop)", out);
      if (routine.note) std::fprintf(out, "%s%s", kNoteMark, routine.note);
      std::fputs("\n", out);
    }
  }
}

}  // namespace talvenik
