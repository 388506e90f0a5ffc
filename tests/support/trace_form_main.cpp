// trace_form FILE...: checks the form of --trace files (docs/trace.md) for
// the scripted tests and by hand. Status 0: every line well formed; 1: the
// first faults of each bad file are listed; 2: a file cannot be read.
#include <fstream>
#include <iostream>
#include <sstream>

#include "support/trace_form.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: trace_form FILE...\n";
    return 2;
  }
  int status = 0;
  for (int n = 1; n < argc; ++n) {
    std::ifstream in(argv[n], std::ios::binary);
    if (!in) {
      std::cerr << "trace_form: cannot read " << argv[n] << "\n";
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    for (const std::string& fault : talvenik::testing::trace_form_faults(text.str())) {
      std::cout << argv[n] << ": " << fault << "\n";
      status = 1;
    }
  }
  return status;
}
