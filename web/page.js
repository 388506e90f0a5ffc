'use strict';
// The page around the show: it loads the program (talvenik.js and its
// .wasm), shows what the program prints, sizes the screen, and offers full
// screen. The program itself reads the address's parameters and draws on the
// canvas. body's data-state tells where it is: loading, running (the screen
// is open), ended (data-status: the exit status), unsupported; and
// window.talvenikTimes when the program started and ended (performance.now()).
(function () {
  const body = document.body;
  const stage = document.getElementById('stage');
  const screen = document.getElementById('screen');
  const messages = document.getElementById('messages');
  const fullscreen = document.getElementById('fullscreen');

  function say(line) {
    messages.textContent += line + '\n';
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('This page plays the talvenik show, and it needs a browser with WebAssembly to do so.');
    body.dataset.state = 'unsupported';
    return;
  }

  // The picture in whole steps of device pixels while the stage holds it at
  // least once, else scaled down to fit; always its own shape.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const width = stage.clientWidth * ratio;
    const height = stage.clientHeight * ratio;
    let scale = Math.min(width / 640, height / 480);
    if (scale >= 1) scale = Math.floor(scale);
    screen.style.width = (640 * scale) / ratio + 'px';
    screen.style.height = (480 * scale) / ratio + 'px';
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  }

  fullscreen.addEventListener('click', () => {
    fullscreen.blur();  // RETURN and space belong to the show, not to the button
    toggleFullscreen();
  });
  window.addEventListener('keydown', e => {
    if (e.key === 'Enter' && e.altKey) {
      e.preventDefault();
      toggleFullscreen();
    }
  });
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  const times = (window.talvenikTimes = {});
  window.Module = {
    print: say,
    printErr: say,
    // The page has no console to read a key from: standard input is empty
    // (the runtime's own would ask with the browser's prompt dialog, which
    // freezes the page).
    stdin: () => null,
    onRuntimeInitialized() {
      times.started = performance.now();
    },
    onAbort() {  // the runtime says why on printErr
      body.dataset.status = 'aborted';
      body.dataset.state = 'ended';
    },
    talvenikOpened() {
      screen.hidden = false;
      fullscreen.hidden = !document.fullscreenEnabled;
      fit();
      body.dataset.state = 'running';
    },
    talvenikEnded(status) {
      times.ended = performance.now();
      body.dataset.status = String(status);
      body.dataset.state = 'ended';
    },
    talvenikPicture(name) {
      const link = document.getElementById('picture-link');
      const picture = document.getElementById('picture');
      link.download = name.replace(/^.*\//, '') || 'talvenik.png';
      link.textContent = 'Save the picture as ' + link.download;
      picture.toBlob(blob => {
        link.href = URL.createObjectURL(blob);
      });
      document.getElementById('picture-box').hidden = false;
    },
  };

  const program = document.createElement('script');
  program.src = 'talvenik.js';
  program.onerror = () => {
    say('The show could not be loaded (talvenik.js is missing beside this page).');
    body.dataset.state = 'ended';
  };
  body.appendChild(program);
})();
