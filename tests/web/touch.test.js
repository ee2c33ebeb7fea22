// The touch controls on a phone, with real touch input: "Shoot" starts the
// game as the space bar does; each control holds its key while a finger is on
// it ("Boost" held spends fuel); fingers hold keys together and one lifted
// leaves the others; a finger sliding from one control onto the next moves
// the hold; a cancelled touch, the window's blur let everything go, while a
// mere change of focus does not. The browser's own touch handling stays out of the
// way: no scrolling, no zoom. The touch is real where the engine's automation
// makes it (Chromium's DevTools protocol, Firefox's WebDriver BiDi); WebKit's
// makes none, and there the test makes the Pointer Events of a touch screen
// by script (support/scripted_touch.js), as it makes a cancelled touch in
// Firefox.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { openGame, drawnFrame, middleOf, waitFor, waitForPicture } = require('./support/game_page');
const { installFrameWatch } = require('./support/frame_watch');
const { screens } = require('./support/screens');
const { boxes, statusLinesShow, promptShows } = require('./support/screen');
const { differences } = require('./support/compare');

const controls = [
    { name: 'Thrust', key: 'i' },
    { name: 'Boost', key: 'o' },
    { name: 'Turn left', key: 'j' },
    { name: 'Turn right', key: 'l' },
    { name: 'Turn about', key: 'k' },
    { name: 'Shoot', key: ' ' },
];

function keyHeld(tab, key) {
    return tab.evaluate((code) => Module._webKeyHeld(code) === 1, key.charCodeAt(0));
}

async function waitForKeys(tab, what, wanted) {
    await waitFor(what, 20, async () => {
        for (const [key, held] of Object.entries(wanted)) {
            if (await keyHeld(tab, key) !== held)
                return false;
        }
        return true;
    });
}

test('the touch controls on a phone hold the game\'s keys', { timeout: 240000 }, async (t) => {
    const game = await openGame({ screen: screens.phone, initScripts: [installFrameWatch] });
    const { tab } = game;
    const fingers = tab.touch;
        try {
        await waitForPicture(tab, 'the title with its prompt lit', 60, promptShows, drawnFrame);
        // (a page that learns of touch at the first touch shows its controls then)
        await fingers.down(1, await middleOf(tab, '#canvas'));
        await fingers.up(1);
        const middle = {};
        for (const { name } of controls)
            middle[name] = await middleOf(tab, `[aria-label="${name}"]`);

        await t.test('"Shoot" starts the game', async () => {
            await fingers.down(1, middle.Shoot);
            await waitForPicture(tab, 'the scene with its status lines after "Shoot"', 30, statusLinesShow, drawnFrame);
            await fingers.up(1);
            await waitForKeys(tab, 'space let go', { ' ': false });
        });

        await t.test('"Boost" held spends fuel', async () => {
            const before = await drawnFrame(tab);
            await fingers.down(1, middle.Boost);
            await waitFor('the BOOSTERS line to change', 30, async () =>
                differences(await drawnFrame(tab), before, boxes.boosters).length > 0);
            await fingers.up(1);
        });

        await t.test('each control holds its key while touched', async () => {
            for (const { name, key } of controls) {
                await fingers.down(1, middle[name]);
                await waitForKeys(tab, `"${name}" holding '${key}'`, { [key]: true });
                await fingers.up(1);
                await waitForKeys(tab, `"${name}" letting '${key}' go`, { [key]: false });
            }
        });

        await t.test('two fingers hold two keys, and one lifted leaves the other', async () => {
            await fingers.down(1, middle.Thrust);
            await fingers.down(2, middle['Turn left']);
            await waitForKeys(tab, 'thrust while turning', { i: true, j: true });
            await fingers.up(1);
            await waitForKeys(tab, 'turning on alone', { i: false, j: true });
            await fingers.up(2);
            await waitForKeys(tab, 'nothing held', { j: false });
        });

        await t.test('a finger sliding from "Turn left" onto "Turn right" moves the hold', async () => {
            await fingers.down(1, middle['Turn left']);
            await waitForKeys(tab, 'turning left', { j: true });
            const from = middle['Turn left'];
            const to = middle['Turn right'];
            for (let step = 1; step <= 4; step++)
                await fingers.move(1, { x: from.x + ((to.x - from.x) * step) / 4, y: from.y + ((to.y - from.y) * step) / 4 });
            await waitForKeys(tab, 'turning right instead', { j: false, l: true });
            await fingers.up(1);
            await waitForKeys(tab, 'nothing held', { l: false });
        });

        await t.test('a cancelled touch lets every control go', async () => {
            await fingers.down(1, middle.Thrust);
            await fingers.down(2, middle['Turn right']);
            await waitForKeys(tab, 'thrust while turning', { i: true, l: true });
            await fingers.cancel();
            await waitForKeys(tab, 'both let go', { i: false, l: false });
        });

        await t.test('the window\'s blur lets go, the focus moving within the page does not', async () => {
            await fingers.down(1, middle.Thrust);
            await waitForKeys(tab, 'thrust', { i: true });
            await tab.evaluate(() => document.getElementById('full-screen').focus());
            await tab.evaluate(() => document.getElementById('canvas').focus());
            assert.equal(await keyHeld(tab, 'i'), true, 'a change of focus let go of the thrust');
            await tab.evaluate(() => window.dispatchEvent(new Event('blur')));
            await waitForKeys(tab, 'thrust let go', { i: false });
            await fingers.up(1);
            assert.equal(await tab.evaluate(() => document.querySelectorAll('.control.held').length), 0,
                'a control still looks held');
        });

        await t.test('a swipe on the canvas neither scrolls nor zooms the page', async () => {
            const canvas = await middleOf(tab, '#canvas');
            await fingers.down(1, canvas);
            for (let step = 1; step <= 5; step++)
                await fingers.move(1, { x: canvas.x, y: canvas.y - 60 * step });
            await fingers.up(1);
            const view = await tab.evaluate(() => ({
                scrollX: window.scrollX,
                scrollY: window.scrollY,
                scale: window.visualViewport.scale,
            }));
            assert.deepEqual(view, { scrollX: 0, scrollY: 0, scale: 1 });
        });

        await t.test('no touch gesture of the browser\'s own on the canvas or the controls', async () => {
            const touchActions = await tab.evaluate(() =>
                [...document.querySelectorAll('#canvas, .control')].map((element) => getComputedStyle(element).touchAction));
            assert.deepEqual(touchActions, Array(7).fill('none'));
            // Headless Chromium never zooms on a double tap: the page's own
            // settings say it may not.
            const viewport = await tab.evaluate(() => document.querySelector('meta[name=viewport]').content);
            assert.match(viewport, /user-scalable=no/);
            assert.match(viewport, /maximum-scale=1\b/);
        });

        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
    }
});
