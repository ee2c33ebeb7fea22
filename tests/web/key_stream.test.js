// A stream of random key presses and releases into the page, as the desktop
// game gets in its key stream test: the game's keys, their upper-case twins,
// other letters, digits and space, through the title, play and lost ships.
// The page must write no error or warning, and its memory must stay flat:
// the game's wasm memory must not grow at all (it allocates nothing after
// start-up), and the JavaScript heap, measured after a forced collection,
// must not grow past a small allowance once settled.
// MOLLIBEK_WEB_KEY_STREAM_SECONDS sets how long the stream runs (60 s by
// default).
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { openGame, canvasImage, waitForPicture } = require('./support/game_page');
const { statusLinesShow, promptShows } = require('./support/screen');

const seconds = Number(process.env.MOLLIBEK_WEB_KEY_STREAM_SECONDS || 60);
// The first seconds fill the caches of the browser and the GL emulation.
const settleSeconds = Math.min(seconds / 4, 10);
// How much the collected JavaScript heap may waver once settled.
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
    assert.ok(seconds > 0, `MOLLIBEK_WEB_KEY_STREAM_SECONDS should be a number of seconds, not '${seconds}'`);
    const game = await openGame();
    const { page } = game;
    try {
        const session = await page.context().newCDPSession(page);
        await session.send('Performance.enable');
        await waitForPicture(page, 'the title with its prompt lit', 60, promptShows);

        const started = Date.now();
        const elapsed = () => (Date.now() - started) / 1000;
        let settled = null;
        let largest = null;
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
                if (!played && statusLinesShow(await canvasImage(page)))
                    played = true;
                if (elapsed() >= settleSeconds) {
                    const now = await memory(page, session);
                    settled = settled || now;
                    largest = {
                        heap: Math.max(now.heap, largest ? largest.heap : 0),
                        wasm: Math.max(now.wasm, largest ? largest.wasm : 0),
                    };
                }
            }
            await new Promise((resolve) => setTimeout(resolve, 10 * random(5)));
        }

        const final = await memory(page, session);
        console.log(`JavaScript heap: ${settled.heap} bytes after ${settleSeconds} s, at most ${largest.heap} after ` +
            `that, ${final.heap} at the end; wasm memory ${settled.wasm}, at most ${largest.wasm}`);
        assert.deepEqual(game.complaints, []);
        assert.ok(played, `in ${seconds} s of random keys no game was seen in play`);
        assert.equal(largest.wasm, settled.wasm, 'the wasm memory grew');
        assert.ok(largest.heap - settled.heap <= heapAllowance,
            `the JavaScript heap grew by ${largest.heap - settled.heap} bytes after the first ${settleSeconds} s`);
    } finally {
        await game.close();
    }
});
