// The program in a web page. The page's address parameters are the command
// line's options, read by the same parser: ?seed=1&run is --seed=1 --run,
// and a name may leave out its hyphens (?nodelay is --no-delay). Whatever
// the program prints shows on the page, and the page hears its exit status.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "shell/options.h"
#include "shell/program.h"

namespace {

EM_JS(int, page_query_size, (), { return lengthBytesUTF8(location.search) + 1; });
EM_JS(void, page_query, (char* out, int size), { stringToUTF8(location.search, out, size); });
EM_JS(void, page_ended, (int status), {
  if (Module.talvenikEnded) Module.talvenikEnded(status);
});

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX and '+' as a form encodes them; a broken escape stays as written, so
// the parser's message quotes it.
std::string decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string without_hyphens(std::string_view name) {
  std::string out(name);
  std::erase(out, '-');
  return out;
}

// The option's own name for a name written with or without its hyphens;
// an unknown name stays as it is, for the parser to report.
std::string option_name(const std::string& name) {
  for (const talvenik::OptionRow& row : talvenik::option_table())
    if (name == row.name) return name;
  for (const talvenik::OptionRow& row : talvenik::option_table())
    if (name == without_hyphens(row.name)) return row.name;
  return name;
}

// "?a=1&b" as {"--a=1", "--b"}: a parameter with '=' gives its value (empty
// too), one without is a flag.
std::vector<std::string> address_arguments(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<std::string> args;
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    if (!part.empty()) {
      const auto eq = part.find('=');
      std::string arg = "--" + option_name(decoded(part.substr(0, eq)));
      if (eq != std::string_view::npos) arg += "=" + decoded(part.substr(eq + 1));
      args.push_back(std::move(arg));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return args;
}

}  // namespace

int main() {
  std::string query(static_cast<std::size_t>(page_query_size()), '\0');
  page_query(query.data(), static_cast<int>(query.size()));
  query.resize(query.find('\0'));
  std::vector<std::string> args = address_arguments(query);
  args.insert(args.begin(), "talvenik");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const int status = talvenik::program_main(static_cast<int>(argv.size()), argv.data());
  page_ended(status);
  return status;
}
