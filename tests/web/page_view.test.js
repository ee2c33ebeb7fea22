// The page on every screen: on phones and tablets each way up and on
// desktops, the whole game shows with nothing to scroll, the canvas square
// and wholly on screen, its drawing buffer 512 x 512; touch screens have the
// six controls, large enough, on screen, clear of the canvas and of each
// other, and desktops none, their canvas at 512 CSS pixels. Full screen takes
// the game, as large as it fits, keys and touch holding as before, and
// leaving it brings the page back as it was; where the browser has no full
// screen there is no button for it.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { openGame, waitFor } = require('./support/game_page');
const { screens } = require('./support/screens');
const { touchScreen, middleOf } = require('./support/touch_screen');

const controlNames = ['Thrust', 'Boost', 'Turn left', 'Turn right', 'Turn about', 'Shoot'];

// Where the canvas and the controls stand, in CSS pixels of the viewport.
function layout(page) {
    return page.evaluate((names) => {
        const box = (element) => {
            const { x, y, width, height } = element.getBoundingClientRect();
            return { x, y, width, height };
        };
        const canvas = document.getElementById('canvas');
        const gl = canvas.getContext('webgl');
        const controls = [...document.querySelectorAll('button[aria-label]')]
            .filter((button) => names.includes(button.getAttribute('aria-label')))
            .map((button) => ({ name: button.getAttribute('aria-label'), shown: button.checkVisibility(), ...box(button) }));
        return {
            viewport: { width: window.innerWidth, height: window.innerHeight },
            scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
            canvas: box(canvas),
            buffer: { width: gl.drawingBufferWidth, height: gl.drawingBufferHeight },
            controls,
        };
    }, controlNames);
}

const inside = (box, { width, height }) =>
    box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.5 && box.y + box.height <= height + 0.5;

const apart = (a, b) =>
    a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5 || a.y + a.height <= b.y + 0.5 || b.y + b.height <= a.y + 0.5;

function checkFits(seen, touch) {
    assert.ok(seen.scroll.width <= seen.viewport.width && seen.scroll.height <= seen.viewport.height,
        `the page scrolls: ${JSON.stringify(seen.scroll)} in ${JSON.stringify(seen.viewport)}`);
    assert.ok(Math.abs(seen.canvas.width - seen.canvas.height) < 0.5, `the canvas is not square: ${JSON.stringify(seen.canvas)}`);
    assert.ok(inside(seen.canvas, seen.viewport), `the canvas is cut off: ${JSON.stringify(seen.canvas)}`);
    assert.deepEqual(seen.buffer, { width: 512, height: 512 });
    if (!touch) {
        assert.deepEqual(seen.controls.filter((control) => control.shown), [], 'touch controls with a mouse');
        return;
    }
    assert.deepEqual(seen.controls.filter((control) => control.shown).map((control) => control.name).sort(),
        [...controlNames].sort());
    for (const control of seen.controls) {
        assert.ok(control.width >= 48 && control.height >= 48, `"${control.name}" is too small: ${JSON.stringify(control)}`);
        assert.ok(inside(control, seen.viewport), `"${control.name}" is off the screen: ${JSON.stringify(control)}`);
        assert.ok(apart(control, seen.canvas), `"${control.name}" covers the canvas`);
        for (const other of seen.controls) {
            if (other !== control)
                assert.ok(apart(control, other), `"${control.name}" covers "${other.name}"`);
        }
    }
}

function thrustHeld(page) {
    return page.evaluate(() => Module._webKeyHeld('i'.charCodeAt(0)) === 1);
}

// Thrust held and let go, by a finger on a touch screen, else by the key.
async function holdThrust(page, device) {
    const fingers = device.hasTouch && (await touchScreen(page));
    if (fingers)
        await fingers.down(1, await middleOf(page.getByRole('button', { name: 'Thrust', exact: true })));
    else
        await page.keyboard.down('i');
    await waitFor('thrust held', 20, () => thrustHeld(page));
    if (fingers)
        await fingers.up(1);
    else
        await page.keyboard.up('i');
    await waitFor('thrust let go', 20, async () => !(await thrustHeld(page)));
}

async function openOn(device, initScripts = []) {
    const game = await openGame({ device, initScripts });
    await game.page.waitForSelector('#canvas[data-first-frame]', { timeout: 60000 });
    return game;
}

test('the page fits every screen', { timeout: 600000 }, async (t) => {
    for (const [name, device] of Object.entries(screens)) {
        await t.test(`${name}, ${device.viewport.width} x ${device.viewport.height}`, async () => {
            const game = await openOn(device);
            try {
                const seen = await layout(game.page);
                checkFits(seen, device.hasTouch);
                // a desktop shows the canvas at 512 CSS pixels where it fits
                if (!device.hasTouch)
                    assert.equal(seen.canvas.width, 512);
                assert.deepEqual(game.complaints, []);
            } finally {
                await game.close();
            }
        });
    }
});

test('full screen takes the game and gives the page back', { timeout: 300000 }, async (t) => {
    for (const name of ['laptop', 'phone']) {
        await t.test(name, async () => {
            const device = screens[name];
            const game = await openOn(device);
            const { page } = game;
            try {
                const before = await layout(page);
                const button = page.getByRole('button', { name: 'Full screen', exact: true });
                await button.click();
                await waitFor('full screen', 20, async () =>
                    await page.evaluate(() => document.fullscreenElement !== null) &&
                    await button.getAttribute('aria-pressed') === 'true');
                const full = await layout(page);
                checkFits(full, device.hasTouch);
                // larger on a desktop; a phone's canvas already fills its width
                if (device.hasTouch)
                    assert.ok(full.canvas.width >= before.canvas.width, 'the canvas shrank in full screen');
                else
                    assert.ok(full.canvas.width > before.canvas.width, 'the canvas did not grow in full screen');
                await holdThrust(page, device);

                // Escape, or the system's gesture, as the page sees them
                await page.evaluate(() => document.exitFullscreen());
                await waitFor('the page back', 20, async () =>
                    await page.evaluate(() => document.fullscreenElement === null) &&
                    await button.getAttribute('aria-pressed') === 'false');
                assert.deepEqual(await layout(page), before);
                assert.deepEqual(game.complaints, []);
            } finally {
                await game.close();
            }
        });
    }

    await t.test('no button where the browser has no full screen', async () => {
        const noFullScreen = () => Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
        const game = await openOn(screens.phone, [noFullScreen]);
        try {
            await game.page.waitForSelector('#full-screen[aria-pressed]', { state: 'attached' });
            assert.equal(await game.page.getByRole('button', { name: 'Full screen' }).count(), 0);
            assert.deepEqual(game.complaints, []);
        } finally {
            await game.close();
        }
    });
});
