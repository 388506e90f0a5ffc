// The classic calls the scenes draw with: graphics, keyboard, clock, number
// text and the machine word, under their classic names and signatures. Each
// acts on the current machine (see machine.h) and is traced there when a
// trace is open. Scenes include this header and nothing else of the platform.
#pragma once

#include <cstdint>

#include "platform/raster/drawing_calls.h"

namespace talvenik {

enum COLORS : int {
  BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
  DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};

// Line styles, fill patterns, fonts, directions and justifications.
enum line_styles : int { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum line_widths : int { NORM_WIDTH = 1, THICK_WIDTH = 3 };
enum fill_patterns : int {
  EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL,
  LTBKSLASH_FILL, HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL, CLOSE_DOT_FILL
};
enum font_names : int { DEFAULT_FONT, TRIPLEX_FONT };
enum text_directions : int { HORIZ_DIR, VERT_DIR };
enum text_just : int { LEFT_TEXT, CENTER_TEXT, RIGHT_TEXT, BOTTOM_TEXT = 0, TOP_TEXT = 2 };
enum putimage_ops : int { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };
enum graphics_errors : int {
  grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
  grInvalidDriver = -4, grNoLoadMem = -5, grInvalidMode = -10, grError = -11
};
inline constexpr int DETECT = 0;

// The getimage buffer the scenes declare: room for a 39 x 39 block.
inline constexpr int kImageBufferBytes = 2000;

// --- opening and closing -------------------------------------------------
extern const int vga_driver;   // the built-in driver and font, "registered"
extern const int triplex_font; // at start-up, before initgraph
int registerdriver(const int& driver);
int registerfont(const int& font);
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult();
const char* grapherrormsg(int errorcode);
void closegraph();

// --- drawing: the calls of drawing_calls.h, then the rest ------------------
TALVENIK_DRAWING_CALLS(TALVENIK_DECLARE_DRAWING_CALL)
void fillpoly(int numpoints, const int* polypoints);
void drawpoly(int numpoints, const int* polypoints);
// putpixel and getpixel: classic_pixels.h, inline.
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);
void outtext(const char* textstring);
int textwidth(const char* textstring);
int textheight(const char* textstring);

// --- keyboard, clock and machine ------------------------------------------
int kbhit();
int getch();
void delay(unsigned milliseconds);

// rand and random: classic_random.h, inline.
void srand(unsigned seed);
void randomize();

// Number text in bases 2..36 into a caller's buffer (itoa: 16-bit value,
// ltoa: 32-bit, ultoa: unsigned 32-bit; a leading "-" only in base 10).
// An unknown base writes the empty text.
char* itoa(int value, char* string, int radix);
char* ltoa(long value, char* string, int radix);
char* ultoa(unsigned long value, char* string, int radix);

double sin(double x);
double cos(double x);
long double sinl(long double x);
long double cosl(long double x);

struct time {
  unsigned char ti_min;
  unsigned char ti_hour;
  unsigned char ti_hund;
  unsigned char ti_sec;
};
struct dosdate_t {
  unsigned char day;
  unsigned char month;
  unsigned int year;
  unsigned char dayofweek;
};
void gettime(struct time* timep);
void _dos_getdate(struct dosdate_t* datep);
int biosequip();
[[noreturn]] void exit(int status);

}  // namespace talvenik

#include "platform/runtime/classic_pixels.h"  // IWYU pragma: export
#include "platform/runtime/classic_random.h"  // IWYU pragma: export
