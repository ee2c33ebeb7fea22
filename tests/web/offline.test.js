// The page played offline: after a first visit its service worker keeps the
// whole build, and a reload with no server and no network shows the title.
// A new build (one picture changed, the build encoding the pictures,
// describing the download and naming the build again as its steps do)
// installs behind the old one's back, takes over at the next load but one,
// whole, and the old build's cache goes. Where no service worker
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
const { keptBuild, keptFiles } = require('./support/kept_build');
const { nameBuild, readBuild } = require('../../platform/web/name_build');
const { encodePictures, gamePictures } = require('../../platform/web/encode_pictures');
const { describeDownload } = require('../../platform/web/describe_download');
const { crc32 } = require('../../platform/web/crc32');

const assets = process.env.MOLLIBEK_ASSETS || path.join(__dirname, '..', '..', 'assets');

// Builds the page's folder again with one byte of the disc's picture
// changed; resolves to the picture's place in the game's list and its
// changed CRC-32.
async function changeAPicture(folder) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-assets-'));
    try {
        fs.cpSync(assets, work, { recursive: true });
        const index = gamePictures().findIndex(({ name }) => name === 'disc.raw');
        const file = path.join(work, 'disc.raw');
        const bytes = fs.readFileSync(file);
        bytes[1000] ^= 0x40;
        fs.writeFileSync(file, bytes);
        const table = path.join(work, 'pictures.json');
        await encodePictures(work, folder, table);
        describeDownload(folder, table);
        nameBuild(folder);
        return { index, crc32: crc32(bytes) };
    } finally {
        fs.rmSync(work, { recursive: true });
    }
}

function copyOfThePage() {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-page-'));
    fs.cpSync(pageFolder(), copy, { recursive: true });
    return copy;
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
                await keptBuild(game.tab, build, 60);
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
    let changed = null;
    // (the page loads itself again as the new build takes over)
    const runsTheSecond = () => tab.evaluate(({ index, crc32 }) =>
        typeof Module !== 'undefined' && Module.gameRuns() && Module._webPictureCrc32(index) === crc32, changed)
        .catch(() => false);
    try {
        await titleShows(tab);
        await keptBuild(tab, first, 60);

        changed = await changeAPicture(folder);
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
