// The game as the page's inspection exports show it, read in the page once
// per animation frame, and the checks of a game that comes back after time
// away from it: the tests of the time away (paused.test.js) and of a lost
// WebGL context (context_lost.test.js).
'use strict';
const assert = require('node:assert/strict');
const { waitForPicture } = require('./game_page');
const { statusLinesShow, promptShows } = require('./screen');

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
//                             (with support/frame_holder.js)
//   mollibekSampleOnceMoved(count, elapsedMs)   resolves to readings of
//                             count frames in a row from the first whose
//                             game clock is no longer elapsedMs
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
    window.mollibekSampleOnceMoved = (count, elapsedMs) => new Promise((resolve) => {
        const look = () => {
            if (Module._webElapsedMs() === elapsedMs)
                requestAnimationFrame(look);
            else
                window.mollibekSample(count - 1).then((rest) => resolve([window.mollibekReadGame(), ...rest]));
        };
        requestAnimationFrame(look);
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

async function startPlay(tab) {
    await waitForPicture(tab, 'the title with its prompt lit', 60, promptShows);
    await tab.keyDown(' ');
    await waitForPicture(tab, 'play with its status lines', 30, statusLinesShow);
    await tab.keyUp(' ');
}

// checkResumed(before, last, after, awayMs, what): from the last reading
// before the time away to the first after it, the game's clock went on by no
// more than the page's time less the time away and two ordinary frames'
// intervals (the game may count the frame that ends a gap as one like the
// last, and that last one, between the readings and the time away, may be
// longer than any read on a loaded machine); and, unless watchShip is false,
// over that step and the next two (the game measures its frame rate from the
// clock after the tick, so a clock that counted the time away throws the ship
// in the tick after) the ship moved no more than a few of its steps before.
function checkResumed(before, last, after, awayMs, what, { watchShip = true } = {}) {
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
    assert.ok(!watchShip || longestAfter <= 3 * longestBefore,
        `the ship jumped ${longestAfter} after the time away; its steps were up to ${longestBefore} before`);
}

module.exports = { installGameReader, startPlay, checkResumed };
