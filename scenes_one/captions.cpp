// The caption boxes (one of ten captions in a filled box with a shadow) and
// the computer diagnostic panel.
#include "platform/runtime/classic_steps.h"
#include "scenes_one/scene_one.h"

namespace talvenik {

namespace {

// A box with a dark grey shadow: the shadow inside a light grey ring, then
// the box inside its rim; the large triplex style is set between the two.
struct Panel {
  int shadow[4], shadow_seed[2];
  int rim, box[4], fill, box_seed[2];
};

void draw_panel(const Panel& p) {
  framed_fill(7, p.shadow[0], p.shadow[1], p.shadow[2], p.shadow[3], 8, p.shadow_seed[0], p.shadow_seed[1]);
  frame(p.rim, p.box[0], p.box[1], p.box[2], p.box[3]);
  settextstyle(1, 0, 3);
  fill_inside(p.fill, p.box_seed[0], p.box_seed[1], p.rim);
}

struct CaptionBox {
  Panel panel;      // with the yellow rim (14)
  int text_colour;  // 14 writes in the rim colour; another is set just before the text
  int text[2];
};

void draw_caption(const CaptionBox& b, const char* caption) {
  draw_panel(b.panel);
  if (b.text_colour != 14) setcolor(b.text_colour);
  moveto(b.text[0], b.text[1]);
  outtext(caption);
}

// The box of the red and brown captions, at the random offset (cx, cy).
CaptionBox wandering_box(int cx, int cy, int fill) {
  return {{{cx + 20, cy + 50, cx + 380, cy + 90}, {cx + 22, cy + 52},
           14, {cx + 12, cy + 45, cx + 375, cy + 85}, fill, {cx + 14, cy + 47}},
          14, {cx + 20, cy + 50}};
}

constexpr const char* red_captions[10] = {
    "Normalizing Input Parameters", "Calculating Hyberbolic XY",    "Poisson's Complex IO-Roots",
    "Integrating Fractal 3D Base",  "Chi Squared Dimensional ",     "Determining Bessel Roots",
    "Orthogonal Trajectory Curve",  "Fourier Transform Analysis",   "Surface Integral Orientation",
    "Conjugate Harmonic Function"};

constexpr const char* brown_captions[10] = {
    "Tranpose of Matrix = 1",      "Line Integral in XY Plane",  "Complex Integral Plane",
    "Caucy's Integral Formula",    "Simple Covergence Principle", "Sigma Inverse Power Series",
    "Orthogonal Trajectory Curve", "Special Linear Transforms",  "Boundry Conditions = Zero",
    "Gradient Directional Scalar"};

constexpr const char* magenta_captions[10] = {
    "Extended Power Series Model",   "Fourier Coefficents Integrated", "Double Surface Integral u(t)",
    "Unit Normal Vector on Surface", "Parametric Representation z(t)", "Scalar Velocity at Terminal X",
    "Least Squares Normal Equations", "99% Central Limit Theroem",     "Asymptotically Normal Y Set",
    "Skew-Symmetric Transposition"};

// Formulas, in code page 437.
constexpr const char* blue_captions[10] = {
    "Database Symmatry Obtained",
    "\xFB 2 \xF2 Tan(\xEA)*Cos(y/2)*e(log(\xE8)",
    "\x7F dP/dX = R*e(x\xFD)/\xA5 * \xA6 * \x9E\xF8",
    " |\x9F(x)| = \xFB e^(cos(dx/dt)/\x9E * \xA2)",
    "Y = \xE4(X-\xED)*(w-ct)/\xE3*\xE1",
    "2\xFC-1/3y+3 \xF0 sin(z+3/2) * \xA3",
    "\xE4 B(0) \xF7 2/cn*\xE3 \xF1 * \xAB + 1",
    "\x9Fu(x,t)) \xF3 f*(x+\xE5t)*nc/\xE0 + \xEE",
    " |B| = \xE3 * (b1\xFD + b2\xFD +b3\xFD * \xE2\xFD)",
    // Split so that the hex escape \xE3 ends before "dFD"; the parentheses say so.
    ("\xE4(Q) \xF0 x\xEF {r*\xED/2*\xE3" "dFD * e}")};

}  // namespace

void SceneOne::red_message() {
  cx = random(200);
  cy = random(200);
  setcolor(15);
  k = random(10);
  draw_caption(wandering_box(cx, cy, 4), red_captions[k]);
}

void SceneOne::blue_message() {
  setcolor(14);
  k = random(10);
  draw_caption({{{215, 62, 595, 100}, {225, 77}, 14, {210, 57, 590, 95}, 1, {245, 65}}, 14, {220, 60}},
               blue_captions[k]);
}

void SceneOne::brown_message() {
  cx = random(200);
  cy = random(200);
  setcolor(15);
  k = random(10);
  draw_caption(wandering_box(cx, cy, 6), brown_captions[k]);
}

void SceneOne::magenta_message() {
  setcolor(14);
  k = random(10);
  draw_caption({{{180, 62, 590, 100}, {190, 77}, 14, {175, 57, 585, 95}, 5, {210, 65}}, 15, {185, 60}},
               magenta_captions[k]);
}

void SceneOne::diagnostic_message() {
  draw_panel({{95, 87, 505, 267}, {190, 97}, 5, {85, 77, 495, 257}, 11, {190, 90}});

  // A black title over a dark grey shadow.
  setcolor(8);
  moveto(102, 82);
  outtext("ROUTINE COMPUTER DIAGNOSTIC:");
  setcolor(0);
  moveto(100, 80);
  outtext("ROUTINE COMPUTER DIAGNOSTIC:");

  setcolor(6);
  moveto(120, 125);
  outtext("Program Efficiency:");
  moveto(120, 150);
  outtext("Avaliable Resouces:");
  moveto(120, 175);
  outtext("External Interface:");
  moveto(120, 200);
  outtext("Virus Inspection:");

  // The checks fill in one by one: 80..99 percent, then PASSED.
  setcolor(4);
  struct Check {
    unsigned pause;
    int y;
  };
  for (const Check check : {Check{400, 125}, Check{300, 150}, Check{300, 175}}) {
    delay(check.pause);
    moveto(355, check.y);
    cx = random(20);
    cy = cx + 80;
    itoa(cy, string, 10); outtext(string);
    outtext("%");
  }
  delay(300);
  moveto(355, 200);
  outtext("PASSED");
}

}  // namespace talvenik
