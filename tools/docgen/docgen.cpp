// Makes, at build time, the three files that name the program's options,
// from the same table as --help, so none of them can drift from it:
//   the manual page: the hand-written page with its @OPTIONS@ line replaced
//     by one entry per option (@VERSION@ by the version, @DATE@ by DATE);
//   the screen-saver configuration a daemon's settings dialogue reads;
//   the desktop entry, which starts the show in a window.
//   docgen PAGE.in OUT.6 OUT.xml OUT.desktop DATE
// It fails (status 1) when a setting names an option the table lacks.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "shell/options.h"

namespace talvenik {
namespace {

constexpr const char* kSummary =
    "An endless show of charts, number tables, fractals, radar sweeps and picture effects on a "
    "640x480, 16-colour screen";

const OptionRow* find_option(std::string_view name) {
  for (const OptionRow& row : option_table())
    if (name == row.name) return &row;
  return nullptr;
}

[[noreturn]] void fail(const std::string& why) {
  std::cerr << "docgen: " << why << "\n";
  std::exit(1);
}

// Text for a roff line: backslashes escaped, the dashes of option names
// (--no-delay, -root) as minus signs so they can be copied, a leading dot or
// quote made plain.
std::string roff(std::string_view text) {
  auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  bool in_option = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i], before = i > 0 ? text[i - 1] : ' ', after = i + 1 < text.size() ? text[i + 1] : ' ';
    if (c == '-') {
      in_option = in_option || (!alnum(before) && (after == '-' || std::isalpha(static_cast<unsigned char>(after))));
      out += in_option ? "\\-" : "-";
      continue;
    }
    if (!alnum(c)) in_option = false;
    if (c == '\\')
      out += "\\e";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string option_entries() {
  std::string out;
  for (const OptionRow& row : option_table()) {
    out += ".TP\n";
    const std::string name = std::string("\\-\\-") + roff(row.name);
    if (const char letter = short_name(row))
      out += std::string(".BR \\-") + letter + " \", \" " + name + "\n";
    else if (row.value)
      out += ".BI " + name + " \" " + roff(row.value) + "\"\n";
    else
      out += ".B " + name + "\n";
    out += roff(row.help) + "\n";
  }
  return out;
}

// Every @NAME@ in the line replaced by its value.
void fill(std::string& line, std::string_view name, std::string_view value) {
  for (auto at = line.find(name); at != std::string::npos; at = line.find(name, at + value.size()))
    line.replace(at, name.size(), value);
}

std::string manual_page(const std::string& page, std::string_view date) {
  std::istringstream in(page);
  std::string out;
  bool placed = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "@OPTIONS@") {
      out += option_entries();
      placed = true;
      continue;
    }
    fill(line, "@VERSION@", kVersion);
    fill(line, "@DATE@", date);
    out += line + "\n";
  }
  if (!placed) fail("the manual page has no @OPTIONS@ line");
  return out;
}

std::string xml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Screen-saver mode is started with --root: the daemon's window is the
// root the program draws on (XSCREENSAVER_WINDOW).
std::string saver_configuration() {
  if (!find_option("root")) fail("no --root option for the saver's command");
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<screensaver name=\"talvenik\" _label=\"Talvenik\">\n"
      "  <command arg=\"--root\"/>\n";
  for (const SaverSetting& s : saver_settings()) {
    const OptionRow* row = find_option(s.option);
    if (!row || row->kind != ValueKind::Integer) fail(std::string("saver setting '") + s.option + "' is no integer option");
    if (s.initial < row->min || s.initial > row->max) fail(std::string("saver setting '") + s.option + "' starts outside its range");
    out += std::string("  <number id=\"") + s.option + "\" type=\"slider\" arg=\"--" + s.option + " %\" _label=\"" +
           xml(s.label) + "\" _low-label=\"" + xml(s.low_label) + "\" _high-label=\"" + xml(s.high_label) + "\" low=\"" +
           std::to_string(row->min) + "\" high=\"" + std::to_string(row->max) + "\" default=\"" +
           std::to_string(s.initial) + "\"/>\n";
  }
  out += "  <_description>\n" + xml(kSummary) +
         ".\n\nTALVENIK, the VELTROSIC GRAPHING PROGRAM, makes the computer look as if it were doing something "
         "very intelligent.\n  </_description>\n</screensaver>\n";
  return out;
}

std::string desktop_entry() {
  const OptionRow* display = find_option("display");
  if (!display || std::string_view(display->choices).find("window") == std::string_view::npos)
    fail("no --display window for the desktop entry");
  return std::string(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Talvenik\n"
             "GenericName=Graphics show\n"
             "Comment=") +
         kSummary +
         "\n"
         "Exec=talvenik --display window\n"
         "Icon=talvenik\n"
         "Terminal=false\n"
         "Categories=Game;Simulation;\n"
         "Keywords=graphics;show;charts;fractals;\n";
}

void write(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) fail(std::string("cannot write ") + path);
}

}  // namespace
}  // namespace talvenik

int main(int argc, char** argv) {
  using namespace talvenik;
  if (argc != 6) fail("usage: docgen PAGE.in OUT.6 OUT.xml OUT.desktop DATE");
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream page;
  page << in.rdbuf();
  if (!in) fail(std::string("cannot read ") + argv[1]);
  write(argv[2], manual_page(page.str(), argv[5]));
  write(argv[3], saver_configuration());
  write(argv[4], desktop_entry());
  return 0;
}
