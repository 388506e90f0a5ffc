// The pauses of the show in the page: runs that between them reach every
// wait the program has (the menu and its pages by typed-ahead keys, the
// title, the Run screen, every entry of the three stage tables, a stage
// entry alone, every scene routine, the headless display, the key that ends
// the show, the goodbye),
// each on the virtual clock with a turn of the page at every wait, so that
// each wait is a pause. pauseStacks() gives, for each run, its status and
// the program's functions that were on the stack at its pauses.
import { execFileSync } from 'node:child_process';
import { nativeProgram, waitForState } from './browser.mjs';

const upTo = n => Array.from({ length: n }, (_, i) => i).join(',');

// The size of each stage table and the catalogue's routines, as --list
// prints them.
function catalogue() {
  const list = execFileSync(nativeProgram(), ['--list']).toString();
  const tables = Object.fromEntries([...list.matchAll(/^stage ([ABC]): (\d+) entries/gm)].map(m => [m[1], Number(m[2])]));
  const routines = [...list.matchAll(/^  ([a-zA-Z_][a-zA-Z0-9_]*)/gm)].map(m => m[1]);
  return { tables, routines };
}

export function pauseRuns() {
  const { tables, routines } = catalogue();
  const frames = Math.max(tables.A, tables.B, tables.C);
  return [
    // Title, menu, the product page, the speed page, the Run screen, frames
    // and the goodbye; then the menu's Exit.
    '?seed=1&nodelay&frames=1&keys=up,up,return,return,up,return,up,down,return,return',
    '?seed=1&nodelay&keys=down,return',
    // Every stage entry in turn, on the canvas and headless.
    `?seed=3&nodelay&run&stagea=${upTo(tables.A)}&stageb=${upTo(tables.B)}&stagec=${upTo(tables.C)}&frames=${frames}`,
    `?display=headless&seed=4&nodelay&run&frames=3`,
    // A key that ends the show.
    '?seed=2&nodelay&run&keys=@4000,q',
    // One stage entry alone (?scene=A12), and every scene routine.
    ...Object.keys(tables).map(t => `?seed=1&nodelay&scene=${t}${tables[t] - 1}`),
    ...routines.map(name => `?seed=1&nodelay&scene=${name}`),
  ];
}

// The wasm functions of a stack as the browser writes it ("    at NAME
// (URL/talvenik.wasm:wasm-function[N]:0xOFFSET)").
function wasmFunctions(stack) {
  return [...stack.matchAll(/^\s*at (.*) \([^\n]*wasm-function\[\d+\][^\n]*\)$/gm)].map(m => m[1]);
}

// Runs each query in a new page of the browser; gives [{query, status,
// functions}] (status: the page's data-status, "aborted" when the runtime
// stopped, "error: ..." for an error of the page).
export async function pauseStacks(browser, url, queries) {
  const runs = [];
  for (const query of queries) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      const stacks = (window.talvenikStacks = new Set());
      let module;
      Object.defineProperty(window, 'Module', {
        configurable: true,
        get: () => module,
        set(m) {
          m.talvenikTurnMs = 0;
          m.talvenikPausing = () => {
            Error.stackTraceLimit = Infinity;
            stacks.add(new Error().stack);
          };
          module = m;
        },
      });
    });
    // A pause through a function Asyncify left alone traps when the
    // program goes on: an error of the page's, with no ending.
    const failed = new Promise(resolve => page.once('pageerror', e => resolve({ status: `error: ${e.message}` })));
    await page.goto(url + query);
    const end = await Promise.race([waitForState(page, ['ended'], 300_000), failed]);
    const stacks = await page.evaluate(() => [...window.talvenikStacks]);
    await page.close();
    runs.push({ query, status: end.status, functions: new Set(stacks.flatMap(wasmFunctions)) });
  }
  return runs;
}

// How the list writes a name: '*' for each '.' and ',' (which the list
// cannot hold).
export function listed(name) {
  return name.replace(/[.,]/g, '*');
}

// Whether a list line (with '*' for any run of characters) matches a name.
export function matches(line, name) {
  const pattern = line.split('*').map(s => s.replace(/[\\^$+?.()|[\]{}]/g, '\\$&')).join('.*');
  return new RegExp(`^${pattern}$`).test(name);
}
