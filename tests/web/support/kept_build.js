// Waiting until the page's service worker controls the page and keeps every
// file of its build, as the build named them (name_build.js).
'use strict';
const { waitFor } = require('./game_page');

// Each file the cache named `cacheName` holds, by name, with the SHA-256 of
// its bytes.
function keptFiles(tab, cacheName) {
    return tab.evaluate(async (name) => {
        const cache = await caches.open(name);
        const kept = {};
        for (const request of await cache.keys()) {
            const bytes = await (await cache.match(request)).arrayBuffer();
            const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
            kept[new URL(request.url).pathname.slice(1)] = Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
        }
        return kept;
    }, cacheName);
}

function sortedKeys(object) {
    return Object.fromEntries(Object.entries(object).sort(([a], [b]) => a.localeCompare(b)));
}

// keptBuild(tab, build, seconds, files): resolves once the worker keeps the
// whole build ({ name, files }, as name_build.js's readBuild gives it), or
// exactly the files given ({ file: sha256 }).
async function keptBuild(tab, build, seconds, files = build.files) {
    await waitFor(`the worker keeping all of ${build.name}`, seconds, async () =>
        await tab.evaluate(() => navigator.serviceWorker.controller !== null) &&
        JSON.stringify(sortedKeys(await keptFiles(tab, build.name))) === JSON.stringify(sortedKeys(files)));
}

module.exports = { keptBuild, keptFiles };
