// The canvas on screen is the frame drawn: where the page shows the frame at
// a whole scale s, the device pixel (x, y) of the canvas on the screen is
// the drawn pixel (x / s, y / s), rounded down, in every channel. A canvas
// that stands between device pixels (centred in a room of an odd size), or
// a picture moved off them after the page put it on them, shows a blend of
// neighbouring rows or columns instead. Tried at pixel ratios 1 and 2 (a
// high-density screen: Chromium's device scale factor, Firefox's
// layout.css.devPixelsPerPx, WebKit's GDK_SCALE), in rooms of even and odd
// sizes. The screen is the engine's own screenshot of the viewport (in
// WebKit and Firefox, what the X server shows too).
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { engine } = require('./support/engines');
const { openGame, canvasBox, cutOut, drawnFrame, waitFor, waitForPicture, savePicture } = require('./support/game_page');
const { installFrameWatch } = require('./support/frame_watch');
const { promptShows } = require('./support/screen');

// WebKitGTK at GDK_SCALE=2 shows no frame exactly doubled, with the page's
// nudge or without: there the test shows how far off it is and does not fail.
const webkitDoubled = 'WebKitGTK at GDK_SCALE=2 does not show a canvas exactly doubled';

const screens = [
    { pixelRatio: 1, viewport: { width: 800, height: 700 } },
    { pixelRatio: 1, viewport: { width: 801, height: 701 } },
    { pixelRatio: 2, viewport: { width: 800, height: 700 }, inexact: { webkit: webkitDoubled } },
    { pixelRatio: 2, viewport: { width: 801, height: 701 }, inexact: { webkit: webkitDoubled } },
];

// The frame drawn, each pixel made s x s.
function scaledUp(frame, s) {
    const width = frame.width * s;
    const height = frame.height * s;
    const data = Buffer.alloc(4 * width * height);
    for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) {
            const from = 4 * (Math.floor(y / s) * frame.width + Math.floor(x / s));
            frame.data.copy(data, 4 * (y * width + x), from, from + 4);
        }
    }
    return { width, height, data };
}

function differingPixels(a, b) {
    let count = 0;
    for (let at = 0; at < a.data.length; at += 4) {
        if (a.data[at] !== b.data[at] || a.data[at + 1] !== b.data[at + 1] || a.data[at + 2] !== b.data[at + 2])
            count++;
    }
    return count;
}

// The picture shown s times smaller again, one pixel of each s x s.
function sampledDown(image, s) {
    const width = image.width / s;
    const height = image.height / s;
    const data = Buffer.alloc(4 * width * height);
    for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++)
            image.data.copy(data, 4 * (y * width + x), 4 * (y * s * image.width + x * s), 4 * (y * s * image.width + x * s) + 4);
    }
    return { width, height, data };
}

test('the canvas on screen is the frame drawn', { timeout: 600000 }, async (t) => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-shown-'));
    let kept = false;
    for (const screen of screens) {
        const name = `pixel ratio ${screen.pixelRatio}, ${screen.viewport.width} x ${screen.viewport.height}`;
        await t.test(name, { todo: screen.inexact && screen.inexact[engine] }, async () => {
            const game = await openGame({ screen, initScripts: [installFrameWatch] });
            const { tab } = game;
            try {
                await waitForPicture(tab, 'the title with its prompt lit', 60, promptShows, drawnFrame);
                const ratio = await tab.evaluate(() => devicePixelRatio);
                assert.equal(ratio, screen.pixelRatio);
                const box = await canvasBox(tab);
                const s = (box.width * ratio) / 512;
                assert.ok(Number.isInteger(s), `the canvas is ${box.width * ratio} device pixels wide, no whole scale`);
                const at = { x: box.x * ratio, y: box.y * ratio };
                const corner = { x: Math.round(at.x), y: Math.round(at.y) };
                // the drawn frame and the screen with the prompt alike: it blinks
                const { frame, screenShot } = await waitFor('a screen with the prompt as drawn', 60, async () => {
                    const frame = await drawnFrame(tab);
                    const screenShot = await tab.screen();
                    const shown = cutOut(screenShot, { ...corner, width: 512 * s, height: 512 * s });
                    return promptShows(frame) === promptShows(sampledDown(shown, s)) && { frame, screenShot };
                });
                const wanted = scaledUp(frame, s);
                // Where the page puts the canvas, else a device pixel off:
                // headless Chromium's compositor may put a canvas that stands
                // on half a CSS pixel on the device pixel before.
                const tries = [[0, 0], [-1, -1], [-1, 0], [0, -1], [1, 1], [1, 0], [0, 1], [-1, 1], [1, -1]]
                    .map(([dx, dy]) => {
                        const shown = cutOut(screenShot, { x: corner.x + dx, y: corner.y + dy, width: 512 * s, height: 512 * s });
                        return { dx, dy, shown, differing: differingPixels(shown, wanted) };
                    });
                const best = tries.reduce((a, b) => (b.differing < a.differing ? b : a));
                const { shown, differing } = tries[0].differing === 0 ? tries[0] : best;
                console.log(`${name}: the canvas at (${at.x}, ${at.y}) device pixels, scale ${s}; ` +
                    `${tries[0].differing} of ${shown.width * shown.height} pixels there differ from the frame drawn` +
                    (tries[0].differing > 0 ? `, ${best.differing} at best, shown at (${corner.x + best.dx}, ${corner.y + best.dy})` : ''));
                if (differing > 0) {
                    kept = true;
                    savePicture(shown, path.join(work, `${name}, shown.png`));
                    savePicture(frame, path.join(work, `${name}, drawn.png`));
                    console.log(`pictures kept in ${work}`);
                }
                assert.deepEqual(at, corner, 'the canvas stands between device pixels');
                assert.equal(differing, 0, 'the canvas on screen is not the frame drawn');
                assert.deepEqual(await game.complaints(), []);
            } finally {
                await game.close();
            }
        });
    }
    if (!kept)
        fs.rmSync(work, { recursive: true });
});
