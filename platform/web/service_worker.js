// The page's service worker: it keeps one build of the game's page, every
// file of it, in a cache named for the build, so that once the page has
// been played the game starts with no network at all.
//
// First visit: the page waits until this worker controls it before it
// fetches the program (see the shell page), so that the worker keeps each
// file as it passes, and nothing is downloaded twice. The worker takes the
// page over as soon as it can, and then fetches what does not pass it: the
// page itself, fetched before any worker could see it (from the browser's
// cache where it has it, at the address it was opened at), and the manifest with its icon, which the browser
// fetches when it pleases (the shell page links the manifest only once the
// worker is there); a request for one of these meanwhile waits for it.
//
// A new build: its worker (a new name makes a new worker) fetches its whole
// set in the background and waits while the old build plays on. At the next
// load the page lets it take over before anything runs and loads again, so
// that a player never runs a new script against an old program or old
// pictures; the old build's cache goes.
//
// Files on demand (the deflated pictures, which only a browser whose canvas
// reads are not exact asks for) are kept as they pass, and a new build
// fetches them only where the old build had needed them.
'use strict';
const build = {"name":"","files":{},"onDemand":{}}; // named by name_build.js
const cachePrefix = 'mollibek-';
const notPassingOnTheFirstVisit = ['index.html', 'manifest.json', 'icon-192.png'];

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// A response kept if it is this build's file, byte for byte.
async function keep(cache, file, response) {
    const bytes = await response.arrayBuffer();
    if (await sha256(bytes) !== (build.files[file] || build.onDemand[file]))
        throw new Error(`${file} is not the one of ${build.name}`);
    await cache.put(file, new Response(bytes, { headers: response.headers }));
}

// The files the worker is fetching itself, each once.
const fetching = new Map();

function fetchAndKeep(cache, file, cacheMode, address = file) {
    if (!fetching.has(file)) {
        fetching.set(file, (async () => {
            const response = await fetch(new Request(address, { cache: cacheMode }));
            if (!response.ok)
                throw new Error(`${file}: ${response.status}`);
            await keep(cache, file, response);
        })().finally(() => fetching.delete(file)));
    }
    return fetching.get(file);
}

function olderBuilds() {
    return caches.keys().then((names) => names.filter((name) => name.startsWith(cachePrefix) && name !== build.name));
}

// Whether an older build kept any of this build's files on demand, which
// this browser then needs.
async function neededOnDemand(buildName) {
    const kept = await (await caches.open(buildName)).keys();
    return kept.some((request) => fileOf(request) in build.onDemand);
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const older = await olderBuilds();
        if (older.length > 0) {
            const cache = await caches.open(build.name);
            const files = Object.keys(build.files);
            if ((await Promise.all(older.map(neededOnDemand))).includes(true))
                files.push(...Object.keys(build.onDemand));
            await Promise.all(files.map((file) => fetchAndKeep(cache, file, 'no-cache')));
            return;
        }
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(cachePrefix) && name !== build.name)
                await caches.delete(name);
        }
        await self.clients.claim();
        const cache = await caches.open(build.name);
        const page = await pageAddress();
        await Promise.all(notPassingOnTheFirstVisit.map(async (file) => {
            if (!(await cache.match(file)))
                await fetchAndKeep(cache, file, 'force-cache', file === 'index.html' ? page : file);
        }));
    })());
});

// The page asks a waiting build to take over before it runs anything.
self.addEventListener('message', (event) => {
    if (event.data === 'take over')
        event.waitUntil(self.skipWaiting());
});

// The page as a window opened it: the browser's cache keeps it under that
// address, the folder's own (/) or index.html, and nowhere else.
async function pageAddress() {
    const windows = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    const opened = windows.find((client) => fileAt(client.url) === 'index.html');
    return opened ? opened.url : 'index.html';
}

// The file of this build a request asks for, or null.
function fileOf(request) {
    return request.method === 'GET' ? fileAt(request.url) : null;
}

function fileAt(address) {
    const url = new URL(address);
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
        return null;
    const file = url.pathname.slice(scope.pathname.length) || 'index.html';
    const ours = (files) => Object.prototype.hasOwnProperty.call(files, file);
    return ours(build.files) || ours(build.onDemand) ? file : null;
}

async function fromCacheOrNetwork(event, file) {
    const cache = await caches.open(build.name);
    if (fetching.has(file))
        await fetching.get(file).catch(() => {});
    const kept = await cache.match(file);
    if (kept)
        return kept;
    const response = await fetch(event.request);
    if (response.ok)
        event.waitUntil(keep(cache, file, response.clone()).catch(() => {}));
    return response;
}

self.addEventListener('fetch', (event) => {
    const file = fileOf(event.request);
    if (file)
        event.respondWith(fromCacheOrNetwork(event, file));
});
