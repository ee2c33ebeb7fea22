// A static file server on 127.0.0.1 at a free port, for one test: it serves
// one folder with the types a browser insists on (a .wasm file must come as
// application/wasm to be compiled while it downloads), and is stopped by
// the test that started it. Its files may be kept in the browser's cache but
// are asked for again on every load (no-cache), as an ordinary server's are
// kept: the page's service worker takes the page itself from there.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const contentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.json': 'application/json',
    '.css': 'text/css; charset=utf-8',
};

function contentType(file) {
    return contentTypes[path.extname(file)] || 'application/octet-stream';
}

// serveFolder(root, { isolated }): resolves to { url, requests, close() } once
// listening; requests lists the paths asked for, in order. An isolated page
// (cross-origin isolated: it may load nothing from elsewhere) reads the
// browser's clock to a few microseconds rather than a tenth of a
// millisecond.
function serveFolder(root, { isolated = false } = {}) {
    const isolation = isolated
        ? { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' }
        : {};
    const requests = [];
    const server = http.createServer((request, response) => {
        const urlPath = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        requests.push(urlPath);
        // a folder's address serves its index.html, as any web server does
        const file = path.join(root, path.normalize(urlPath), urlPath.endsWith('/') ? 'index.html' : '');
        if (!file.startsWith(path.resolve(root) + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        fs.readFile(file, (error, body) => {
            if (error) {
                response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
                return;
            }
            response.writeHead(200, { 'Content-Type': contentType(file), 'Cache-Control': 'no-cache', ...isolation });
            response.end(body);
        });
    });
    return new Promise((resolve, reject) => {
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                requests,
                close: () => new Promise((done) => {
                    server.closeAllConnections();
                    server.close(done);
                }),
            });
        });
    });
}

module.exports = { serveFolder };
