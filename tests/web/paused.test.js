// Time away from the page is not play time: animation frames withheld for
// ten seconds (a sleeping machine), and the page hidden for a moment (a tab
// in the background). Either way the game stands still while away, its
// clock skips the time away, and the ship goes on from where it was at the
// pace it had instead of jumping.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { openGame, waitForPicture } = require('./support/game_page');
const { installFrameHolder } = require('./support/frame_holder');
const { statusLinesShow, promptShows } = require('./support/screen');

// Runs in the page before its own scripts: the game as the page's inspection
// exports show it, with the page's time, read now or once per animation
// frame.
//
//   mollibekReadGame()        one reading
//   mollibekSample(count)     resolves to readings of count frames in a row,
//                             each taken after the game's own callback when
//                             the game asked for its frame first
//   mollibekHoldFrames()      withholds frames from now on and resolves to a
//                             reading once the game waits for its next one
function installGameReader() {
    window.mollibekReadGame = () => ({
        wallMs: performance.now(),
        elapsedMs: Module._webElapsedMs(),
        x: Module._webShipX(),
        y: Module._webShipY(),
    });
    window.mollibekSample = (count) => new Promise((resolve, reject) => {
        const samples = [];
        const sample = () => {
            try {
                samples.push(window.mollibekReadGame());
            } catch (error) {
                reject(error);
                return;
            }
            if (samples.length < count)
                requestAnimationFrame(sample);
            else
                resolve(samples);
        };
        requestAnimationFrame(sample);
    });
    window.mollibekHoldFrames = () => new Promise((resolve) => {
        mollibekFrames.hold();
        const check = () => (mollibekFrames.waiting() > 0 ? resolve(window.mollibekReadGame()) : setTimeout(check, 1));
        check();
    });
}

function step(from, to) {
    return {
        wallMs: to.wallMs - from.wallMs,
        clockMs: to.elapsedMs - from.elapsedMs,
        distance: Math.hypot(to.x - from.x, to.y - from.y),
    };
}

function steps(samples) {
    return samples.slice(1).map((sample, i) => step(samples[i], sample));
}

async function startPlay(page) {
    await waitForPicture(page, 'the title with its prompt lit', 60, promptShows);
    await page.keyboard.down(' ');
    await waitForPicture(page, 'play with its status lines', 30, statusLinesShow);
    await page.keyboard.up(' ');
}

// checkResumed(before, last, after, awayMs, what): from the last reading
// before the time away to the first after it, the game's clock went on by no
// more than the page's time less the time away and two ordinary frames'
// intervals (the game may count the frame that ends a gap as one like the
// last, and that last one, between the readings and the time away, may be
// longer than any read on a loaded machine); and over that step and the next two (the game measures its frame
// rate from the clock after the tick, so a clock that counted the time away
// throws the ship in the tick after) the ship moved no more than a few of its
// steps before.
function checkResumed(before, last, after, awayMs, what) {
    const across = step(last, after[0]);
    const longestBefore = Math.max(...steps(before).map(({ distance }) => distance));
    const longestFrameMs = Math.max(...steps(before).map(({ clockMs }) => clockMs));
    const longestAfter = Math.max(...steps([last, ...after.slice(0, 3)]).map(({ distance }) => distance));
    console.log(`${what} (${awayMs.toFixed(0)} ms): ${across.wallMs.toFixed(0)} ms of the page's time across, ` +
        `${across.clockMs} ms of the game's (frames up to ${longestFrameMs} ms before); ` +
        `the ship's steps up to ${longestBefore.toFixed(5)} before, ${longestAfter.toFixed(5)} across and after`);
    assert.ok(longestBefore > 0, 'the ship should be moving');
    assert.ok(across.clockMs <= across.wallMs - awayMs + 2 * longestFrameMs,
        `the game's clock went on by ${across.clockMs} ms over ${across.wallMs} ms, ${awayMs} ms of them away`);
    assert.ok(longestAfter <= 3 * longestBefore,
        `the ship jumped ${longestAfter} after the time away; its steps were up to ${longestBefore} before`);
}

// playAndLeave(leave, what): a fresh game put into play and read over 30
// frames, then left by leave(page), which resolves to the last reading before
// the time away, how long it was, and readings of 10 frames from the first
// after it on.
async function playAndLeave(leave, what) {
    const game = await openGame({ initScripts: [installFrameHolder, installGameReader] });
    const { page } = game;
    try {
        await startPlay(page);
        const before = await page.evaluate(() => mollibekSample(30));
        const { last, awayMs, after } = await leave(page);
        checkResumed(before, last, after, awayMs, what);
        assert.deepEqual(game.complaints, []);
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
