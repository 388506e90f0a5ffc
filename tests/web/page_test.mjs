// The web page in a real browser: the same program as the native build, so
// with the same seed on the virtual clock its canvas shows, pixel for pixel,
// the pictures that the native headless build writes for the same run; the
// page's keys walk the menu and end the show; bad parameters get the command
// line's one-line message; what the page cannot serve ends with the
// program's lines in the page, never a dialog; and the page logs no error.
//   node --test page_test.mjs     (TALVENIK_WEB: the page's directory,
//   TALVENIK_NATIVE: the native program, TALVENIK_WEB_ARTIFACTS: where the
//   page's screenshots go)
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, runNative, sourceDir, waitForState, watchErrors } from './browser.mjs';
import { serve } from './serve.mjs';

const webDir = process.env.TALVENIK_WEB || path.join(sourceDir, 'build-web');
const artifacts = process.env.TALVENIK_WEB_ARTIFACTS || path.join(sourceDir, 'build/web-test');
const expectedDir = mkdtempSync(path.join(tmpdir(), 'talvenik-expected-'));
let server, browser;
let pictures = 0;

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  server = await serve({ '/': webDir, '/expected/': expectedDir });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(expectedDir, { recursive: true, force: true });
});

// The picture the native headless build leaves for these options (its
// --screenshot), served to the page as /expected/N.png.
async function nativePicture(args) {
  const name = `${++pictures}.png`;
  const run = await runNative(['--display', 'headless', '--no-delay', ...args, '--screenshot', path.join(expectedDir, name)]);
  assert.ok([0, 3].includes(run.status), `native ${args.join(' ')}: status ${run.status}: ${run.stderr}`);
  return `/expected/${name}`;
}

// How many pixels of the page's canvas differ from the PNG at url.
function differingPixels(page, canvas, url) {
  return page.evaluate(
    async (canvas, url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const scratch = document.createElement('canvas');
      scratch.width = image.width;
      scratch.height = image.height;
      const context = scratch.getContext('2d', { willReadFrequently: true });
      context.drawImage(image, 0, 0);
      const want = context.getImageData(0, 0, 640, 480).data;
      const got = document.getElementById(canvas).getContext('2d').getImageData(0, 0, 640, 480).data;
      let differing = 0;
      for (let i = 0; i < want.length; i += 4)
        if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) ++differing;
      return differing;
    },
    canvas,
    url,
  );
}

// The canvas comes to show the native picture (the page presents at its own
// pace, so it is given time); fails with the count of pixels still off.
async function expectPicture(page, canvas, args, what) {
  const url = await nativePicture(args);
  const deadline = Date.now() + 30_000;
  let differing;
  while ((differing = await differingPixels(page, canvas, url)) !== 0 && Date.now() < deadline)
    await new Promise(r => setTimeout(r, 100));
  assert.equal(differing, 0, `${what}: ${differing} pixels differ from the native build's`);
}

async function openPage(query) {
  const page = await browser.browser.newPage();
  const errors = watchErrors(page);
  await page.goto(server.url + query);
  return { page, errors };
}

async function closePage({ page, errors }) {
  await page.close();
  assert.deepEqual(errors, [], 'the page logged errors');
}

async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

describe('the show in the page matches the native build', () => {
  test('the menu walked by keys, the speed page, then frame 1', async () => {
    const tab = await openPage('?seed=1&nodelay&frames=1&screenshot=frame1.png');
    const { page } = tab;
    await waitForState(page, ['running']);
    await expectPicture(page, 'screen', ['--seed', '1'], 'the title with the menu');
    await page.screenshot({ path: path.join(artifacts, 'menu.png') });
    await press(page, 'ArrowUp', 'Enter');
    await expectPicture(page, 'screen', ['--seed', '1', '--keys', 'up,return'], 'the speed page');
    await press(page, 'ArrowUp', 'ArrowUp');
    await expectPicture(page, 'screen', ['--seed', '1', '--keys', 'up,return,up,up'], 'the speed page at 9');
    await press(page, 'Enter', 'ArrowDown');
    await expectPicture(page, 'screen', ['--seed', '1', '--keys', 'up,return,up,up,return,down'], 'the menu, bar on Exit');
    await press(page, 'ArrowUp', 'Enter');
    const end = await waitForState(page, ['ended']);
    assert.equal(end.status, '0');
    await expectPicture(page, 'picture',
      ['--seed', '1', '--keys', 'up,return,up,up,return,down,up,return', '--frames', '1'], 'frame 1 at speed 9');
    await closePage(tab);
  });

  test('the Run screen after the menu', async () => {
    const tab = await openPage('?seed=2&no-delay&frames=0&screenshot=run.png');
    await waitForState(tab.page, ['running']);
    await press(tab.page, 'Enter');
    await waitForState(tab.page, ['ended']);
    await expectPicture(tab.page, 'picture', ['--seed', '2', '--keys', 'return', '--frames', '0'], 'the Run screen');
    await closePage(tab);
  });

  test('?run and pinned stages: frame 2 of a run that skips the menu', async () => {
    const tab = await openPage('?seed=7&nodelay&run&stagea=3,4&stage-b=5,6&stagec=7,8&frames=2&screenshot=f2.png');
    await waitForState(tab.page, ['ended']);
    await expectPicture(tab.page, 'picture',
      ['--seed', '7', '--run', '--stage-a', '3,4', '--stage-b', '5,6', '--stage-c', '7,8', '--frames', '2'], 'frame 2');
    await closePage(tab);
  });

  test('?scene: one stage entry, and the page keeps its last picture', async () => {
    const tab = await openPage('?seed=1&nodelay&scene=A12');
    const end = await waitForState(tab.page, ['ended']);
    assert.equal(end.status, '0');
    await expectPicture(tab.page, 'screen', ['--seed', '1', '--scene', 'A12'], 'stage A entry 12');
    await closePage(tab);
  });

  // The page's sinl and cosl are double ones (its long double is a software
  // type): the rays they aim must land on native's pixels.
  for (const [scene, seed] of [['A65', 1], ['A65', 4], ['radar_sweep', 2], ['radar_sweep', 5]]) {
    test(`?scene=${scene}, seed ${seed}: the long-double sines aim as native's do`, async () => {
      const tab = await openPage(`?seed=${seed}&nodelay&scene=${scene}`);
      const end = await waitForState(tab.page, ['ended']);
      assert.equal(end.status, '0');
      await expectPicture(tab.page, 'screen', ['--seed', String(seed), '--scene', scene], `${scene} at seed ${seed}`);
      await closePage(tab);
    });
  }
});

describe('keys and pace in the page', () => {
  test('a printable key ends a show that runs without pauses, and the page answers meanwhile', async () => {
    const tab = await openPage('?seed=3&nodelay&run');
    await waitForState(tab.page, ['running']);
    const started = Date.now();
    for (let i = 0; i < 5; ++i) await tab.page.evaluate(() => document.body.dataset.state);
    assert.ok(Date.now() - started < 2000, 'the page was slow to answer while the show ran');
    assert.equal(await tab.page.evaluate(() => document.body.dataset.state), 'running');
    await press(tab.page, 'q');
    const end = await waitForState(tab.page, ['ended']);
    assert.equal(end.status, '0');
    await closePage(tab);
  });

  test('the pauses take their time by deadlines: a run lasts what its delays add up to', async () => {
    const trace = path.join(expectedDir, 'pace.trace');
    const native = await runNative(['--display', 'headless', '--no-delay', '--seed', '6', '--run', '--frames', '1', '--trace', trace]);
    assert.equal(native.status, 0);
    const delays = (await readFile(trace, 'utf8')).split('\n').filter(l => l.startsWith('delay '));
    const total = delays.reduce((sum, l) => sum + Number(l.split(' ')[1]), 0);
    assert.ok(delays.length > 100, 'the run should have many short pauses');
    const tab = await openPage('?seed=6&run&frames=1');
    await waitForState(tab.page, ['ended'], 60_000);
    const t = await tab.page.evaluate(() => window.talvenikTimes);
    const took = t.ended - t.started;
    // Each timer of the page may fire late; a pace by deadlines makes up
    // for it in the next pause, a pace by durations would add it up.
    assert.ok(took >= total && took < total + 1000, `${delays.length} pauses of ${total} ms in all took ${took.toFixed(0)} ms`);
    await closePage(tab);
  });

  test('Escape ends the show at its real pace; the goodbye stays on the screen', async () => {
    const tab = await openPage('?seed=4&run');
    await waitForState(tab.page, ['running']);
    await new Promise(r => setTimeout(r, 2500));  // into the first frame (title 0.5 s, Run screen 1.3 s)
    await tab.page.screenshot({ path: path.join(artifacts, 'show.png') });
    await press(tab.page, 'Escape');
    const end = await waitForState(tab.page, ['ended'], 30_000);
    assert.equal(end.status, '0');
    await closePage(tab);
  });
});

describe('the page around the screen', () => {
  test('whole steps on black, smaller when the window is; full screen, and RETURN still the show\'s', async () => {
    const tab = await openPage('?seed=5&nodelay&frames=0');
    const { page } = tab;
    const size = () => page.evaluate(() => {
      const style = getComputedStyle(document.getElementById('screen'));
      return [style.width, style.height];
    });
    await waitForState(page, ['running']);
    await page.setViewport({ width: 1400, height: 1000 });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('screen')).width === '1280px');
    assert.deepEqual(await size(), ['1280px', '960px']);
    await page.setViewport({ width: 500, height: 420 });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('screen')).width === '500px');
    assert.deepEqual(await size(), ['500px', '375px']);
    await page.setViewport({ width: 800, height: 600 });
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement?.id === 'stage');
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
    await page.waitForFunction(() => document.fullscreenElement === null);
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'running');
    await press(page, 'Enter');  // Run TALVENIK, and no click of the button
    const end = await waitForState(page, ['ended']);
    assert.equal(end.status, '0');
    await closePage(tab);
  });
});

describe('bad input and old browsers', () => {
  const cases = [
    ['?speed=11', ['--speed=11']],
    ['?bogus', ['--bogus']],
    ['?seed=abc&run', ['--seed=abc', '--run']],
    ['?run=1', ['--run=1']],
    ['?scene=nosuch', ['--scene=nosuch']],
    ['?stage-a=99', ['--stage-a=99']],
  ];
  for (const [query, args] of cases) {
    test(`${query}: the command line's message, and no show`, async () => {
      const native = await runNative(args);
      assert.equal(native.status, 2);
      const tab = await openPage(query);
      const end = await waitForState(tab.page, ['ended']);
      assert.equal(end.status, '2');
      const shown = await tab.page.evaluate(() => ({
        text: document.getElementById('messages').textContent,
        screen: !document.getElementById('screen').hidden,
      }));
      assert.equal(shown.text, native.stderr);
      assert.equal(shown.screen, false, 'the screen opened');
      await closePage(tab);
    });
  }

  // What the page cannot serve ends with the program's lines in the page
  // and no dialog: a display the page has not (one line, status 2), a key
  // that can never come (status 3), a page without its canvas (the classic
  // report, and no key to wait for: status 1). At a narrow width each line
  // wraps in the page rather than running off its edge.
  const endings = [
    ['?display=window', false, '2', /^talvenik: --display: 'window' is not one of auto\|headless\n$/],
    ['?display=terminal', false, '2', /^talvenik: --display: 'terminal' is not one of auto\|headless\n$/],
    ['?display=headless', false, '3', /^talvenik: getch is waiting for a key that can never come .*\n$/],
    ['?seed=1', true, '1',
      /^talvenik: the page has no canvas 'screen' to draw on\nGraphics error: .*\nPress any key to halt:\n$/],
  ];
  for (const [query, noCanvas, status, text] of endings) {
    test(`${query}${noCanvas ? ' without a canvas' : ''}: the program's lines in the page, wrapped, status ${status}`,
      async () => {
        const page = await browser.browser.newPage();
        const errors = watchErrors(page);
        await page.setViewport({ width: 360, height: 600 });
        if (noCanvas) {
          await page.evaluateOnNewDocument(() => {
            document.addEventListener('DOMContentLoaded', () => document.getElementById('screen').remove());
          });
        }
        await page.goto(server.url + query);
        const end = await waitForState(page, ['ended']);
        assert.equal(end.status, status);
        const shown = await page.evaluate(() => {
          const messages = document.getElementById('messages');
          return { text: messages.textContent, overflow: messages.scrollWidth - messages.clientWidth,
                   page: document.documentElement.scrollWidth - document.documentElement.clientWidth };
        });
        assert.match(shown.text, text);
        assert.equal(shown.overflow, 0, 'the lines run past the messages\' edge');
        assert.equal(shown.page, 0, 'the page scrolls sideways');
        await closePage({ page, errors });  // and no dialog opened
      });
  }

  test('a browser without WebAssembly gets a plain message', async () => {
    const page = await browser.browser.newPage();
    const errors = watchErrors(page);
    await page.evaluateOnNewDocument(() => {
      delete window.WebAssembly;
    });
    await page.goto(server.url + '?seed=1');
    const end = await waitForState(page, ['unsupported']);
    assert.equal(end.state, 'unsupported');
    const text = await page.evaluate(() => document.getElementById('messages').textContent);
    assert.match(text, /needs a browser with WebAssembly/);
    await closePage({ page, errors });
  });
});

describe('the page\'s server', () => {
  // make web-serve on a port another server holds: one line, status 1.
  test('a busy port is one line and a non-zero status, not a stack trace', async () => {
    const port = new URL(server.url).port;
    const serveScript = path.join(sourceDir, 'tests/web/serve.mjs');
    const run = await new Promise(resolve => {
      execFile(process.execPath, [serveScript, webDir, port], { timeout: 30_000 }, (error, stdout, stderr) =>
        resolve({ status: error ? error.code : 0, stdout, stderr }));
    });
    assert.equal(run.status, 1);
    assert.equal(run.stdout, '');
    assert.equal(run.stderr, `talvenik: cannot serve the page on 127.0.0.1: port ${port} is in use (WEB_PORT=N serves on another)\n`);
  });
});
