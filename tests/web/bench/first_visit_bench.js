// A phone's first visit over a slow mobile network, from two servers: one
// that sends the files as they are (python3 -m http.server, tools/serve-web.sh,
// most object storage) and one that gzips every response at level 9.
//
// The phone: headless Chromium on a 390x844 touch screen at a pixel ratio of
// 3, its CPU slowed 4 times through the DevTools protocol (hence Chromium
// alone), a fresh profile for every visit. The network: Lighthouse's "Slow 4G", made by the
// benchmark's own server (slow_link.js): every response starts 150 ms late
// and all share one link of 180,000 bytes a second. (DevTools' network
// throttling slows the page's own requests only: the service worker's
// fetches, which carry every file on a first visit, would pass at full
// speed.)
//
//   bytes        every response body the server sends on the visit, until
//                the first title frame and the service worker keeping the
//                whole build (aims: 560,000 from the plain server, 420,000
//                gzipped)
//   first frame  navigation to the first title frame, the canvas's
//                data-first-frame (aims: 5.0 s and 4.0 s)
//
// Each is the median of three visits, and is set beside the link's floor:
// the bytes at the link's rate, plus two round trips (the page, then what
// it names).
//
// Usage: node tests/web/bench/first_visit_bench.js [--quick] [--timeline]
// (the page built into build-web/page/, or the folder MOLLIBEK_WEB_PAGE_DIR
// names). --quick makes one visit to each server, --timeline prints when the
// progress bar and the status line changed.
'use strict';
const { pageFolder, pageFile } = require('../support/game_page');
const { openBrowser } = require('../support/engines');
const { serveFolder } = require('../support/static_server');
const { slow4g } = require('../support/slow_link');
const { installProgressRecord } = require('../support/progress_record');
const { keptBuild } = require('../support/kept_build');
const { readBuild } = require('../../../platform/web/name_build');
const { median } = require('../support/median');

const quick = process.argv.includes('--quick');
const timeline = process.argv.includes('--timeline');
const visits = quick ? 1 : 3;

const phone = { viewport: { width: 390, height: 844 }, pixelRatio: 3, touch: true, mobile: true };
const cpuSlowdown = 4;
const roundTrips = 2;

const servers = [
    { name: 'plain', gzip: false, aims: { bytes: 560000, ms: 5000 } },
    { name: 'gzip -9', gzip: true, aims: { bytes: 420000, ms: 4000 } },
];

async function visit(gzip) {
    const server = await serveFolder(pageFolder(), { link: slow4g, gzip });
    const tab = await openBrowser({ ...phone, initScripts: [installProgressRecord] });
    try {
        const devtools = await tab.page.context().newCDPSession(tab.page);
        await devtools.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
        await tab.goto(server.url + pageFile);
        await tab.page.waitForSelector('#canvas[data-first-frame]', { timeout: 180000 });
        const firstFrameMs = Number(await tab.page.getAttribute('#canvas', 'data-first-frame'));
        await keptBuild(tab, readBuild(pageFolder()), 180);
        const progress = await tab.evaluate(() => mollibekProgress.read());
        return { firstFrameMs, sent: [...server.sent], bytes: server.sent.reduce((sum, { bytes }) => sum + bytes, 0),
                 progress };
    } finally {
        await tab.close();
        await server.close();
    }
}

function floorMs(bytes) {
    return 1000 * bytes / slow4g.bytesPerSecond + roundTrips * slow4g.latencyMs;
}

function printTimeline(progress, firstFrameMs) {
    for (const { ms, bar, max, status } of progress.filter(({ ms }) => ms <= firstFrameMs + 100))
        console.log(`    ${ms.toFixed(0).padStart(6)} ms  ${bar === null ? '' : `bar ${bar}/${max}  `}${JSON.stringify(status)}`);
}

async function measure({ name, gzip, aims }) {
    const results = [];
    for (let round = 0; round < visits; round++)
        results.push(await visit(gzip));
    const bytes = median(results.map((result) => result.bytes));
    const ms = median(results.map((result) => result.firstFrameMs));
    const middle = results.find((result) => result.firstFrameMs === ms) || results[0];
    console.log(`${name} server, median of ${visits}:`);
    for (const { path, bytes: fileBytes } of middle.sent)
        console.log(`  ${path.padEnd(24)} ${String(fileBytes).padStart(9)}`);
    const floor = floorMs(bytes);
    console.log(`  bytes sent ${bytes} (aim ${aims.bytes}: ${(bytes / aims.bytes).toFixed(2)} x); ` +
        `first title frame ${(ms / 1000).toFixed(2)} s (aim ${aims.ms / 1000} s: ${(ms / aims.ms).toFixed(2)} x; ` +
        `visits ${results.map((result) => (result.firstFrameMs / 1000).toFixed(2)).join(', ')} s); ` +
        `the link's floor ${(floor / 1000).toFixed(2)} s: ${(ms / floor).toFixed(2)} x`);
    if (timeline)
        printTimeline(middle.progress, middle.firstFrameMs);
}

(async () => {
    for (const server of servers)
        await measure(server);
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
