// A gamepad with the standard mapping, faked in the page (headless Chromium
// has none): A starts the game as the space bar does, every mapped button and
// the left stick beyond its dead zone hold their keys and let them go, the
// stick within the dead zone holds nothing, a pad that goes lets its keys go,
// and the keys line shows the pad's buttons while one is connected. A key
// held by the pad and the keyboard stays held until both let go.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { openGame, drawnFrame, waitFor, waitForPicture } = require('./support/game_page');
const { installFrameWatch } = require('./support/frame_watch');
const { statusLinesShow, promptShows } = require('./support/screen');

// Runs in the page before its own scripts: navigator.getGamepads() hands out
// a snapshot of one standard pad while it is connected, as Chrome does.
//
//   mollibekPad.connect() / disconnect()   plugs the pad in or out, with the
//                                          browser's event
//   mollibekPad.press(button, pressed)     a button down or up
//   mollibekPad.stick(x)                   the left stick's x
function installFakePad() {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    const axes = [0, 0, 0, 0];
    let connected = false;
    const snapshot = () => ({
        id: 'Mollibek test pad (STANDARD GAMEPAD)', index: 0, connected, mapping: 'standard',
        timestamp: performance.now(),
        buttons: buttons.map((button) => ({ ...button })),
        axes: [...axes],
    });
    navigator.getGamepads = () => [connected ? snapshot() : null, null, null, null];
    const announce = (type) => {
        const event = new Event(type);
        Object.defineProperty(event, 'gamepad', { value: snapshot() });
        window.dispatchEvent(event);
    };
    window.mollibekPad = {
        connect: () => {
            connected = true;
            announce('gamepadconnected');
        },
        disconnect: () => {
            connected = false;
            announce('gamepaddisconnected');
        },
        press: (button, pressed) => {
            buttons[button] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
        },
        stick: (x) => {
            axes[0] = x;
        },
    };
}

// The cases the desktop's gamepad test plays too: each mapped button by its
// number here, and the left stick.
function sharedCases() {
    const file = path.join(__dirname, '..', 'support', 'gamepad_cases.txt');
    const keyNamed = (name) => (name === 'space' ? ' ' : name);
    const buttons = [];
    const sticks = [];
    for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
        const words = line.trim().split(/\s+/);
        if (words[0] === 'button')
            buttons.push({ button: Number(words[1]), key: keyNamed(words[3]), name: words.slice(4).join(' ') });
        else if (words[0] === 'stick')
            sticks.push([Number(words[1]), words[2] === 'none' ? [] : [keyNamed(words[2])]]);
    }
    return { buttons, sticks };
}
const { buttons: mappedButtons, sticks: stickCases } = sharedCases();
const gameKeys = [' ', 'i', 'o', 'j', 'l', 'k'];

function heldKeys(page) {
    return page.evaluate((keys) => keys.filter((key) => Module._webKeyHeld(key.charCodeAt(0)) === 1), gameKeys);
}

async function waitForHeld(page, what, keys) {
    await waitFor(what, 20, async () => JSON.stringify(await heldKeys(page)) === JSON.stringify(keys));
}

// Resolves once the page has had a few animation frames, each of which reads
// the pad.
function someFrames(page) {
    return page.evaluate(() => new Promise((resolve) => {
        let left = 5;
        const next = () => (--left === 0 ? resolve() : requestAnimationFrame(next));
        requestAnimationFrame(next);
    }));
}

const pad = (page, method, ...values) => page.evaluate(({ method, values }) => mollibekPad[method](...values), { method, values });

test('a gamepad holds the game\'s keys', { timeout: 240000 }, async (t) => {
    const game = await openGame({ initScripts: [installFakePad, installFrameWatch] });
    const { page } = game;
    const padKeysShown = () => page.locator('#keys .pad-keys').isVisible();
    try {
        await waitForPicture(page, 'the title with its prompt lit', 60, promptShows, drawnFrame);
        assert.equal(await padKeysShown(), false);
        await pad(page, 'connect');
        await waitFor('the keys line showing the pad\'s buttons', 20, padKeysShown);

        await t.test('A starts the game', async () => {
            await pad(page, 'press', 0, true);
            await waitForPicture(page, 'the scene with its status lines after A', 30, statusLinesShow, drawnFrame);
            await pad(page, 'press', 0, false);
            await waitForHeld(page, 'nothing held', []);
        });

        await t.test('each mapped button holds its key and lets it go', async () => {
            for (const { button, name, key } of mappedButtons) {
                await pad(page, 'press', button, true);
                await waitForHeld(page, `${name} holding '${key}'`, [key]);
                await pad(page, 'press', button, false);
                await waitForHeld(page, `${name} letting '${key}' go`, []);
            }
        });

        await t.test('the left stick turns beyond its dead zone, and only there', async () => {
            for (const [x, keys] of stickCases) {
                await pad(page, 'stick', x);
                await someFrames(page);
                await waitForHeld(page, `the stick at ${x}`, keys);
            }
            await pad(page, 'stick', 0);
        });

        await t.test('the keyboard and the pad hold a key together', async () => {
            await page.keyboard.down('i');
            await pad(page, 'press', 12, true);
            await waitForHeld(page, 'thrust', ['i']);
            await pad(page, 'press', 12, false);
            await someFrames(page);
            assert.deepEqual(await heldKeys(page), ['i'], 'the pad let go of the keyboard\'s key');
            await page.keyboard.up('i');
            await waitForHeld(page, 'nothing held', []);
        });

        await t.test('a pad that goes lets its keys go', async () => {
            await pad(page, 'press', 1, true);
            await waitForHeld(page, 'boost', ['o']);
            await pad(page, 'disconnect');
            await waitForHeld(page, 'boost let go', []);
            await waitFor('the keys line back to the keyboard\'s keys', 20, async () => !(await padKeysShown()));
        });

        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
    }
});
