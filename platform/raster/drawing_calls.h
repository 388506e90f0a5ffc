// The drawing calls whose trace line is their name and their integer
// arguments, listed once: the classic free functions (classic.h), the
// surface's methods (surface.h) and the trace lines all come from this list.
// The calls with a trace of another form (the polygons, the images, the
// text and the pixels) are written out beside them.
//
// CALL(name, (parameters), (arguments))
#pragma once

#define TALVENIK_DRAWING_CALLS(CALL)                                                      \
  /* the drawing state */                                                                 \
  CALL(setcolor, (int color), (color))                                                    \
  CALL(setbkcolor, (int color), (color))                                                  \
  CALL(setlinestyle, (int linestyle, unsigned upattern, int thickness),                   \
       (linestyle, upattern, thickness))                                                  \
  CALL(setfillstyle, (int pattern, int color), (pattern, color))                          \
  CALL(settextstyle, (int font, int direction, int charsize), (font, direction, charsize)) \
  CALL(setusercharsize, (int multx, int divx, int multy, int divy), (multx, divx, multy, divy)) \
  CALL(settextjustify, (int horiz, int vert), (horiz, vert))                              \
  CALL(setviewport, (int left, int top, int right, int bottom, int clip),                 \
       (left, top, right, bottom, clip))                                                  \
  CALL(cleardevice, (), ())                                                               \
  /* drawing */                                                                           \
  CALL(moveto, (int x, int y), (x, y))                                                    \
  CALL(linerel, (int dx, int dy), (dx, dy))                                               \
  CALL(line, (int x1, int y1, int x2, int y2), (x1, y1, x2, y2))                          \
  CALL(rectangle, (int left, int top, int right, int bottom), (left, top, right, bottom)) \
  CALL(circle, (int x, int y, int radius), (x, y, radius))                                \
  CALL(arc, (int x, int y, int stangle, int endangle, int radius), (x, y, stangle, endangle, radius)) \
  CALL(ellipse, (int x, int y, int stangle, int endangle, int xradius, int yradius),      \
       (x, y, stangle, endangle, xradius, yradius))                                       \
  CALL(pieslice, (int x, int y, int stangle, int endangle, int radius),                   \
       (x, y, stangle, endangle, radius))                                                 \
  CALL(fillellipse, (int x, int y, int xradius, int yradius), (x, y, xradius, yradius))   \
  CALL(floodfill, (int x, int y, int border), (x, y, border))

// A declaration of one call of the list.
#define TALVENIK_DECLARE_DRAWING_CALL(name, parameters, arguments) void name parameters;
