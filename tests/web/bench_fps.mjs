// Frames per second of the show in the browser against the native build:
// the same seeds, --run, the virtual clock, a fixed number of frames, run
// headless (no output) and, in the page, once more on the canvas; each the
// best of three runs, the three kinds taken in turn (native, headless, canvas,
// three times over) so that a machine whose speed swings from minute to
// minute slows all three alike. The page's time runs from the program's
// start to its end (not the loading); the native one is the whole process.
//   node bench_fps.mjs [FRAMES] [SEEDS]     (TALVENIK_WEB, TALVENIK_NATIVE as
//   for the tests; SEEDS: a comma list, default 1,2,3)
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { launchBrowser, nativeProgram, sourceDir, waitForState } from './browser.mjs';
import { serve } from './serve.mjs';

const frames = Number(process.argv[2] || 300);
const seeds = (process.argv[3] || '1,2,3').split(',').map(Number);
const webDir = process.env.TALVENIK_WEB || path.join(sourceDir, 'build-web');

// The best of three rounds of each run, the runs taken in turn in each round.
async function bestInTurn(runs) {
  const best = Object.fromEntries(Object.keys(runs).map(k => [k, 0]));
  for (let i = 0; i < 3; ++i)
    for (const [k, run] of Object.entries(runs)) best[k] = Math.max(best[k], await run());
  return best;
}

function nativeFps(seed) {
  const start = process.hrtime.bigint();
  execFileSync(nativeProgram(), ['--display', 'headless', '--no-delay', '--run', '--seed', String(seed), '--frames', String(frames)]);
  return frames / (Number(process.hrtime.bigint() - start) / 1e9);
}

async function pageFps(browser, url, query) {
  const page = await browser.newPage();
  await page.goto(url + query);
  const end = await waitForState(page, ['ended'], 300_000);
  if (end.status !== '0') throw new Error(`${query}: status ${end.status}`);
  const t = await page.evaluate(() => window.talvenikTimes);
  await page.close();
  return frames / ((t.ended - t.started) / 1000);
}

const server = await serve({ '/': webDir });
const { browser, close } = await launchBrowser();
const rows = [];
try {
  for (const seed of seeds) {
    const common = `nodelay&run&seed=${seed}&frames=${frames}`;
    rows.push({
      seed,
      ...(await bestInTurn({
        native: async () => nativeFps(seed),
        headless: () => pageFps(browser, server.url, `?display=headless&${common}`),
        canvas: () => pageFps(browser, server.url, `?${common}`),
      })),
    });
  }
} finally {
  await close();
  await server.close();
}
const f = x => x.toFixed(0).padStart(9);
console.log(`frames per second over ${frames} frames (native headless; page headless; page canvas)`);
console.log('seed    native  headless    canvas  headless/native');
for (const r of rows) console.log(`${String(r.seed).padEnd(4)}${f(r.native)}${f(r.headless)}${f(r.canvas)}${(r.headless / r.native).toFixed(2).padStart(17)}`);
const sum = k => rows.reduce((a, r) => a + r[k], 0) / rows.length;
console.log(`mean${f(sum('native'))}${f(sum('headless'))}${f(sum('canvas'))}${(sum('headless') / sum('native')).toFixed(2).padStart(17)}`);
