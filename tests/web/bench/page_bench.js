// The page's costs against bare pages measured in the same run, in headless
// Chromium, each page from a fresh profile (a cold cache):
//
//   download    every byte the server sends on a first visit, until the
//               first frame and the service worker keeping the page for
//               offline play: each request, raw and as gzip -9 would send
//               it, a file asked for twice counted twice (aim: under 1.5 MB)
//   first frame from navigation to the first title frame, against the bare
//               page that only makes a WebGL context as the page makes it, on
//               the same shell page, and shows one cleared frame (aim: under
//               1.3 times)
//   frame       the main thread's time in an animation frame of play (tick,
//               frame, the renderer's WebGL calls), against the bare page
//               that draws the same textured layers with plain WebGL, their
//               corners worked out once in one buffer (aim: under 1.1 times)
//
// Usage: node tests/web/bench/page_bench.js [--quick]   (the pages built
// into build-web/page/, or the folder MOLLIBEK_WEB_PAGE_DIR names)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { openGame, pageFolder, pageFile, waitForPicture } = require('../support/game_page');
const { installFrameTimer } = require('../support/frame_timer');
const { median } = require('../support/median');
const { statusLinesShow } = require('../support/screen');

const quick = process.argv.includes('--quick');
const navigationRounds = quick ? 1 : 7;
const frameSeconds = quick ? 1 : 8;
const downloadAim = 1.5e6;

const barePage = 'bare_webgl.html';
const bareLayersPage = 'bare_layers.html';

// The page's first frame, in milliseconds from the start of the navigation
// (the page's time origin), as the shell page notes it on the canvas.
async function firstFrameMs(page) {
    await page.waitForSelector('#canvas[data-first-frame]', { timeout: 60000 });
    return Number(await page.getAttribute('#canvas', 'data-first-frame'));
}

async function downloads() {
    const game = await openGame();
    try {
        await firstFrameMs(game.page);
        if (fs.existsSync(path.join(pageFolder(), 'service_worker.js')))
            await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
        const sent = new Map();
        for (const request of game.server.requests) {
            const file = request === '/' ? pageFile : request.slice(1);
            if (!sent.has(file)) {
                const bytes = fs.readFileSync(path.join(pageFolder(), file));
                sent.set(file, { times: 0, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length });
            }
            sent.get(file).times++;
        }
        console.log('sent on a first visit (bytes):');
        let raw = 0;
        let gzip = 0;
        for (const [file, { times, raw: fileRaw, gzip: fileGzip }] of sent) {
            console.log(`  ${file.padEnd(18)} ${String(fileRaw).padStart(9)} raw ${String(fileGzip).padStart(9)} gzip -9` +
                (times > 1 ? `  (${times} times)` : ''));
            raw += times * fileRaw;
            gzip += times * fileGzip;
        }
        console.log(`  ${'all'.padEnd(18)} ${String(raw).padStart(9)} raw ${String(gzip).padStart(9)} gzip -9` +
            ` = ${(gzip / downloadAim).toFixed(2)} x the aim of 1.5 MB`);
    } finally {
        await game.close();
    }
}

async function navigation(file) {
    const game = await openGame({ file });
    try {
        return await firstFrameMs(game.page);
    } finally {
        await game.close();
    }
}

async function firstFrames() {
    const gameMs = [];
    const bareMs = [];
    for (let round = 0; round < navigationRounds; round++) {
        gameMs.push(await navigation(pageFile));
        bareMs.push(await navigation(barePage));
    }
    const game = median(gameMs);
    const bare = median(bareMs);
    console.log(`first frame after navigation, cold cache, median of ${navigationRounds}: ` +
        `${game.toFixed(0)} ms, bare WebGL page ${bare.toFixed(0)} ms = ${(game / bare).toFixed(2)} x`);
}

// The main thread's time per animation frame over frameSeconds, once the
// page has drawn for a second: on average and in the median frame, read with
// the fine clock of an isolated page.
async function frameCost(file, startPlay) {
    const game = await openGame({ file, initScripts: [installFrameTimer], isolated: true });
    try {
        await firstFrameMs(game.page);
        await startPlay(game.tab);
        await new Promise((resolve) => setTimeout(resolve, 1000));
        await game.page.evaluate(() => mollibekFrameTimes.reset());
        await new Promise((resolve) => setTimeout(resolve, frameSeconds * 1000));
        const { frames, busyMs, medianMs } = await game.page.evaluate(() => mollibekFrameTimes.read());
        return { frames, perFrameMs: busyMs / frames, medianMs };
    } finally {
        await game.close();
    }
}

async function frames() {
    const play = await frameCost(pageFile, async (tab) => {
        await tab.keyDown(' ');
        await waitForPicture(tab, 'play with its status lines', 30, statusLinesShow);
        await tab.keyUp(' ');
    });
    const bare = await frameCost(bareLayersPage, async () => {});
    console.log(`main thread per animation frame of play: ${play.perFrameMs.toFixed(3)} ms over ${play.frames} frames, ` +
        `bare layers ${bare.perFrameMs.toFixed(3)} ms over ${bare.frames} = ${(play.perFrameMs / bare.perFrameMs).toFixed(2)} x; ` +
        `median frame ${play.medianMs.toFixed(3)} ms, bare layers ${bare.medianMs.toFixed(3)} ms = ` +
        `${(play.medianMs / bare.medianMs).toFixed(2)} x`);
}

(async () => {
    await downloads();
    await firstFrames();
    await frames();
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
