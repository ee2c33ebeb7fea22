// The page's title frame against the desktop game's, pixel by pixel: the
// desktop game runs in its window under the X server this test is started
// with (tools/with-xvfb.sh), the page in the engine the test runs in
// (support/engines.js). No pixel may differ at all: the title picture covers
// the window texel for pixel, each pixel sampled at its texel's centre, and
// the prompt's glyphs are the toolkit's bitmaps, so Mesa's llvmpipe and the
// browser's renderer have nothing to round differently. The one part of the
// title that changes from frame to frame is the blinking prompt, so both
// pictures are taken with it lit. On a desktop the page's frame is the
// canvas as the browser shows it, at 512 CSS pixels; on a phone, where the
// page shows it smaller, the frame the game drew, read from the canvas's
// drawing buffer.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { openGame, canvasImage, drawnFrame, waitForPicture, savePicture } = require('./support/game_page');
const { desktopTitleFrame } = require('./support/desktop_title');
const { installFrameWatch } = require('./support/frame_watch');
const { screens } = require('./support/screens');
const { promptShows } = require('./support/screen');
const { differences, describe } = require('./support/compare');

const pages = [
    { name: 'desktop', read: canvasImage },
    { name: 'phone', screen: screens.phone, read: drawnFrame },
];

test('the title frame is the desktop game\'s, pixel for pixel', { timeout: 240000 }, async (t) => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-title-'));
    const desktop = desktopTitleFrame(work);
    let differed = false;
    for (const { name, screen, read } of pages) {
        await t.test(`on a ${name}`, async () => {
            const game = await openGame({ screen, initScripts: [installFrameWatch] });
            try {
                const page = await waitForPicture(game.tab, 'the title with its prompt lit', 60, promptShows, read);
                const differing = differences(page, desktop);
                if (differing.length > 0) {
                    differed = true;
                    savePicture(page, path.join(work, `page on a ${name}.png`));
                    console.log(`pictures kept in ${work}`);
                }
                assert.equal(differing.length, 0, `pixels of the page (first) that differ from the desktop's:\n${describe(differing)}`);
                assert.deepEqual(await game.complaints(), []);
            } finally {
                await game.close();
            }
        });
    }
    if (!differed)
        fs.rmSync(work, { recursive: true });
});
