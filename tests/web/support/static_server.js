// A static file server on 127.0.0.1 at a free port, for one test: it serves
// one folder with the types a browser insists on (a .wasm file must come as
// application/wasm to be compiled while it downloads), and is stopped by
// the test that started it. Its files may be kept in the browser's cache but
// are asked for again on every load (no-cache), as an ordinary server's are
// kept: the page's service worker takes the page itself from there. It may
// send every response through a slow link (slow_link.js) and gzip each one,
// as a server on the internet, seen from a phone, would.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { crc32 } = require('../../../platform/web/crc32');
const { makeLink } = require('./slow_link');

const contentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.json': 'application/json',
    '.css': 'text/css; charset=utf-8',
};

function contentType(file, types) {
    const extension = path.extname(file);
    return types[extension] || contentTypes[extension] || 'application/octet-stream';
}

// serveFolder(root, { isolated, link, gzip, types }): resolves to { url, requests,
// sent, close() } once listening; requests lists the paths asked for, in
// order, and sent the bytes of each response's body as sent ({ path, bytes },
// in the order asked for). An isolated page (cross-origin isolated: it may
// load nothing from elsewhere) reads the browser's clock to a few
// microseconds rather than a tenth of a millisecond. With link ({
// latencyMs, bytesPerSecond }) every response goes through one slow link;
// with gzip every response that may be is compressed at level 9; types
// ({ '.wasm': type }) names the types of some files otherwise.
function serveFolder(root, { isolated = false, link = null, gzip = false, types = {} } = {}) {
    const isolation = isolated
        ? { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' }
        : {};
    const slowLink = link && makeLink(link);
    const requests = [];
    const sent = [];
    // The folder's files gzipped before the first request, as a server that
    // keeps its files compressed sends them: compressing 330 KB at level 9
    // on a request would hold a busy machine's response back.
    const gzipped = new Map();
    const gzipOf = (bytes) => {
        const key = bytes.length + ':' + crc32(bytes);
        if (!gzipped.has(key))
            gzipped.set(key, zlib.gzipSync(bytes, { level: 9 }));
        return gzipped.get(key);
    };
    if (gzip) {
        for (const entry of fs.readdirSync(root, { withFileTypes: true }).filter((entry) => entry.isFile()))
            gzipOf(fs.readFileSync(path.join(root, entry.name)));
    }
    function respond(request, response, status, headers, body) {
        if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
            body = gzipOf(body);
            headers = { ...headers, 'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding' };
        }
        sent.push({ path: request.url, bytes: body.length });
        headers = { ...headers, 'Content-Length': body.length };
        if (slowLink)
            slowLink.send(response, () => response.writeHead(status, headers), body);
        else
            response.writeHead(status, headers).end(body);
    }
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
            if (error)
                respond(request, response, 404, { 'Content-Type': 'text/plain' }, Buffer.from('not found'));
            else
                respond(request, response, 200, { 'Content-Type': contentType(file, types), 'Cache-Control': 'no-cache', ...isolation }, body);
        });
    });
    return new Promise((resolve, reject) => {
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                requests,
                sent,
                close: () => new Promise((done) => {
                    server.closeAllConnections();
                    server.close(done);
                }),
            });
        });
    });
}

module.exports = { serveFolder };
