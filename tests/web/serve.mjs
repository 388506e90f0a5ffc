// A small static file server on 127.0.0.1, for the web page's tests and for
// `make web-serve`. Each mount maps a path prefix to a directory; nothing
// outside the directories is served.
//   node serve.mjs DIR [PORT]    serves DIR until interrupted
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};

// mounts: {'/': dir, '/expected/': other dir}. Gives {url, close()}.
export function serve(mounts, port = 0) {
  const prefixes = Object.keys(mounts).sort((a, b) => b.length - a.length);
  const server = createServer(async (req, res) => {
    const urlPath = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const prefix = prefixes.find(p => urlPath.startsWith(p));
    const root = prefix && path.resolve(mounts[prefix]);
    let file = root && path.resolve(root, '.' + urlPath.slice(prefix.length - 1));
    if (file && urlPath.endsWith('/')) file = path.join(file, 'index.html');
    if (!file || (file !== root && !file.startsWith(root + path.sep))) {
      res.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise(done => server.close(done)),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir, port = '8017'] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT]');
    process.exit(2);
  }
  try {
    const { url } = await serve({ '/': dir }, Number(port));
    console.log(`talvenik: the page is at ${url} (Ctrl+C stops the server)`);
  } catch (e) {
    // One line of ours, as the program's messages are, in place of a stack trace.
    const why = e.code === 'EADDRINUSE' ? `port ${port} is in use (WEB_PORT=N serves on another)` :
      e.code === 'EACCES' ? `port ${port} may not be used here` : e.message;
    console.error(`talvenik: cannot serve the page on 127.0.0.1: ${why}`);
    process.exit(1);
  }
}
