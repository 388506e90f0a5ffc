// Starting the browser for the page's tests and benchmark: Chromium (from
// TALVENIK_CHROMIUM, else the first chromium on PATH) headless, with a fresh
// profile, driven by puppeteer-core; and the native program, whose pictures
// and messages the page must match.
import { execFile } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export function findChromium() {
  if (process.env.TALVENIK_CHROMIUM) return process.env.TALVENIK_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (set TALVENIK_CHROMIUM to the browser)');
}

export async function launchBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), 'talvenik-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // A hidden or background page gets its timers slowed: the show's pace is under test.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root without it
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    defaultViewport: { width: 800, height: 600 },
    protocolTimeout: 600_000,  // above every wait of the tests: a wait is one call
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Every console error, uncaught page error and browser dialog of the page
// (a dialog is dismissed: it would freeze the page), for the tests to find
// none.
export function watchErrors(page) {
  const errors = [];
  page.on('dialog', d => {
    errors.push(`dialog: ${d.type()} ${d.message()}`);
    d.dismiss().catch(() => {});
  });
  page.on('console', m => {
    if (m.type() === 'error') errors.push(`console: ${m.text()}`);
  });
  page.on('pageerror', e => errors.push(`page: ${e.message}`));
  page.on('requestfailed', r => errors.push(`request: ${r.url()} ${r.failure()?.errorText}`));
  return errors;
}

export function nativeProgram() {
  return process.env.TALVENIK_NATIVE || path.join(sourceDir, 'build/release/talvenik');
}

// Runs the native program; gives {status, stdout, stderr}.
export function runNative(args) {
  return new Promise(resolve => {
    execFile(nativeProgram(), args, { timeout: 120_000 }, (error, stdout, stderr) => {
      resolve({ status: error ? error.code : 0, stdout, stderr });
    });
  });
}

// Waits until the page's state (body's data-state) is one of states.
export async function waitForState(page, states, timeout = 60_000) {
  await page.waitForFunction(s => s.includes(document.body.dataset.state), { timeout, polling: 50 }, states);
  return page.evaluate(() => ({ ...document.body.dataset }));
}
