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

// The game as the page's inspection exports show it.
function readGame() {
    return { elapsedMs: Module._webElapsedMs(), x: Module._webShipX(), y: Module._webShipY() };
}

// The game read once per animation frame, count frames in a row.
function sampleFrames(page, count) {
    return page.evaluate(({ count, read }) => new Promise((resolve) => {
        const readGame = new Function(`return (${read})()`);
        const samples = [];
        const sample = () => {
            samples.push(readGame());
            if (samples.length < count)
                requestAnimationFrame(sample);
            else
                resolve(samples);
        };
        requestAnimationFrame(sample);
    }), { count, read: readGame.toString() });
}

function steps(samples) {
    return samples.slice(1).map((sample, i) => ({
        clockMs: sample.elapsedMs - samples[i].elapsedMs,
        distance: Math.hypot(sample.x - samples[i].x, sample.y - samples[i].y),
    }));
}

async function startPlay(page) {
    await waitForPicture(page, 'the title with its prompt lit', 60, promptShows);
    await page.keyboard.down(' ');
    await waitForPicture(page, 'play with its status lines', 30, statusLinesShow);
    await page.keyboard.up(' ');
}

// checkResumed(before, across, limitMs, what): the clock's steps across the
// time away stay below the limit, and the ship's steps across it are no
// longer than a few of its steps before.
function checkResumed(before, across, limitMs, what) {
    const longestFrameMs = Math.max(...steps(before).map((step) => step.clockMs));
    const longestStep = Math.max(...steps(before).map((step) => step.distance));
    const clockAcross = Math.max(...steps(across).map((step) => step.clockMs));
    const stepAcross = Math.max(...steps(across).map((step) => step.distance));
    console.log(`${what}: clock steps up to ${longestFrameMs} ms before, ${clockAcross} ms across; ` +
        `ship steps up to ${longestStep.toFixed(5)} before, ${stepAcross.toFixed(5)} across`);
    assert.ok(longestStep > 0, 'the ship should be moving before the time away');
    assert.ok(clockAcross < limitMs, `the game's clock counted ${clockAcross} ms of the time away`);
    assert.ok(stepAcross <= 3 * longestStep,
        `the ship jumped ${stepAcross} after the time away; its steps were up to ${longestStep} before`);
}

test('the game skips ten seconds without animation frames and the page hidden for a moment', async () => {
    const game = await openGame({ initScript: installFrameHolder });
    const { page } = game;
    try {
        await startPlay(page);

        const beforeGap = await sampleFrames(page, 30);
        await page.evaluate(() => mollibekFrames.hold());
        await waitFor('the game asking for its next animation frame', 5,
            () => page.evaluate(() => mollibekFrames.waiting() > 0));
        const held = await page.evaluate(readGame);
        await new Promise((resolve) => setTimeout(resolve, 10000));
        assert.deepEqual(await page.evaluate(readGame), held, 'the game moved without animation frames');
        await page.evaluate(() => mollibekFrames.release());
        checkResumed(beforeGap, [held, ...await sampleFrames(page, 10)], 1000,
            'ten seconds without frames');

        // Hidden for less than the second that counts as a gap on its own,
        // so only the visibilitychange can tell the game to skip it.
        const beforeHiding = await sampleFrames(page, 30);
        const hidden = await page.evaluate(() => new Promise((resolve) => {
            mollibekFrames.setHidden(true);
            mollibekFrames.hold();
            const hiddenAt = performance.now();
            setTimeout(() => {
                mollibekFrames.setHidden(false);
                mollibekFrames.release();
                resolve(performance.now() - hiddenAt);
            }, 700);
        }));
        console.log(`hidden for ${hidden.toFixed(0)} ms`);
        checkResumed(beforeHiding, [beforeHiding.at(-1), ...await sampleFrames(page, 10)], hidden / 2,
            'hidden');

        assert.deepEqual(game.complaints, []);
    } finally {
        await game.close();
    }
});
