// A machine for tests: headless, virtual clock, trace kept in memory, made
// current for the test's lifetime.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/machine.h"

namespace talvenik::testing {

class TestMachine {
 public:
  explicit TestMachine(MachineConfig config = {});
  Machine& operator*() { return machine_; }
  Machine* operator->() { return &machine_; }

  // The trace so far as lines; take_lines() also clears it.
  std::vector<std::string> lines() const;
  std::vector<std::string> take_lines();
  // The trace so far as written, newlines and all; also clears it.
  std::string take_text();
  // Queues keys as if typed before the call.
  void type(std::initializer_list<Key> keys);

 private:
  Machine machine_;
  MachineScope scope_;
};

}  // namespace talvenik::testing
