#!/usr/bin/env python3
"""The platform core, the scene libraries, the show and their tests compile
with no display or picture library on the include path: only the units
beside the core (platform/window, terminal, png, displays) and what links
them see SDL2, libchafa, X11, libpng or giflib."""
import json
import re
import sys

commands = json.load(open(sys.argv[1]))
library = re.compile(r"SDL2|chafa|libpng|X11|glib-2\.0|gif")
core = re.compile(r"/(platform/[a-z_]+\.cpp|scenes_one/|scenes_two/|show/|tests/(surface|facade|support|scenes_one|catalogues)/|fuzz/)")
leaks = [c["file"] for c in commands if core.search(c["file"]) and library.search(c["command"])]
for f in leaks:
    print("sees a display or picture library:", f)
checked = sum(1 for c in commands if core.search(c["file"]))
if checked == 0:
    sys.exit("no core file in " + sys.argv[1])
print(f"{checked} core files, none sees a display or picture library")
sys.exit(1 if leaks else 0)
