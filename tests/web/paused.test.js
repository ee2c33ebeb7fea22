// Time away from the page is not play time: animation frames withheld for
// ten seconds (a sleeping machine), and the page hidden for a moment (a tab
// in the background). Either way the game stands still while away, its
// clock skips the time away, and the ship goes on from where it was at the
// pace it had instead of jumping.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { openGame } = require('./support/game_page');
const { installFrameHolder } = require('./support/frame_holder');
const { installGameReader, startPlay, checkResumed } = require('./support/game_reader');

// playAndLeave(leave, what): a fresh game put into play and read over 30
// frames, then left by leave(page), which resolves to the last reading before
// the time away, how long it was, and readings of 10 frames from the first
// after it on.
async function playAndLeave(leave, what) {
    const game = await openGame({ initScripts: [installFrameHolder, installGameReader] });
    const { page } = game;
    try {
        await startPlay(game.tab);
        const before = await page.evaluate(() => mollibekSample(30));
        const { last, awayMs, after } = await leave(page);
        checkResumed(before, last, after, awayMs, what);
        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
    }
}

test('ten seconds without animation frames: the game stands still and skips them', { timeout: 120000 }, () =>
    playAndLeave(async (page) => {
        const last = await page.evaluate(() => mollibekHoldFrames());
        await new Promise((resolve) => setTimeout(resolve, 10000));
        const { elapsedMs, x, y } = await page.evaluate(() => mollibekReadGame());
        assert.deepEqual({ elapsedMs, x, y }, { elapsedMs: last.elapsedMs, x: last.x, y: last.y },
            'the game moved without animation frames');
        return { last, ...await page.evaluate(async (lastMs) => {
            mollibekFrames.release();
            const awayMs = performance.now() - lastMs;
            return { awayMs, after: await mollibekSample(10) };
        }, last.wallMs) };
    }, 'ten seconds without frames'));

// Hidden for less than the second that counts as a gap on its own, so only
// the visibilitychange can tell the game to skip it. The frames stop first,
// as a browser stops them for a hidden page.
test('the page hidden for a moment: the game skips the time hidden', { timeout: 120000 }, () =>
    playAndLeave((page) => page.evaluate(async () => {
        const last = await mollibekHoldFrames();
        mollibekFrames.setHidden(true);
        await new Promise((resolve) => setTimeout(resolve, 700));
        mollibekFrames.setHidden(false);
        mollibekFrames.release();
        const awayMs = performance.now() - last.wallMs;
        return { last, awayMs, after: await mollibekSample(10) };
    }), 'hidden'));
