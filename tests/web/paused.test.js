// Time away from the page is not play time: animation frames withheld for
// ten seconds (a sleeping machine), and the page hidden for a moment (a tab
// in the background). Either way the game stands still while away, its
// clock skips the time away, and the ship goes on from where it was at the
// pace it had instead of jumping.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { openGame, waitFor, waitForPicture } = require('./support/game_page');
const { installFrameHolder } = require('./support/frame_holder');
const { statusLinesShow, promptShows } = require('./support/screen');

// The game as the page's inspection exports show it, and the page's time.
function readGame() {
    return {
        wallMs: performance.now(), elapsedMs: Module._webElapsedMs(), x: Module._webShipX(), y: Module._webShipY(),
    };
}

// The game read once per animation frame, count frames in a row.
function sampleFrames(page, count) {
    return page.evaluate(({ count, read }) => new Promise((resolve, reject) => {
        const readGame = new Function(`return (${read})()`);
        const samples = [];
        const sample = () => {
            try {
                samples.push(readGame());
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
    }), { count, read: readGame.toString() });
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
// before the time away to the first after it, the game's clock went on by the
// page's time less the time away (the frames' own rendering may move it a few
// milliseconds); and over that step and the next two (the game measures its
// frame rate from the clock after the tick, so a clock that counted the time
// away throws the ship in the tick after) the ship moved no more than a few
// of its steps before.
function checkResumed(before, last, after, awayMs, what) {
    const across = step(last, after[0]);
    const longestBefore = Math.max(...steps(before).map(({ distance }) => distance));
    const longestAfter = Math.max(...steps([last, ...after.slice(0, 3)]).map(({ distance }) => distance));
    console.log(`${what} (${awayMs.toFixed(0)} ms): ${across.wallMs.toFixed(0)} ms of the page's time across, ` +
        `${across.clockMs} ms of the game's; the ship's steps up to ${longestBefore.toFixed(5)} before, ` +
        `${longestAfter.toFixed(5)} across and after`);
    assert.ok(longestBefore > 0, 'the ship should be moving');
    assert.ok(across.clockMs <= across.wallMs - awayMs + 50,
        `the game's clock went on by ${across.clockMs} ms over ${across.wallMs} ms, ${awayMs} ms of them away`);
    assert.ok(longestAfter <= 3 * longestBefore,
        `the ship jumped ${longestAfter} after the time away; its steps were up to ${longestBefore} before`);
}

// playAndLeave(leave, what): a fresh game put into play and read over 30
// frames, then left by leave(page, before), which resolves to the last
// reading before the time away and how long it was; then read over 10 frames
// more.
async function playAndLeave(leave, what) {
    const game = await openGame({ initScript: installFrameHolder });
    const { page } = game;
    try {
        await startPlay(page);
        const before = await sampleFrames(page, 30);
        const { last, awayMs } = await leave(page, before);
        checkResumed(before, last, await sampleFrames(page, 10), awayMs, what);
        assert.deepEqual(game.complaints, []);
    } finally {
        await game.close();
    }
}

test('ten seconds without animation frames: the game stands still and skips them', { timeout: 120000 }, () =>
    playAndLeave(async (page) => {
        await page.evaluate(() => mollibekFrames.hold());
        await waitFor('the game asking for its next animation frame', 5,
            () => page.evaluate(() => mollibekFrames.waiting() > 0));
        const held = await page.evaluate(readGame);
        await new Promise((resolve) => setTimeout(resolve, 10000));
        const { elapsedMs, x, y } = await page.evaluate(readGame);
        assert.deepEqual({ elapsedMs, x, y }, { elapsedMs: held.elapsedMs, x: held.x, y: held.y },
            'the game moved without animation frames');
        const awayMs = await page.evaluate(() => {
            mollibekFrames.release();
            return performance.now();
        }) - held.wallMs;
        return { last: held, awayMs };
    }, 'ten seconds without frames'));

// Hidden for less than the second that counts as a gap on its own, so only
// the visibilitychange can tell the game to skip it.
test('the page hidden for a moment: the game skips the time hidden', { timeout: 120000 }, () =>
    playAndLeave(async (page, before) => {
        const awayMs = await page.evaluate(() => new Promise((resolve) => {
            mollibekFrames.setHidden(true);
            mollibekFrames.hold();
            const hiddenAt = performance.now();
            setTimeout(() => {
                mollibekFrames.setHidden(false);
                mollibekFrames.release();
                resolve(performance.now() - hiddenAt);
            }, 700);
        }));
        return { last: before.at(-1), awayMs };
    }, 'hidden'));
