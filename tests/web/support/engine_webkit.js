// WebKit for the page's tests (see engines.js): WebKitGTK's MiniBrowser
// through WebKitWebDriver, which speaks classic W3C WebDriver (plain HTTP),
// in a window of the test's X server. Its pixel ratio is GTK's scale
// (GDK_SCALE). What its automation cannot do, and what the tab does instead:
//   - no touch screen (touch actions arrive as a mouse, maxTouchPoints is 0):
//     touch is the Pointer Events of a touch screen made by script, and the
//     page learns of touch at the first;
//   - no script before the page's own: initScripts run once it has loaded;
//   - no console to read: each page, once loaded, gathers its own errors,
//     warnings and uncaught errors for the tab to read, and the problem the
//     page shows its player (p#error) stands for those of its loading;
//   - no offline switch: stopping the server is all;
//   - a private session without an HTTP cache: every request reaches the
//     server, even one that asks for the browser's cache.
// The window's toolbar keeps the viewport at least 447 pixels wide.
'use strict';
const { spawn } = require('node:child_process');
const { PNG } = require('pngjs');
const { scriptedTouch } = require('./scripted_touch');
const { waitFor } = require('./wait_for');

const driverPath = '/usr/bin/WebKitWebDriver';
const miniBrowserPath = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Runs in each page once it has loaded: its complaints gathered from now on.
function gatherComplaints() {
    if (window.mollibekComplaints)
        return;
    const complaints = [];
    window.mollibekComplaints = complaints;
    for (const type of ['error', 'warn']) {
        const log = console[type].bind(console);
        console[type] = (...parts) => {
            complaints.push(`${type}: ${parts.join(' ')}`);
            log(...parts);
        };
    }
    window.addEventListener('error', (event) => complaints.push(`uncaught: ${event.message}`));
    window.addEventListener('unhandledrejection', (event) => complaints.push(`uncaught: ${event.reason}`));
}

function readComplaints() {
    const error = document.getElementById('error');
    return [...(window.mollibekComplaints || []), ...(error && error.textContent ? [`shown: ${error.textContent}`] : [])];
}

// The driver on a port of its own, and a client of its HTTP interface. A
// driver that ends before it answers (its port taken, say) is started anew on
// another port; a loaded machine may take its time to start one.
async function startDriver(pixelRatio) {
    const deadline = Date.now() + 60000;
    for (let launches = 1; ; launches++) {
        const port = 20000 + Math.floor(Math.random() * 40000);
        const driver = spawn(driverPath, [`--port=${port}`], {
            stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, GDK_SCALE: String(pixelRatio) } });
        const call = async (method, route, body) => {
            const response = await fetch(`http://127.0.0.1:${port}${route}`, {
                method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
            });
            const { value } = await response.json();
            if (!response.ok)
                throw new Error(`WebDriver ${method} ${route}: ${value.error}: ${value.message}`);
            return value;
        };
        for (;;) {
            try {
                await call('GET', '/status');
                return { call, stop: () => driver.kill() };
            } catch (error) {
                if (Date.now() > deadline || (driver.exitCode !== null && launches === 3)) {
                    driver.kill();
                    throw new Error(`${driverPath} did not start (${launches} launches): ${error.message}`);
                }
                if (driver.exitCode !== null)
                    break;
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
        }
    }
}

async function openBrowser({ viewport, pixelRatio, initScripts }) {
    const driver = await startDriver(pixelRatio);
    let session;
    try {
        session = await driver.call('POST', '/session', { capabilities: { alwaysMatch: {
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: miniBrowserPath, args: ['--automation'] },
        } } });
        const call = (method, route, body) => driver.call(method, `/session/${session.sessionId}${route}`, body);
        // fn(arg) in the page, its promise awaited
        const evaluate = async (fn, arg) => {
            const { value, error } = await call('POST', '/execute/async', {
                script: `const [source, arg, done] = arguments;
                         Promise.resolve().then(() => (0, eval)('(' + source + ')')(arg))
                             .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
                args: [fn.toString(), arg === undefined ? null : arg],
            });
            if (error !== undefined)
                throw new Error(`in the page: ${error}`);
            return value;
        };
        // The toolbar and the frame around the page, measured once.
        const got = await evaluate(() => ({ width: innerWidth, height: innerHeight, outerWidth, outerHeight }));
        await call('POST', '/window/rect', { x: 0, y: 0,
            width: viewport.width + got.outerWidth - got.width, height: viewport.height + got.outerHeight - got.height });
        const size = await evaluate(() => ({ width: innerWidth, height: innerHeight }));

        const earlier = [];
        const loaded = async () => {
            for (const script of [gatherComplaints, ...initScripts])
                await evaluate(script);
        };
        const leave = async () => earlier.push(...(await evaluate(readComplaints).catch(() => [])));
        const keys = (type, key) => call('POST', '/actions', {
            actions: [{ type: 'key', id: 'keyboard', actions: [{ type, value: key }] }] });
        return {
            engine: 'webkit',
            viewport: size,
            goto: async (url) => {
                await leave();
                await call('POST', '/url', { url });
                await loaded();
            },
            // (WebDriver's refresh reloads past the page's service worker,
            // as a reload that bypasses caches does: a player's reload is the
            // page's own)
            reload: async () => {
                await leave();
                await evaluate(() => {
                    window.mollibekLeft = true;
                    location.reload();
                });
                await waitFor('the page loaded again', 60, () => evaluate(() =>
                    !window.mollibekLeft && document.readyState === 'complete').catch(() => false));
                await loaded();
            },
            evaluate,
            keyDown: (key) => keys('keyDown', key),
            keyUp: (key) => keys('keyUp', key),
            click: ({ x, y }) => call('POST', '/actions', { actions: [{
                type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
                    { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                    { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] }),
            touch: scriptedTouch(evaluate),
            screen: async () => PNG.sync.read(Buffer.from(await call('GET', '/screenshot'), 'base64')),
            setOffline: async () => {},
            complaints: async () => [...earlier, ...(await evaluate(readComplaints))],
            close: async () => {
                await call('DELETE', '').catch(() => {});
                driver.stop();
            },
        };
    } catch (error) {
        if (session)
            await driver.call('DELETE', `/session/${session.sessionId}`).catch(() => {});
        driver.stop();
        throw error;
    }
}

module.exports = { openBrowser };
