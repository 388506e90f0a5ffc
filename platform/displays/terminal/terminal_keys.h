// Turns the bytes a terminal sends into keys of the classic form: arrows and
// the other cursor and function keys from their escape sequences, RETURN 13,
// the Backspace key's DEL as 8, printable bytes as themselves. Sequences it
// does not know (and the terminal's replies to our queries) are consumed and
// dropped, never misread as keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/keyboard.h"

namespace talvenik {

class TerminalKeyDecoder {
 public:
  // Decodes what it can; an unfinished escape sequence waits for more bytes.
  void feed(std::string_view bytes, std::vector<Key>& out);
  // True while the bytes so far end in an unfinished escape sequence.
  bool pending() const { return !partial_.empty(); }
  // Nothing more came for a while: a lone ESC is the Escape key; any other
  // unfinished sequence is dropped.
  void timeout(std::vector<Key>& out);

 private:
  std::string partial_;
};

// What a terminal answered to the start-up queries.
struct TerminalReplies {
  bool answered = false;  // the device attributes came back
  bool sixel = false;     // ... with the parameter 4
  bool kitty = false;     // the kitty graphics query was acknowledged
};
TerminalReplies parse_terminal_replies(std::string_view bytes);

}  // namespace talvenik
