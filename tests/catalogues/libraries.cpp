/*
 * Gives the catalogue tests one uniform way to reset, fill and print each scene library, and to
 * fill and print the frame state. Each table row holds one library's operations as plain
 * functions, so the tests loop over rows without knowing the concrete types. The printed text
 * becomes the last line of each golden trace, so changing a field's name, order or number format
 * here changes the goldens.
 */
#include "catalogues/libraries.h"

#include <sstream>

#include "platform/runtime/trace.h"
#include "scenes_one/scene_one.h"
#include "scenes_two/scene_two.h"
#include "show/show.h"

namespace talvenik::testing {

namespace {

// "name=value" pairs and arrays, one blank between them.
class Fields {
 public:
  Fields() { out_.precision(9); }  // every float in full
  Fields& operator()(const char* name, double v) {
    out_ << sep() << name << '=' << v;
    return *this;
  }
  template <class T, std::size_t N>
  Fields& array(const char* name, const T (&values)[N]) {
    out_ << sep() << name << "=[";
    for (std::size_t n = 0; n < N; ++n) out_ << (n ? " " : "") << double(values[n]);
    out_ << ']';
    return *this;
  }
  Fields& text(const char* name, const char* s) {
    // Quoting turns a quote mark or newline into an escape such as \x0a, so the state stays on one
    // line.
    out_ << sep() << name << "=\"" << Trace::quote(s) << '"';
    return *this;
  }
  std::string str() const { return out_.str(); }

 private:
  // The first call clears the flag and yields an empty string, later ones a blank, so blanks fall
  // only between fields.
  const char* sep() { return first_ ? (first_ = false, "") : " "; }
  std::ostringstream out_;
  bool first_ = true;
};

std::string scratch_one() {
  const SceneOne& o = lib_one();
  return Fields()("j", o.j)("cx", o.cx)("cy", o.cy)("cw", o.cw)("cz", o.cz)("cv", o.cv)("k", o.k)("c", o.c)("z", o.z)(
             "x", o.x)("x1", o.x1)("x2", o.x2)("y", o.y)("y1", o.y1)("y2", o.y2)("sx", o.sx)("RAD", o.RAD)("DIST", o.DIST)
      .array("var", o.var)
      .text("string", o.string)
      .str();
}

// RAD, DIST and string are left as they were: the intact check in the table compares DIST with 32
// after a routine has run, so filling it would make that check fail.
void fill_one(Int v) {
  SceneOne& o = lib_one();
  for (Int* p : {&o.j, &o.cx, &o.cy, &o.cw, &o.cz, &o.cv, &o.k, &o.c, &o.z, &o.x, &o.x1, &o.x2, &o.y, &o.y1, &o.y2})
    *p = v;
  for (Int& e : o.var) e = v;
  o.sx = double(v);
}

std::string scratch_two() {
  const SceneTwo& t = lib_two();
  return Fields()("c1", t.c1)("c2", t.c2)("c3", t.c3)("c4", t.c4)("c5", t.c5)("c6", t.c6)("r2", t.r2)("j2", t.j2)(
             "k2", t.k2)("d2", t.d2)("f2", t.f2)("z2", t.z2)
      .array("var2", t.var2)
      .text("string2", t.string2)
      .str();
}

void fill_two(Int v) {
  SceneTwo& t = lib_two();
  for (Int* p : {&t.c1, &t.c2, &t.c3, &t.c4, &t.c5, &t.c6, &t.r2, &t.j2, &t.k2}) *p = v;
  for (Int& e : t.var2) e = v;
  t.d2 = t.f2 = t.z2 = double(v);
}

const LibraryUnderTest kLibraries[] = {
    {"scenes_one", scene_one_catalogue(), [] { lib_one() = SceneOne{}; }, fill_one, scratch_one,
     [] { return lib_one().DIST == 32; }},
    {"scenes_two", scene_two_catalogue(), [] { lib_two() = SceneTwo{}; }, fill_two, scratch_two, [] { return true; }},
};

}  // namespace

// The golden test cases keep references to these rows, so the table has to outlive the call.
std::span<const LibraryUnderTest> libraries_under_test() { return kLibraries; }

void reset_libraries() {
  for (const LibraryUnderTest& l : kLibraries) l.reset();
}

// The dot counter show::i is a global outside f, so the text depends on more than the frame passed
// in.
std::string describe(const FrameState& f) {
  return Fields()("x", f.x)("y", f.y)("x2", f.x2)("y2", f.y2)("x1", f.x1)("y1", f.y1)("c", f.c)("cc", f.cc)("ix", f.ix)(
             "r", f.r)("cv", f.cv)("cw", f.cw)("cx", f.cx)("cy", f.cy)("cz", f.cz)("j", f.j)("k", f.k)("sx", f.sx)(
             "dx", f.dx)("fy", f.fy)("z", f.z)("bx", f.bx)("i", show::i)
      .array("var", f.var)
      .text("string", f.string)
      .str();
}

// Also overwrites the global show::i, which outlasts f; the text in f.string is left alone.
void fill_frame(FrameState& f, Int v) {
  for (Int* p : {&f.x, &f.y, &f.x2, &f.y2, &f.x1, &f.y1, &f.c, &f.cc, &f.s, &f.p, &f.q, &f.r, &f.cv, &f.cw, &f.cx, &f.cy,
                 &f.cz, &f.j, &f.k})
    *p = v;
  for (Float* p : {&f.ix, &f.sx, &f.dx, &f.fy, &f.z, &f.bx}) *p = double(v);
  for (Int& e : f.var) e = v;
  show::i = double(v);
}

}  // namespace talvenik::testing
