#!/usr/bin/env python3
"""The program on a pseudo-terminal that misbehaves: it hangs up, stops
reading, floods the keyboard, reports absurd sizes. Each case checks the
status, how long the end took, the peak memory and what reached the screen.

  terminal_pty_e2e.py PROGRAM OUT_DIR
"""
import fcntl
import os
import random
import select
import signal
import struct
import subprocess
import sys
import termios
import threading
import time

PROGRAM, OUT = sys.argv[1], sys.argv[2]
os.makedirs(OUT, exist_ok=True)
failures = []


def fail(what):
    print('FAIL:', what)
    failures.append(what)


class Run:
    """The program on a fresh pty of cols x rows cells (and the pixel size
    the pty reports); a thread reads the screen unless paused."""

    def __init__(self, args, cols=80, rows=24, xpixel=0, ypixel=0):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack('HHHH', rows, cols, xpixel, ypixel))
        env = {k: v for k, v in os.environ.items() if k not in ('TMUX', 'DISPLAY', 'WAYLAND_DISPLAY')}
        env['TERM'] = 'xterm-256color'
        self.proc = subprocess.Popen([PROGRAM, '--display', 'terminal'] + args, stdin=slave, stdout=slave,
                                     stderr=slave, env=env, start_new_session=True,
                                     preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)
        self.received = []  # (time, bytes) of each read
        self.reading = threading.Event()
        self.reading.set()
        self.closed = False
        self.status = None
        self.rusage = None
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while not self.closed:
            if not self.reading.wait(0.05):
                continue
            try:
                r, _, _ = select.select([self.master], [], [], 0.05)
                if r:
                    self.received.append((time.monotonic(), len(os.read(self.master, 65536))))
            except OSError:
                return

    def bytes_between(self, t0, t1):
        return sum(n for t, n in self.received if t0 <= t < t1)

    def wait_for_output(self, timeout=10):
        end = time.monotonic() + timeout
        while time.monotonic() < end and sum(n for _, n in self.received) < 1000:
            time.sleep(0.05)

    def write(self, data):
        os.write(self.master, data)

    def hang_up(self):
        self.closed = True
        os.close(self.master)

    def wait(self, timeout):
        """The exit status (negative: the signal) and the seconds it took."""
        start, end = time.monotonic(), time.monotonic() + timeout
        while time.monotonic() < end:
            pid, status, rusage = os.wait4(self.proc.pid, os.WNOHANG)
            if pid:
                self.rusage = rusage
                self.status = os.waitstatus_to_exitcode(status)
                return self.status, time.monotonic() - start
            time.sleep(0.01)
        self.proc.kill()
        self.wait(5)
        return None, timeout

    def max_rss_mb(self):
        return self.rusage.ru_maxrss / 1024 if self.rusage else 0

    def finish(self):
        if not self.closed:
            self.hang_up()

    def check_end(self, what, status, want, max_mb):
        """Fails unless the run ended with status want, its peak memory at most max_mb."""
        self.finish()
        if status != want:
            fail(f'{what}: status {status}, want {want}')
        if self.max_rss_mb() > max_mb:
            fail(f'{what}: {self.max_rss_mb():.0f} MB resident at the peak')


# 1. A hang-up (the pty's master closed under the show) ends it as SIGHUP
#    does, with its outputs finished.
shot = os.path.join(OUT, 'hangup.png')
if os.path.exists(shot):
    os.remove(shot)
run = Run(['--run', '--seed', '3', '--screenshot', shot])
run.wait_for_output()
time.sleep(0.5)
run.hang_up()
status, took = run.wait(5)
if status != 129:
    fail(f'hang-up: status {status}, want 129')
if not os.path.exists(shot):
    fail('hang-up: no screenshot')

# 2. A terminal that stops reading: each ending signal still ends the
#    program within about a second, by its status.
for sig, want in ((signal.SIGTERM, 143), (signal.SIGINT, 130), (signal.SIGHUP, 129)):
    run = Run(['--run', '--seed', '3', '--pixels', 'symbols'], cols=200, rows=60)
    run.wait_for_output()
    run.reading.clear()
    time.sleep(2)  # long enough for the pty's buffer to fill with frames
    run.proc.send_signal(sig)
    status, took = run.wait(5)
    run.finish()
    name = signal.Signals(sig).name
    if status != want:
        fail(f'{name} with the terminal not reading: status {status}, want {want}')
    elif took > 1.5:
        fail(f'{name} with the terminal not reading: ended after {took:.2f} s')

# 3. A flood of arrow keys in the menu: memory stays bounded and the
#    picture goes on being sent (the bar moves) all through it. The arrows
#    come in a random order: strict down-up pairs would leave the bar where
#    it was at each present, and an unchanged picture sends nothing.
run = Run([])
run.wait_for_output()
time.sleep(1.5)  # past the title
stop = threading.Event()
arrows = random.Random(7)
chunks = [b''.join(arrows.choice((b'\x1b[A', b'\x1b[B')) for _ in range(4096)) for _ in range(8)]


def flood():
    sent = 0
    while not stop.is_set():
        try:
            run.write(chunks[sent % len(chunks)])
        except OSError:
            return
        sent += 1


flooder = threading.Thread(target=flood, daemon=True)
t0 = time.monotonic()
flooder.start()
time.sleep(4)
stop.set()
flooder.join()
quiet = [s for s in range(1, 4) if run.bytes_between(t0 + s, t0 + s + 1) == 0]
if quiet:
    fail(f'key flood: nothing sent in second(s) {quiet} of the flood')
run.proc.send_signal(signal.SIGTERM)
status, _ = run.wait(5)
run.check_end('key flood, SIGTERM', status, 143, 200)

# 4. Sizes from outside: absurd cell pixels, and panes far beyond any
#    screen in each image mode. Each ends normally, in bounded memory.
for pixels, cols, rows, xpixel, ypixel in (
        ('sixel', 80, 24, 65535, 65535),
        ('kitty', 80, 24, 65535, 65535),
        ('sixel', 700, 200, 7000, 4000),
        ('kitty', 1000, 400, 10000, 8000),
        ('symbols', 1000, 400, 0, 0)):
    what = f'{pixels} in {cols} x {rows} cells of {xpixel} x {ypixel} pixels'
    run = Run(['--run', '--seed', '3', '--pixels', pixels, '--exit-after', '2'], cols, rows, xpixel, ypixel)
    status, _ = run.wait(30)
    run.check_end(what, status, 0, 300)

if failures:
    sys.exit(1)
print('terminal on a pty: all passed')
