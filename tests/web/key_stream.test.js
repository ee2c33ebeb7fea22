// A stream of random key presses and releases into the page, as the desktop
// game gets in its key stream test: the game's keys, their upper-case twins,
// other letters, digits and space, through the title, play and lost ships.
// The page must write no error or warning, and its memory must stay flat:
// the game's wasm memory must not grow at all (it allocates nothing after
// start-up), and the JavaScript heap, measured every few seconds after a
// forced collection, must not grow from the first third of the readings to
// the last by more than a small allowance (single readings waver by some
// hundred kilobytes, the browser's own bookkeeping).
// MOLLIBEK_WEB_KEY_STREAM_SECONDS sets how long the stream runs (60 s by
// default).
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { openGame, canvasImage, waitForPicture } = require('./support/game_page');
const { median } = require('./support/median');
const { statusLinesShow, promptShows } = require('./support/screen');

const seconds = Number(process.env.MOLLIBEK_WEB_KEY_STREAM_SECONDS || 60);
// The first seconds fill the caches of the browser and its WebGL.
const settleSeconds = Math.min(seconds / 4, 10);
// How much the collected JavaScript heap may grow once settled.
const heapAllowance = 512 * 1024;

const gameKeys = ['i', 'a', 'o', 's', 'j', 'l', 'k', ' ', ' '];
const otherKeys = ['I', 'A', 'O', 'S', 'J', 'L', 'K', 'Q', 'Z', 'x', 'q', '0', '1', '5', '9', 'Enter', 'Escape', 'Tab'];

// The same keys every run (a small linear congruential generator); only
// their timing varies.
let seed = 1987;
function random(n) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return Math.floor((seed / 2147483648) * n);
}

function pickKey() {
    const keys = random(3) === 0 ? otherKeys : gameKeys;
    return keys[random(keys.length)];
}

async function memory(page, session) {
    await session.send('HeapProfiler.collectGarbage');
    const { metrics } = await session.send('Performance.getMetrics');
    const heap = metrics.find((metric) => metric.name === 'JSHeapUsedSize').value;
    const wasm = await page.evaluate(() => Module.HEAPU8.length);
    return { heap, wasm };
}

test(`${seconds} s of random keys: no error or warning, memory flat`, { timeout: (seconds + 120) * 1000 }, async () => {
    assert.ok(seconds >= 20, `MOLLIBEK_WEB_KEY_STREAM_SECONDS should be 20 seconds or more, not '${seconds}'`);
    const game = await openGame();
    const { page } = game;
    try {
        const session = await page.context().newCDPSession(page);
        await session.send('Performance.enable');
        await waitForPicture(game.tab, 'the title with its prompt lit', 60, promptShows);

        const started = Date.now();
        const elapsed = () => (Date.now() - started) / 1000;
        const readings = [];
        let played = false;
        let sampledAt = 0;
        while (elapsed() < seconds) {
            const key = pickKey();
            switch (random(4)) {
            case 0:
            case 1:
                await page.keyboard.down(key);
                break;
            case 2:
                await page.keyboard.up(key);
                break;
            default:
                await page.keyboard.press(key);
            }
            if (elapsed() - sampledAt >= 3) {
                sampledAt = elapsed();
                if (!played && statusLinesShow(await canvasImage(game.tab)))
                    played = true;
                if (elapsed() >= settleSeconds)
                    readings.push(await memory(page, session));
            }
            await new Promise((resolve) => setTimeout(resolve, 10 * random(5)));
        }

        readings.push(await memory(page, session));
        const third = Math.floor(readings.length / 3);
        const heapFirst = median(readings.slice(0, third).map(({ heap }) => heap));
        const heapLast = median(readings.slice(-third).map(({ heap }) => heap));
        console.log(`JavaScript heap after ${settleSeconds} s (kB): ` +
            readings.map(({ heap }) => Math.round(heap / 1024)).join(' '));
        console.log(`wasm memory (bytes): ${[...new Set(readings.map(({ wasm }) => wasm))].join(' ')}`);
        assert.deepEqual(await game.complaints(), []);
        assert.ok(played, `in ${seconds} s of random keys no game was seen in play`);
        assert.ok(readings.every(({ wasm }) => wasm === readings[0].wasm), 'the wasm memory grew');
        assert.ok(heapLast - heapFirst <= heapAllowance,
            `the JavaScript heap grew from ${heapFirst} to ${heapLast} bytes (medians of the first and last thirds)`);
    } finally {
        await game.close();
    }
});
