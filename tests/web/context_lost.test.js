// The browser takes the page's WebGL context away (a phone putting the tab
// away, a driver reset), through WEBGL_lose_context, and gives it back. While
// the context is gone the game stands still and its clock with it; given
// back, the renderer makes its program, buffer and textures anew from what
// it kept and play goes on where it stopped, drawn as before. Only a context
// gone for about five seconds is worth a word to the player, and the word
// goes when the context comes back.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { openGame, canvasImage, waitFor, waitForPicture, savePicture } = require('./support/game_page');
const { installGameReader, startPlay, checkResumed } = require('./support/game_reader');
const { statusLinesShow, promptShows, lostTextsShow } = require('./support/screen');
const { differences, describe } = require('./support/compare');
const { desktopTitleFrame } = require('./support/desktop_title');

// Runs in the page before its own scripts: the extension taken while there
// is a context to take it from.
//   mollibekContext.lose()     takes the context away now
//   mollibekContext.restore()  gives it back
function installContextTaker() {
    let extension = null;
    const take = () => {
        if (!extension)
            extension = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
        return extension;
    };
    window.mollibekContext = {
        lose: () => take().loseContext(),
        restore: () => take().restoreContext(),
    };
}

const errorLine = (page) => page.locator('#error').textContent();

// Most of a frame of play is the board and the stars; without its textures
// it would be black.
function picturesShow(image) {
    let coloured = 0;
    for (let at = 0; at < image.data.length; at += 4)
        if (image.data[at] + image.data[at + 1] + image.data[at + 2] > 60)
            coloured++;
    return coloured > image.width * image.height / 2;
}

test('the context lost in play for two seconds and given back: play goes on where it stopped', { timeout: 240000 },
    async () => {
        const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-context-'));
        const game = await openGame({ initScripts: [installGameReader, installContextTaker] });
        const { page } = game;
        try {
            await startPlay(game.tab);
            const before = await page.evaluate(() => mollibekSample(30));
            const last = await page.evaluate(() => {
                const reading = mollibekReadGame();
                mollibekContext.lose();
                return reading;
            });
            await new Promise((resolve) => setTimeout(resolve, 2000));
            const { elapsedMs, x, y } = await page.evaluate(() => mollibekReadGame());
            assert.deepEqual({ elapsedMs, x, y }, { elapsedMs: last.elapsedMs, x: last.x, y: last.y },
                'the game moved without a context');
            assert.equal(await errorLine(page), '', 'the page spoke of a loss of two seconds');

            const { awayMs, after } = await page.evaluate(async (last) => {
                mollibekContext.restore();
                const awayMs = performance.now() - last.wallMs;
                return { awayMs, after: await mollibekSampleOnceMoved(10, last.elapsedMs) };
            }, last);
            // the frames after the context's return are as slow as the
            // browser's making its GPU objects anew, and the ship's steps
            // follow the frames' times: only the clock is judged
            checkResumed(before, last, after, awayMs, 'without a context', { watchShip: false });
            await waitForPicture(game.tab, 'the status lines and the pictures drawn again', 30,
                (image) => statusLinesShow(image) && picturesShow(image));
            assert.equal(await errorLine(page), '');

            // boosted off the board, turned about, the ship is lost and the
            // title comes back, drawn from the textures made anew
            await page.keyboard.down('k');
            await page.keyboard.down('o');
            await waitForPicture(game.tab, 'the lost texts', 60, lostTextsShow);
            await page.keyboard.up('o');
            await page.keyboard.up('k');
            const desktop = desktopTitleFrame(work);
            const title = await waitForPicture(game.tab, 'the title with its prompt lit again', 60,
                (image) => promptShows(image) && differences(image, desktop).length < 5000);
            const differing = differences(title, desktop);
            if (differing.length > 0)
                savePicture(title, path.join(work, 'page.png'));
            assert.equal(differing.length, 0, `the title after the loss differs from the desktop's:\n${describe(differing)}`);
            assert.deepEqual(await game.complaints(), []);
            fs.rmSync(work, { recursive: true });
        } finally {
            await game.close();
        }
    });

test('the context lost for long: the page says so after some five seconds, and not once it is back',
    { timeout: 120000 }, async () => {
        const game = await openGame({ initScripts: [installGameReader, installContextTaker] });
        const { page } = game;
        try {
            await startPlay(game.tab);
            const lostAt = await page.evaluate(() => {
                mollibekContext.lose();
                return performance.now();
            });
            await waitFor('a word of the lost context', 60, async () => (await errorLine(page)) !== '');
            const saidAfterMs = await page.evaluate((lostAt) => performance.now() - lostAt, lostAt);
            assert.ok(saidAfterMs >= 5000, `the page spoke after ${saidAfterMs} ms`);
            assert.ok(await page.locator('#error').isVisible());

            const stoppedAt = await page.evaluate(() => Module._webElapsedMs());
            await page.evaluate(() => mollibekContext.restore());
            await waitFor('the word gone once the context is back', 30, async () => (await errorLine(page)) === '');
            await waitFor('play going on', 30, async () =>
                (await page.evaluate(() => Module._webElapsedMs())) > stoppedAt);
            await waitForPicture(game.tab, 'the status lines drawn again', 30, statusLinesShow);
            assert.deepEqual(await game.complaints(), []);
        } finally {
            await game.close();
        }
    });
