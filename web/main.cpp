// The program in a web page. The page's address parameters are the command
// line's options, read by the same parser: ?seed=1&run is --seed=1 --run
// (a parameter with no value, or an empty one, is a flag), and a name may
// leave out its hyphens (?nodelay is --no-delay). Whatever
// the program prints shows on the page, and the page hears its exit status.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "shell/options.h"
#include "shell/program.h"

namespace {

// The address's parameters as the page decodes them (URLSearchParams):
// name, value, name, value, ... each ended by a NUL.
EM_JS(int, page_parameters_size, (), {
  let size = 1;
  new URLSearchParams(location.search).forEach(function(value, name) {
    size += lengthBytesUTF8(name) + lengthBytesUTF8(value) + 2;
  });
  return size;
});
EM_JS(void, page_parameters, (char* out, int size), {
  const nul = String.fromCharCode(0);
  let text = "";
  new URLSearchParams(location.search).forEach(function(value, name) { text += name + nul + value + nul; });
  stringToUTF8(text, out, size);
});
EM_JS(void, page_ended, (int status), {
  if (Module.talvenikEnded) Module.talvenikEnded(status);
});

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

// The parameters as options: {"a", "1", "b", ""} is {"--a=1", "--b"}.
std::vector<std::string> address_arguments(std::string_view parameters) {
  std::vector<std::string> args;
  while (!parameters.empty()) {
    const auto name_end = parameters.find('\0');
    const auto value_end = parameters.find('\0', name_end + 1);
    const std::string_view value = parameters.substr(name_end + 1, value_end - name_end - 1);
    std::string arg = "--" + option_name(std::string(parameters.substr(0, name_end)));
    if (!value.empty()) arg += "=" + std::string(value);
    args.push_back(std::move(arg));
    parameters.remove_prefix(value_end + 1);
  }
  return args;
}

}  // namespace

int main() {
  std::string parameters(static_cast<std::size_t>(page_parameters_size()), '\0');
  page_parameters(parameters.data(), static_cast<int>(parameters.size()));
  parameters.pop_back();  // the text's own end
  std::vector<std::string> args = address_arguments(parameters);
  args.insert(args.begin(), "talvenik");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const int status = talvenik::program_main(static_cast<int>(argv.size()), argv.data());
  page_ended(status);
  return status;
}
