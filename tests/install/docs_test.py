#!/usr/bin/env python3
"""The files made from the options table agree with the program: the manual
page passes groff's checks and lists the options --help lists, in the same
order; the README quotes --help as it is; every option the screen-saver
settings and the desktop entry pass is one the program takes, and a
setting's slider spans exactly the option's range.

  docs_test.py PROGRAM MANPAGE SAVER.xml DESKTOP README.md"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

program, manpage, saver_xml, desktop, readme = sys.argv[1:6]
failures = []


def fail(why):
    failures.append(why)
    print("FAIL:", why)


def accepted(args):
    """Whether the program takes these options (--help ends it at once)."""
    return subprocess.run([program, *args, "--help"], capture_output=True).returncode == 0


help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
help_options = re.findall(r"^  (?:-\w, |    )--([a-z-]+)", help_text, re.M)
too_wide = [line for line in help_text.splitlines() if len(line) >= 80]
if too_wide:
    fail(f"{len(too_wide)} lines of --help do not fit an 80-column terminal, the first: {too_wide[0]!r}")

# The manual page.
groff = subprocess.run(["groff", "-man", "-ww", "-z", manpage], capture_output=True, text=True)
if groff.returncode != 0 or groff.stderr:
    fail(f"groff -man -ww -z: status {groff.returncode}: {groff.stderr.strip()}")
page = open(manpage, encoding="utf-8").read()
man_options = re.findall(r"^\.TP\n\.B[IR]? (?:\\-\w \", \" )?\\-\\-([a-z\\-]+)", page, re.M)
man_options = [o.replace("\\-", "-") for o in man_options]
if man_options != help_options:
    fail(f"the manual lists {man_options}, --help lists {help_options}")
# Its date (the last commit's day, or SOURCE_DATE_EPOCH's) and the pages it points to.
title = re.search(r'^\.TH TALVENIK 6 "([^"]*)"', page, re.M)
if not title or not re.fullmatch(r"\d{4}-\d{2}-\d{2}", title.group(1)):
    fail(f"the manual's date is {title.group(1) if title else 'missing'!r}")
see_also = page.partition("\n.SH SEE ALSO\n")[2]
for other in ("xscreensaver", "xscreensaver\\-settings", "tmux"):
    if f".BR {other} (1)" not in see_also:
        fail(f"SEE ALSO lacks {other}(1)")

# The README quotes --help whole.
quoted = re.search(r"```\n(usage: talvenik.*?)```", open(readme, encoding="utf-8").read(), re.S)
if not quoted or quoted.group(1) != help_text:
    fail("the README's copy of --help is not what --help prints")

# The screen-saver settings.
root = ET.parse(saver_xml).getroot()
if root.tag != "screensaver" or root.get("name") != "talvenik":
    fail(f"the settings are for <{root.tag} name={root.get('name')}>, not talvenik")
command = [c.get("arg") for c in root.iter("command")]
if command != ["--root"] or not accepted(command):
    fail(f"the saver's command is {command}, want --root")
for number in root.iter("number"):
    arg, low, high, initial = number.get("arg"), int(number.get("low")), int(number.get("high")), int(number.get("default"))
    with_value = lambda v: arg.replace("%", str(v)).split()
    if arg.split()[0][2:] not in help_options:
        fail(f"the setting {number.get('id')} passes {arg}, which --help does not list")
    for v in (low, high, initial):
        if not accepted(with_value(v)):
            fail(f"the program refuses {arg} at {v}")
    for v in (low - 1, high + 1):
        if accepted(with_value(v)):
            fail(f"the program takes {arg} at {v}, outside the slider")
if not (root.findtext("_description") or "").strip():
    fail("the settings have no description")

# The desktop entry.
entry = dict(line.split("=", 1) for line in open(desktop, encoding="utf-8").read().splitlines() if "=" in line)
exec_line = entry.get("Exec", "").split()
if exec_line[:1] != ["talvenik"] or not accepted(exec_line[1:]) or "--display" not in exec_line:
    fail(f"the desktop entry runs {exec_line}")
if entry.get("Icon") != "talvenik":
    fail(f"the desktop entry's icon is {entry.get('Icon')!r}, not the installed talvenik")
if "Game" not in entry.get("Categories", "").split(";"):
    fail(f"the desktop entry's categories are {entry.get('Categories')}")
if shutil.which("desktop-file-validate"):
    check = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
    if check.returncode != 0 or "error" in check.stdout:
        fail(f"desktop-file-validate: {check.stdout.strip()}")

print(f"{len(help_options)} options in --help and the manual; settings and desktop entry agree"
      if not failures else f"{len(failures)} failed")
sys.exit(1 if failures else 0)
