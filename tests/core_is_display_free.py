#!/usr/bin/env python3
"""Checks the layers from the build's compile commands (argument: the
compile_commands.json; the source root is found from this script's place).

1. The raster, the runtime, the scene libraries, the show and their tests
   compile with no display or picture library on the include path: only
   the display and output units (platform/displays, platform/outputs) and
   what links them see SDL2, libchafa, X11, libpng or giflib.
2. Each layer's include path shows only the layers below it: no raster
   file can include the runtime, no scene the show or the shell, no display
   the show, and so on (raster <- runtime <- displays, outputs <- shell)."""
import json
import os
import re
import shlex
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
commands = json.load(open(sys.argv[1]))

library = re.compile(r"SDL2|chafa|libpng|X11|glib-2\.0|gif")
core = re.compile(r"/(platform/(raster|runtime)/|scenes_one/|scenes_two/|show/|tests/(surface|facade|support|scenes_one|catalogues)/|fuzz/)")

# The folder of each layer's sources, and what its include path must not show.
ABOVE_PLATFORM = ["scenes_one", "scenes_two", "show", "shell"]
OUT = ["platform/displays", "platform/outputs"]
layers = {
    "platform/raster/": ["platform/runtime"] + OUT + ABOVE_PLATFORM,
    "platform/runtime/": OUT + ABOVE_PLATFORM,
    "platform/displays/": ["platform/outputs"] + ABOVE_PLATFORM,
    "platform/outputs/": ["platform/displays"] + ABOVE_PLATFORM,
    "scenes_one/": OUT + ["scenes_two", "show", "shell"],
    "scenes_two/": OUT + ["scenes_one", "show", "shell"],
    "show/": OUT + ["shell"],
}


def include_dirs(command):
    words = shlex.split(command)
    dirs = [w[2:] for w in words if w.startswith("-I") and len(w) > 2]
    dirs += [words[i + 1] for i, w in enumerate(words[:-1]) if w in ("-I", "-isystem")]
    return dirs


failures = []
checked = 0
for c in commands:
    f = os.path.relpath(os.path.abspath(os.path.join(c["directory"], c["file"])), ROOT)
    if core.search("/" + f):
        checked += 1
        # Our own libraries' include roots are named for them (talvenik_gif).
        if library.search(re.sub(r"/include/talvenik_\w+", "", c["command"])):
            failures.append(f"sees a display or picture library: {f}")
    for folder, hidden in layers.items():
        if not f.startswith(folder):
            continue
        for d in include_dirs(c["command"]):
            for h in hidden:
                # A folder shown as a whole, or one of its headers shown alone.
                if os.path.exists(os.path.join(d, h)):
                    failures.append(f"{f} can include {h} (through {d})")
for line in failures:
    print(line)
if checked == 0:
    sys.exit("no core file in " + sys.argv[1])
if failures:
    sys.exit(f"{len(failures)} layer faults")
print(f"{checked} core files, none sees a display or picture library; every layer sees only those below it")
