// The page's title frame against the desktop game's, pixel by pixel: the
// desktop game runs in its window under the X server this test is started
// with (tools/with-xvfb.sh), the page in headless Chromium. No pixel may
// differ at all: the title picture covers the window texel for pixel, each
// pixel sampled at its texel's centre, and the prompt's glyphs are the
// toolkit's bitmaps, so Mesa's llvmpipe and Chromium's SwiftShader have
// nothing to round differently. The
// one part of the title that changes from frame to frame is the blinking
// prompt, so both pictures are taken with it lit.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { openGame, waitForPicture, savePicture } = require('./support/game_page');
const { desktopTitleFrame } = require('./support/desktop_title');
const { promptShows } = require('./support/screen');
const { differences, describe } = require('./support/compare');

test('the title frame is the desktop game\'s, pixel for pixel', { timeout: 150000 }, async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-title-'));
    const game = await openGame();
    try {
        const desktop = desktopTitleFrame(work);
        const page = await waitForPicture(game.page, 'the title with its prompt lit', 60, promptShows);
        const differing = differences(page, desktop);
        if (differing.length > 0) {
            savePicture(page, path.join(work, 'page.png'));
            console.log(`pictures kept in ${work}`);
        }
        assert.equal(differing.length, 0, `pixels of the page (first) that differ from the desktop's:\n${describe(differing)}`);
        assert.deepEqual(game.complaints, []);
        fs.rmSync(work, { recursive: true });
    } finally {
        await game.close();
    }
});
