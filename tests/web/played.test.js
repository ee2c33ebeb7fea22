// One game played in the page with real key events, as the desktop game is
// played in its window test: space starts play and the four status lines
// show, the boost flame burns behind the ship while 'o' is held, the ship
// boosted off the board is lost, the lost texts show, and after the
// countdown the title returns.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { openGame, canvasImage, waitFor, waitForPicture } = require('./support/game_page');
const { installFrameWatch } = require('./support/frame_watch');
const { boxes, colours, colourSource, countPixels, statusLinesShow, promptShows, lostTextsShow } =
    require('./support/screen');
const { differences } = require('./support/compare');

// The title picture fills the canvas; the prompt covers a little of it, and
// play looks nothing like it.
function looksLikeTitle(image, title) {
    return differences(image, title).length < 5000;
}

test('a game played with real keys: play, status lines, boost flame, loss, title', { timeout: 270000 }, async () => {
    const game = await openGame({ initScripts: [installFrameWatch] });
    const { tab } = game;
    try {
        const title = await waitForPicture(tab, 'the title with its prompt lit', 60, promptShows);

        await tab.keyDown(' ');
        await waitForPicture(tab, 'the scene with its four status lines after space', 30,
            (image) => !looksLikeTitle(image, title) && statusLinesShow(image));
        await tab.keyUp(' ');

        // Turned about, the ship boosts away from the disc and the enemy,
        // off the board, where it is soon lost and spins the flame away:
        // every frame is looked at, as screenshots could miss it.
        await tab.keyDown('k');
        const flameBefore = countPixels(await canvasImage(tab), boxes.flame, colours.flame);
        await tab.evaluate(({ box, colour, least }) => mollibekFrameWatch.watch(box, colour, least),
            { box: boxes.flame, colour: colourSource.flame, least: flameBefore + 300 });
        await tab.keyDown('o');
        await waitFor('the boost flame behind the ship', 30, () => tab.evaluate(() => mollibekFrameWatch.seen()));
        await tab.keyUp('o');
        await tab.keyUp('k');

        await waitForPicture(tab, 'the lost texts', 60,
            (image) => !looksLikeTitle(image, title) && lostTextsShow(image));
        await waitFor('the title\'s return after the loss', 60,
            async () => looksLikeTitle(await canvasImage(tab), title));

        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
    }
});
