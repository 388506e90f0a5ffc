#include "platform/displays/web/page_io.h"

#include <emscripten.h>

namespace talvenik::web {

namespace {

// The page's side: the keys not yet taken, and the pending pause's wake-up.
// A turn with nothing to wait for is a message to the page itself, which
// comes back at once (a zero timer would be held back by the browser).
EM_JS(void, io_init, (), {
  if (Module.talvenikIo) return;
  const io = Module.talvenikIo = {keys: [], wake: null, listener: null};
  const channel = new MessageChannel();
  const turns = [];
  channel.port1.onmessage = () => turns.shift()();
  io.turn = () => new Promise(resolve => { turns.push(resolve); channel.port2.postMessage(0); });
});

// Module.talvenikPausing, when a test sets it, hears each pause first, with
// the program's calls on the stack.
EM_ASYNC_JS(void, io_pause, (int ms, int wake_on_key), {
  const io = Module.talvenikIo;
  if (Module.talvenikPausing) Module.talvenikPausing();
  if (ms <= 0) return io.turn();
  if (wake_on_key && io.keys.length) return;
  await new Promise(resolve => {
    const done = () => { clearTimeout(timer); io.wake = null; resolve(); };
    const timer = setTimeout(done, ms);
    if (wake_on_key) io.wake = done;
  });
});

// The keys in the classic form, as KeyboardEvent.key names them: a
// character, or 256 + the scan code of an extended key. Keys with Ctrl, Alt
// or Meta, and the function keys, stay the browser's (and the page's:
// Alt+Enter is its full-screen toggle).
EM_JS(void, io_listen, (), {
  const io = Module.talvenikIo;
  if (io.listener) return;
  const named = {Enter: 13, Escape: 27, Backspace: 8, Tab: 9, ArrowUp: 256 + 72, ArrowDown: 256 + 80,
                 ArrowLeft: 256 + 75, ArrowRight: 256 + 77, Home: 256 + 71, End: 256 + 79, PageUp: 256 + 73,
                 PageDown: 256 + 81, Insert: 256 + 82, Delete: 256 + 83};
  io.listener = e => {
    if (e.ctrlKey || e.altKey || e.metaKey || e.isComposing) return;
    let code = named[e.key];
    if (code === undefined && e.key.length === 1 && e.key >= ' ' && e.key <= '~') code = e.key.charCodeAt(0);
    if (code === undefined) return;
    e.preventDefault();
    io.keys.push(code);
    if (io.wake) io.wake();
  };
  window.addEventListener('keydown', io.listener);
});

EM_JS(void, io_forget, (), {
  const io = Module.talvenikIo;
  if (io.listener) window.removeEventListener('keydown', io.listener);
  io.listener = null;
  io.keys.length = 0;
});

// The page's own turn, when a test sets Module.talvenikTurnMs (0: a turn at
// every wait), else the display's.
EM_JS(int, io_turn_ms, (int display_ms), {
  return typeof Module.talvenikTurnMs === 'number' ? Module.talvenikTurnMs : display_ms;
});

EM_JS(int, io_next_key, (), {
  const keys = Module.talvenikIo.keys;
  return keys.length ? keys.shift() : -1;
});

}  // namespace

PageWaits::PageWaits(int turn_ms) {
  io_init();
  turn_ms_ = io_turn_ms(turn_ms);
}

void PageWaits::wait(int ms, bool wake_on_key) {
  if (ms <= 0 && !turn_due()) return;
  io_pause(ms, wake_on_key ? 1 : 0);
  last_turn_ms_ = emscripten_get_now();
}

// The show waits some hundreds of times a frame (twice for each delay), and
// each look at the clock is a call out of the program (the page's clock,
// performance.now(), is one; the library's steady clock several): a wait
// with nothing to wait for looks only every kWaitsPerLook (64) waits, so a
// turn comes at most that many waits late (looking every 16th, the looks
// were 1.2% of the headless page's show; 0.7% at 64).
bool PageWaits::turn_due() {
  if (turn_ms_ <= 0 || !last_turn_ms_) return true;
  if (++unlooked_ < kWaitsPerLook) return false;
  unlooked_ = 0;
  return emscripten_get_now() - *last_turn_ms_ >= turn_ms_;
}

void listen_keys() {
  io_init();
  io_listen();
}

void forget_keys() {
  io_init();
  io_forget();
}

void take_keys(KeyQueue& keys) {
  for (int code; (code = io_next_key()) >= 0;) keys.push(Key{code & 0xFF, code >= 256});
}

}  // namespace talvenik::web
