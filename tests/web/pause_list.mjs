// Writes web/pause_stack.txt: the functions on the stack at the show's
// pauses in the recording page (instrumented throughout), one a line in the
// list's form, sorted.
//   node pause_list.mjs RECORDING_DIR     (TALVENIK_NATIVE as for the tests)
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, sourceDir } from './browser.mjs';
import { listed, pauseRuns, pauseStacks } from './pauses.mjs';
import { serve } from './serve.mjs';

const server = await serve({ '/': process.argv[2] });
const { browser, close } = await launchBrowser();
try {
  const runs = await pauseStacks(browser, server.url, pauseRuns());
  const bad = runs.filter(r => r.status !== '0');
  if (bad.length) throw new Error(`runs that did not end with status 0: ${bad.map(r => r.query).join(' ')}`);
  const names = [...new Set(runs.flatMap(r => [...r.functions].map(listed)))].sort();
  writeFileSync(path.join(sourceDir, 'web/pause_stack.txt'), names.join('\n') + '\n');
  console.log(`web/pause_stack.txt: ${names.length} functions`);
} finally {
  await close();
  await server.close();
}
