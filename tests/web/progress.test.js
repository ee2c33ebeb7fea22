// The download's progress bar on a phone's first visit over a slow link,
// when every file passes through the service worker: it is in the served
// page with the bytes the game needs before its first frame, and so shows
// from the first paint; it rises as the bytes arrive, not once a file; and
// it goes when the game's first frame shows.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { openGame, pageFolder, pageFile, waitFor } = require('./support/game_page');
const { installProgressRecord } = require('./support/progress_record');
const { slow4g } = require('./support/slow_link');
const { screens } = require('./support/screens');

// The bytes of the program's script and WebAssembly and of the pictures.
function bytesBeforeTheFirstFrame() {
    return ['index.js', 'index.wasm', 'index.pictures']
        .reduce((sum, file) => sum + fs.statSync(path.join(pageFolder(), file)).size, 0);
}

test('the progress bar shows from the first paint and rises as the bytes arrive', { timeout: 240000 }, async () => {
    const total = bytesBeforeTheFirstFrame();
    const game = await openGame({ screen: screens.phone, link: slow4g, initScripts: [installProgressRecord] });
    const { tab } = game;
    try {
        const served = await (await fetch(game.server.url + pageFile)).text();
        assert.match(served, new RegExp(`<progress id="progress" max="${total}" value="0"`));

        // seen over the canvas while the game downloads
        const onTop = await waitFor('the download under way', 120, () => tab.evaluate(() => {
            const bar = document.querySelector('progress');
            if (!bar || bar.value === 0 || bar.value === bar.max)
                return null;
            const { x, y, width, height } = bar.getBoundingClientRect();
            return { seen: document.elementFromPoint(x + width / 2, y + height / 2) === bar };
        }));
        assert.deepEqual(onTop, { seen: true }, 'the bar is hidden');

        await waitFor('the first frame', 120, () => tab.evaluate(() => 'firstFrame' in document.getElementById('canvas').dataset));
        const { firstFrameMs, changes, barLeft, controlled } = await tab.evaluate(() => ({
            firstFrameMs: Number(document.getElementById('canvas').dataset.firstFrame),
            changes: mollibekProgress.read(),
            barLeft: document.querySelector('progress') !== null,
            controlled: navigator.serviceWorker.controller !== null,
        }));
        const before = changes.filter(({ ms, bar }) => ms < firstFrameMs && bar !== null).map(({ bar }) => bar);
        // more rises than the three files: it rises within a file
        const rises = before.filter((value, at) => at > 0 && value > before[at - 1] && value < total);
        assert.ok(rises.length > 3, `the bar took ${before.join(', ')} of ${total} before the first frame`);
        assert.ok(before.every((value, at) => at === 0 || value >= before[at - 1]), 'the bar fell');
        assert.equal(before[before.length - 1], total);
        assert.equal(barLeft, false, 'the bar stayed after the first frame');
        assert.equal(controlled, true, 'the files did not pass through the service worker');
        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
    }
});
