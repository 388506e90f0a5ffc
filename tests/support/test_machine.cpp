/*
 * Records a machine's trace in memory; taking it copies the text first, since reopening the trace
 * starts it afresh.
 */
#include "support/test_machine.h"

#include <sstream>

namespace talvenik::testing {

// machine_ is declared before scope_, so it exists when the scope takes it and is destroyed after
// it.
TestMachine::TestMachine(MachineConfig config) : machine_(std::move(config)), scope_(machine_) {
  machine_.trace.open_in_memory();
}

std::vector<std::string> TestMachine::lines() const {
  std::vector<std::string> out;
  std::istringstream in(machine_.trace.text());
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::vector<std::string> TestMachine::take_lines() {
  auto out = lines();
  machine_.trace.open_in_memory();
  return out;
}

std::string TestMachine::take_text() {
  std::string out = machine_.trace.text();
  machine_.trace.open_in_memory();
  return out;
}

void TestMachine::type(std::initializer_list<Key> keys) {
  for (Key k : keys) machine_.keys.push(k);
}

}  // namespace talvenik::testing
