// The page pauses only through functions that Asyncify instruments: the
// checked page (the list of web/pause_stack.txt, with Asyncify's asserts,
// which abort a pause through any other function) goes through every pause
// the show has; each run must end as the program ends it, and every function
// on the stack at a pause must be in the list.
//   node --test pause_test.mjs     (TALVENIK_WEB_CHECKED: the checked page's
//   directory; TALVENIK_NATIVE as for the page's tests)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, sourceDir } from './browser.mjs';
import { listed, matches, pauseRuns, pauseStacks } from './pauses.mjs';
import { serve } from './serve.mjs';

const checkedDir = process.env.TALVENIK_WEB_CHECKED || path.join(sourceDir, 'build/web/checked');
const list = readFileSync(path.join(sourceDir, 'web/pause_stack.txt'), 'utf8').split('\n').filter(Boolean);
let server, browser;

before(async () => {
  server = await serve({ '/': checkedDir });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('the list of web/pause_stack.txt is every function on the stack at a pause', async () => {
  const runs = await pauseStacks(browser.browser, server.url, pauseRuns());
  const missing = new Set();
  for (const run of runs)
    for (const name of run.functions) if (!list.some(line => matches(line, name))) missing.add(listed(name));
  assert.deepEqual([...missing], [], 'functions that pause but are not in web/pause_stack.txt (make web-pause-list writes it anew)');
  const ended = runs.filter(r => r.status !== '0').map(r => `${r.query}: ${r.status}`);
  assert.deepEqual(ended, [], 'runs that did not end with status 0');
  // The hook heard the pauses and the stacks were read (else the list would
  // pass unread): the way from main to the machine's wait.
  const seen = new Set(runs.flatMap(r => [...r.functions]));
  for (const name of ['main', 'talvenik::Machine::pump(int)', 'talvenik::getch()'])
    assert.ok(seen.has(name), `${name} on the stack at some pause`);
});

test('a name of the list matches the names it stands for, and only those', () => {
  const cases = [
    ['talvenik::delay(unsigned int)', 'talvenik::delay(unsigned int)', true],
    ['talvenik::delay(unsigned int)', 'talvenik::delay(int)', false],
    ['f(std::__2::array<int* 6ul>)', 'f(std::__2::array<int, 6ul>)', true],
    ['g()::$_0::operator()(double* int) const', 'g()::$_0::operator()(double, int) const', true],
    ['__cxx_global_array_dtor*2', '__cxx_global_array_dtor.2', true],
    ['a(b)', 'xa(b)', false],
  ];
  for (const [line, name, want] of cases) {
    assert.equal(matches(line, name), want, `${line} / ${name}`);
    if (want) assert.ok(matches(listed(name), name), `the list's own form of ${name}`);
  }
});
