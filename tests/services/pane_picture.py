#!/usr/bin/env python3
"""Reads a terminal screen captured with its colours (tmux capture-pane -p -e)
and tells what picture it shows.

  pane_picture.py colours ROW < capture   the EGA colour numbers seen along
                                          text row ROW, left to right, each
                                          run once ("0 1 2 3")
  pane_picture.py ppm FILE < capture      the screen as a picture, 8 x 16
                                          pixels a cell (convert it to PNG)
  pane_picture.py extent < capture        the first and last row and column
                                          of the cells not black ("1 38 5 94")
"""
import re
import sys

EGA = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170), (170, 85, 0),
       (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255), (255, 85, 85),
       (255, 85, 255), (255, 255, 85), (255, 255, 255)]
SYSTEM = [(0, 0, 0), (205, 0, 0), (0, 205, 0), (205, 205, 0), (0, 0, 238), (205, 0, 205), (0, 205, 205),
          (229, 229, 229), (127, 127, 127), (255, 0, 0), (0, 255, 0), (255, 255, 0), (92, 92, 255),
          (255, 0, 255), (0, 255, 255), (255, 255, 255)]
CW, CH = 8, 16


def xterm256(n):
    if n < 16:
        return SYSTEM[n]
    if n < 232:
        n -= 16
        steps = [0, 95, 135, 175, 215, 255]
        return (steps[n // 36], steps[(n // 6) % 6], steps[n % 6])
    g = 8 + 10 * (n - 232)
    return (g, g, g)


# Which of a cell's 8 x 16 pixels a block glyph covers: fn(x, y) -> bool.
def glyph_mask(ch):
    half_x, half_y = lambda x: x < CW // 2, lambda y: y < CH // 2
    quads = {'▘': 'a', '▝': 'b', '▖': 'c', '▗': 'd', '▚': 'ad', '▞': 'bc', '▙': 'acd', '▛': 'abc',
             '▜': 'abd', '▟': 'bcd'}
    if ch == '█':
        return lambda x, y: True
    if ch == '▀':
        return lambda x, y: half_y(y)
    if ch == '▄':
        return lambda x, y: not half_y(y)
    if ch == '▌':
        return lambda x, y: half_x(x)
    if ch == '▐':
        return lambda x, y: not half_x(x)
    if ch in quads:
        q = quads[ch]
        return lambda x, y: ('a' if half_x(x) and half_y(y) else 'b' if half_y(y) else
                             'c' if half_x(x) else 'd') in q
    return lambda x, y: False


def parse(text):
    """The screen as rows of cells (glyph, fg, bg), colours as RGB."""
    rows = []
    fg, bg, inverse = (229, 229, 229), (0, 0, 0), False  # tmux carries them across lines
    for line in text.split('\n'):
        cells = []
        for m in re.finditer(r'\x1b\[([0-9;]*)m|(.)', line):
            if m.group(2) is not None:
                f, b = (bg, fg) if inverse else (fg, bg)
                cells.append((m.group(2), f, b))
                continue
            codes = [int(c) if c else 0 for c in m.group(1).split(';')]
            i = 0
            while i < len(codes):
                c = codes[i]
                if c == 0:
                    fg, bg, inverse = (229, 229, 229), (0, 0, 0), False
                elif c == 7:
                    inverse = True
                elif c == 27:
                    inverse = False
                elif c in (38, 48) and i + 1 < len(codes):
                    if codes[i + 1] == 5:
                        rgb, i = xterm256(codes[i + 2]), i + 2
                    else:
                        rgb, i = tuple(codes[i + 2:i + 5]), i + 4
                    fg, bg = (rgb, bg) if c == 38 else (fg, rgb)
                elif c == 39:
                    fg = (229, 229, 229)
                elif c == 49:
                    bg = (0, 0, 0)
                elif 30 <= c <= 37 or 90 <= c <= 97:
                    fg = SYSTEM[c - 30 if c < 90 else c - 82]
                elif 40 <= c <= 47 or 100 <= c <= 107:
                    bg = SYSTEM[c - 40 if c < 100 else c - 92]
                i += 1
        rows.append(cells)
    return rows


def nearest_ega(rgb):
    return min(range(16), key=lambda i: sum((a - b) ** 2 for a, b in zip(EGA[i], rgb)))


def cell_colour(cell):
    ch, fg, bg = cell
    mask = glyph_mask(ch)
    covered = sum(mask(x, y) for x in range(CW) for y in range(CH))
    return fg if covered > CW * CH // 2 else bg


def main():
    rows = parse(sys.stdin.read())
    if sys.argv[1] == 'colours':
        seen = []
        for cell in rows[int(sys.argv[2])]:
            c = nearest_ega(cell_colour(cell))
            if not seen or seen[-1] != c:
                seen.append(c)
        print(' '.join(map(str, seen)))
    elif sys.argv[1] == 'extent':
        lit = [(y, x) for y, r in enumerate(rows) for x, cell in enumerate(r) if nearest_ega(cell_colour(cell))]
        ys, xs = [y for y, _ in lit], [x for _, x in lit]
        print(f'{min(ys)} {max(ys)} {min(xs)} {max(xs)}' if lit else 'none')
    elif sys.argv[1] == 'ppm':
        width = max(len(r) for r in rows)
        out = bytearray()
        for r in rows:
            for y in range(CH):
                for cx in range(width):
                    ch, fg, bg = r[cx] if cx < len(r) else (' ', (0, 0, 0), (0, 0, 0))
                    mask = glyph_mask(ch)
                    for x in range(CW):
                        out += bytes(fg if mask(x, y) else bg)
        with open(sys.argv[2], 'wb') as f:
            f.write(b'P6 %d %d 255\n' % (width * CW, len(rows) * CH) + out)


if __name__ == '__main__':
    main()
