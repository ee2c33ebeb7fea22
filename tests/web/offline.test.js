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
function keptFiles(page, cacheName) {
    return page.evaluate(async (name) => {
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

async function waitForTheWholeBuild(page, build) {
    await waitFor(`the worker keeping all of ${build.name}`, 60, async () =>
        await page.evaluate(() => navigator.serviceWorker.controller !== null) &&
        JSON.stringify(sortedKeys(await keptFiles(page, build.name))) === JSON.stringify(sortedKeys(build.files)));
}

function sortedKeys(object) {
    return Object.fromEntries(Object.entries(object).sort(([a], [b]) => a.localeCompare(b)));
}

async function titleShows(page) {
    await waitForPicture(page, 'the title with its prompt lit', 60, promptShows, drawnFrame);
}

// The page is the same file at the folder's address and as index.html.
const fileAsked = (urlPath) => (urlPath.endsWith('/') ? `${urlPath}index.html` : urlPath);

test('after one visit the game starts with no network', { timeout: 300000 }, async (t) => {
    // a link to the folder, and the installed app's start (the manifest's)
    for (const address of ['', 'index.html']) {
        await t.test(`opened at /${address}`, async () => {
            const folder = copyOfThePage();
            const build = readBuild(folder);
            const game = await openGame({ folder, file: address, initScripts: [installFrameWatch] });
            try {
                await titleShows(game.page);
                await waitForTheWholeBuild(game.page, build);
                const requested = game.server.requests.map(fileAsked);
                await game.server.close();
                await game.context.setOffline(true);
                await game.page.reload();
                await titleShows(game.page);
                assert.deepEqual(game.complaints, []);
                // the first visit fetched each file once
                const twice = requested.filter((file, at) => requested.indexOf(file) !== at);
                assert.deepEqual(twice, [], `asked for: ${requested.join(' ')}`);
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
    const { page } = game;
    // (the page loads itself again as the new build takes over)
    const runsTheSecond = () => page.evaluate(() => document.documentElement.dataset.build === 'second')
        .catch(() => false);
    try {
        await titleShows(page);
        await waitForTheWholeBuild(page, first);

        fs.appendFileSync(path.join(folder, 'gamepad.js'), "document.documentElement.dataset.build = 'second';\n");
        nameBuild(folder);
        const second = readBuild(folder);
        assert.notEqual(second.name, first.name);

        // The old build plays on while the new one installs.
        await page.reload();
        await titleShows(page);
        await waitFor('the new build waiting', 60, () =>
            page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));
        assert.equal(await runsTheSecond(), false, 'the new build ran before the next load');

        // Every file of the new build came from its cache, fetched while
        // the old one played.
        const askedBefore = game.server.requests.length;
        await page.reload();
        await waitFor('the new build running', 60, runsTheSecond);
        await titleShows(page);
        const askedSince = game.server.requests.slice(askedBefore).filter((file) => file !== '/service_worker.js');
        assert.deepEqual(askedSince, []);
        assert.deepEqual(await keptFiles(page, second.name), second.files);
        assert.deepEqual(await page.evaluate(() => caches.keys()), [second.name]);
        assert.deepEqual(game.complaints, []);
    } finally {
        await game.close();
        fs.rmSync(folder, { recursive: true });
    }
});

test('where no service worker can register the page plays online', { timeout: 120000 }, async () => {
    const noWorkers = () => Object.defineProperty(Navigator.prototype, 'serviceWorker', { get: () => undefined });
    const game = await openGame({ initScripts: [noWorkers, installFrameWatch] });
    try {
        await titleShows(game.page);
        assert.equal(game.server.requests.includes('/service_worker.js'), false);
        assert.deepEqual(game.complaints, []);
    } finally {
        await game.close();
    }
});
