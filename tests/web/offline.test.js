// The page played offline: after a first visit its service worker keeps the
// whole build, and a reload with no server and no network shows the title.
// A new build (one file changed, the build named again as the build step
// names it) installs behind the old one's back, takes over at the next load
// but one, whole, and the old build's cache goes. Where no service worker
// can register the page plays online all the same. Each test works on a
// copy of the page's folder.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { engine } = require('./support/engines');
const { openGame, drawnFrame, pageFolder, waitFor, waitForPicture } = require('./support/game_page');
const { installFrameWatch } = require('./support/frame_watch');
const { promptShows } = require('./support/screen');
const { nameBuild, readBuild } = require('../../platform/web/name_build');

function copyOfThePage() {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-page-'));
    fs.cpSync(pageFolder(), copy, { recursive: true });
    return copy;
}

// Each file the build's cache holds, by name, with the SHA-256 of its bytes.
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

async function waitForTheWholeBuild(tab, build) {
    await waitFor(`the worker keeping all of ${build.name}`, 60, async () =>
        await tab.evaluate(() => navigator.serviceWorker.controller !== null) &&
        JSON.stringify(sortedKeys(await keptFiles(tab, build.name))) === JSON.stringify(sortedKeys(build.files)));
}

function sortedKeys(object) {
    return Object.fromEntries(Object.entries(object).sort(([a], [b]) => a.localeCompare(b)));
}

async function titleShows(tab) {
    await waitForPicture(tab, 'the title with its prompt lit', 60, promptShows, drawnFrame);
}

// The page is the same file at the folder's address and as index.html.
const fileAsked = (urlPath) => (urlPath.endsWith('/') ? `${urlPath}index.html` : urlPath);

// Whether the browser keeps what it fetches at all: a file asked for twice
// from its cache reaches the server once where it does. (WebKit's automation
// runs a private session without one.)
async function keepsFetchedFiles(game, folder) {
    fs.writeFileSync(path.join(folder, 'cache-probe.txt'), 'kept?');
    await game.tab.evaluate(async () => {
        for (let time = 0; time < 2; time++)
            await fetch('cache-probe.txt', { cache: 'force-cache' });
    });
    return game.server.requests.filter((file) => file === '/cache-probe.txt').length === 1;
}

test('after one visit the game starts with no network', { timeout: 300000 }, async (t) => {
    // a link to the folder, and the installed app's start (the manifest's)
    for (const address of ['', 'index.html']) {
        await t.test(`opened at /${address}`, async () => {
            const folder = copyOfThePage();
            const build = readBuild(folder);
            const game = await openGame({ folder, file: address, initScripts: [installFrameWatch] });
            try {
                await titleShows(game.tab);
                await waitForTheWholeBuild(game.tab, build);
                const requested = game.server.requests.map(fileAsked);
                const cached = await keepsFetchedFiles(game, folder);
                await game.server.close();
                await game.tab.setOffline(true);
                await game.tab.reload();
                await titleShows(game.tab);
                assert.deepEqual(await game.complaints(), []);
                // The first visit fetched each file once. Without an HTTP
                // cache the worker cannot have the page but from the server.
                const twice = requested.filter((file, at) => requested.indexOf(file) !== at);
                assert.deepEqual(twice, cached ? [] : ['/index.html'], `asked for: ${requested.join(' ')}`);
            } finally {
                await game.close();
                fs.rmSync(folder, { recursive: true });
            }
        });
    }
});

test('a new build takes over at the next load, whole, and the old one goes', { timeout: 240000 }, async () => {
    const folder = copyOfThePage();
    const first = readBuild(folder);
    const game = await openGame({ folder, initScripts: [installFrameWatch] });
    const { tab } = game;
    // (the page loads itself again as the new build takes over)
    const runsTheSecond = () => tab.evaluate(() => document.documentElement.dataset.build === 'second')
        .catch(() => false);
    try {
        await titleShows(tab);
        await waitForTheWholeBuild(tab, first);

        fs.appendFileSync(path.join(folder, 'gamepad.js'), "document.documentElement.dataset.build = 'second';\n");
        nameBuild(folder);
        const second = readBuild(folder);
        assert.notEqual(second.name, first.name);

        // The old build plays on while the new one installs.
        await tab.reload();
        await titleShows(tab);
        await waitFor('the new build waiting', 60, () =>
            tab.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));
        assert.equal(await runsTheSecond(), false, 'the new build ran before the next load');

        // Every file of the new build came from its cache, fetched while
        // the old one played.
        const askedBefore = game.server.requests.length;
        await tab.reload();
        await waitFor('the new build running', 60, runsTheSecond);
        await titleShows(tab);
        const askedSince = game.server.requests.slice(askedBefore).filter((file) => file !== '/service_worker.js');
        assert.deepEqual(askedSince, [], `asked for since: ${game.server.requests.slice(askedBefore).join(' ')}`);
        assert.deepEqual(await keptFiles(tab, second.name), second.files);
        assert.deepEqual(await tab.evaluate(() => caches.keys()), [second.name]);
        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
        fs.rmSync(folder, { recursive: true });
    }
});

test('where no service worker can register the page plays online',
    { timeout: 120000, skip: engine === 'webkit' && 'no script runs before the page\'s own' }, async () => {
    const noWorkers = () => Object.defineProperty(Navigator.prototype, 'serviceWorker', { get: () => undefined });
    const game = await openGame({ initScripts: [noWorkers, installFrameWatch] });
    try {
        await titleShows(game.tab);
        assert.equal(game.server.requests.includes('/service_worker.js'), false);
        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
    }
});
