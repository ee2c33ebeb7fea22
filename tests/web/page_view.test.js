// The page on every screen: on phones and tablets each way up and on
// desktops, the whole game shows with nothing to scroll, the canvas square
// and wholly on screen, its drawing buffer 512 x 512; touch screens have the
// six controls, large enough, on screen, clear of the canvas and of each
// other, and desktops none, their canvas at 512 CSS pixels. Full screen takes
// the game, as large as it fits, keys and touch holding as before, and
// leaving it brings the page back as it was; where the browser has no full
// screen there is no button for it. The controls come out the same whether
// the browser tells of its touch screen from the start or the page learns
// of it at the first touch.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { engine } = require('./support/engines');
const { openGame, middleOf, waitFor } = require('./support/game_page');
const { screens } = require('./support/screens');

const controlNames = ['Thrust', 'Boost', 'Turn left', 'Turn right', 'Turn about', 'Shoot'];

// Where the canvas and the controls stand, in CSS pixels of the viewport.
function layout(tab) {
    return tab.evaluate((names) => {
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

function thrustHeld(tab) {
    return tab.evaluate(() => Module._webKeyHeld('i'.charCodeAt(0)) === 1);
}

// Thrust held and let go, by a finger on a touch screen, else by the key.
async function holdThrust(tab, screen) {
    if (screen.touch)
        await tab.touch.down(1, await middleOf(tab, '[aria-label="Thrust"]'));
    else
        await tab.keyDown('i');
    await waitFor('thrust held', 20, () => thrustHeld(tab));
    if (screen.touch)
        await tab.touch.up(1);
    else
        await tab.keyUp('i');
    await waitFor('thrust let go', 20, async () => !(await thrustHeld(tab)));
}

async function openOn(screen, initScripts = []) {
    const game = await openGame({ screen, initScripts });
    await waitFor('the first frame', 60, () => game.tab.evaluate(() => 'firstFrame' in document.getElementById('canvas').dataset));
    return game;
}

// The page's layout once two animation frames have passed.
async function settledLayout(tab) {
    await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return layout(tab);
}

test('the page fits every screen', { timeout: 600000 }, async (t) => {
    for (const [name, screen] of Object.entries(screens)) {
        await t.test(`${name}, ${screen.viewport.width} x ${screen.viewport.height}`, async (t) => {
            const game = await openOn(screen);
            try {
                if (game.tab.viewport.width !== screen.viewport.width)
                    t.diagnostic(`the engine's narrowest window: ${JSON.stringify(game.tab.viewport)}`);
                // (WebKit's page learns of touch at the first)
                if (screen.touch && !game.tab.touch.real)
                    await touchTheCanvas(game.tab);
                const seen = await settledLayout(game.tab);
                checkFits(seen, screen.touch);
                // a desktop shows the canvas at 512 CSS pixels where it fits
                if (!screen.touch)
                    assert.equal(seen.canvas.width, 512);
                assert.deepEqual(await game.complaints(), []);
            } finally {
                await game.close();
            }
        });
    }
});

// A finger on the canvas: the page learns of the touch screen there, and the
// game takes no key.
async function touchTheCanvas(tab) {
    await tab.touch.down(1, await middleOf(tab, '#canvas'));
    await tab.touch.up(1);
    await waitFor('the touch look', 20, () => tab.evaluate(() => document.documentElement.classList.contains('touch')));
}

// (WebKit's automation has no touch screen to tell of: its page always
// learns at the first touch, and the test above sees its controls.)
test('the controls are the same whether touch is known from the start or learnt at the first touch',
    { timeout: 300000, skip: engine === 'webkit' && 'no touch screen to tell the page of' }, async (t) => {
        const hideTouchScreen = () => Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { get: () => 0 });
        for (const name of ['phone', 'phone on its side']) {
            await t.test(name, async () => {
                const known = await openOn(screens[name]);
                let fromTheStart;
                try {
                    fromTheStart = await settledLayout(known.tab);
                } finally {
                    await known.close();
                }
                const learnt = await openOn(screens[name], [hideTouchScreen]);
                try {
                    assert.equal(await learnt.tab.evaluate(() => document.documentElement.classList.contains('touch')), false);
                    await touchTheCanvas(learnt.tab);
                    assert.deepEqual(await settledLayout(learnt.tab), fromTheStart);
                    assert.deepEqual(await learnt.complaints(), []);
                } finally {
                    await learnt.close();
                }
            });
        }
    });

const fullScreenPressed = (tab) => tab.evaluate(() => document.getElementById('full-screen').getAttribute('aria-pressed'));

test('full screen takes the game and gives the page back', { timeout: 300000 }, async (t) => {
    for (const name of ['laptop', 'phone']) {
        await t.test(name, async () => {
            const screen = screens[name];
            const game = await openOn(screen);
            const { tab } = game;
            try {
                if (screen.touch && !tab.touch.real)
                    await touchTheCanvas(tab);
                const before = await settledLayout(tab);
                await tab.click(await middleOf(tab, '#full-screen'));
                await waitFor('full screen', 20, async () =>
                    await tab.evaluate(() => document.fullscreenElement !== null) && await fullScreenPressed(tab) === 'true');
                const full = await settledLayout(tab);
                checkFits(full, screen.touch);
                // larger on a desktop; a phone's canvas already fills its width
                if (screen.touch)
                    assert.ok(full.canvas.width >= before.canvas.width, 'the canvas shrank in full screen');
                else
                    assert.ok(full.canvas.width > before.canvas.width, 'the canvas did not grow in full screen');
                await holdThrust(tab, screen);

                // Escape, or the system's gesture, as the page sees them
                await tab.evaluate(() => document.exitFullscreen());
                await waitFor('the page back', 20, async () =>
                    await tab.evaluate(() => document.fullscreenElement === null) && await fullScreenPressed(tab) === 'false');
                assert.deepEqual(await settledLayout(tab), before);
                assert.deepEqual(await game.complaints(), []);
            } finally {
                await game.close();
            }
        });
    }

    await t.test('no button where the browser has no full screen', { skip: engine === 'webkit' && 'no script runs before the page\'s own' }, async () => {
        const noFullScreen = () => Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
        const game = await openOn(screens.phone, [noFullScreen]);
        try {
            await waitFor('the button looked at', 20, async () => await fullScreenPressed(game.tab) !== null);
            assert.equal(await game.tab.evaluate(() => document.getElementById('full-screen').checkVisibility()), false);
            assert.deepEqual(await game.complaints(), []);
        } finally {
            await game.close();
        }
    });
});
