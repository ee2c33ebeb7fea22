// Chromium for the page's tests (see engines.js): Debian's headless Chromium
// through playwright-core, started for one tab with a profile of its own that
// is thrown away afterwards: a cold cache every time, and nothing fetched
// from the network behind the test's back. Touch is real, through the
// DevTools protocol (Input.dispatchTouchEvent), which Chromium turns into the
// Pointer Events a phone makes; Playwright's own touchscreen only taps.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { PNG } = require('pngjs');

const chromiumPath = '/usr/bin/chromium';

// WebGL through SwiftShader, the software renderer Chromium ships, in a GPU
// process as for a player. (Without one, --disable-gpu, the context comes a
// second sooner, but every screenshot reads the canvas back and the page's
// console fills with the driver's "GPU stall due to ReadPixels".)
const chromiumArgs = [
    '--no-sandbox',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
];

// A test that reads a whole frame back from the drawing buffer
// (frame_watch.js) may make the GPU process note that it waited for it: the
// test's doing, not the page's.
const readBackNotice = /GL Driver Message \(OpenGL, Performance, [^)]*\): GPU stall due to ReadPixels/;

function watchConsole(page) {
    const complaints = [];
    page.on('console', (message) => {
        const type = message.type();
        if ((type === 'error' || type === 'warning') && !readBackNotice.test(message.text()))
            complaints.push(`${type}: ${message.text()} (${message.location().url})`);
    });
    page.on('pageerror', (error) => complaints.push(`uncaught: ${error.message}`));
    return complaints;
}

async function touchScreen(page) {
    const protocol = await page.context().newCDPSession(page);
    const fingers = new Map();
    const point = (finger) => ({ id: finger, ...fingers.get(finger) });
    const send = (type, touchPoints) => protocol.send('Input.dispatchTouchEvent', { type, touchPoints });
    return {
        real: true,
        // the fingers already down and the new one
        down: (finger, { x, y }) => {
            fingers.set(finger, { x, y });
            return send('touchStart', [...fingers.keys()].map(point));
        },
        move: (finger, { x, y }) => {
            fingers.set(finger, { x, y });
            return send('touchMove', [...fingers.keys()].map(point));
        },
        // just the finger lifted
        up: (finger) => {
            const lifted = point(finger);
            fingers.delete(finger);
            return send('touchEnd', [lifted]);
        },
        cancel: () => {
            fingers.clear();
            return send('touchCancel', []);
        },
    };
}

async function openBrowser({ viewport, touch, mobile, pixelRatio, initScripts }) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-chromium-'));
    let context;
    try {
        context = await chromium.launchPersistentContext(profile, {
            executablePath: chromiumPath,
            headless: true,
            args: chromiumArgs,
            viewport,
            hasTouch: touch,
            isMobile: mobile,
            deviceScaleFactor: pixelRatio,
        });
        const page = context.pages()[0] || (await context.newPage());
        const complaints = watchConsole(page);
        for (const script of initScripts)
            await page.addInitScript(script);
        return {
            engine: 'chromium',
            viewport,
            page,
            goto: (url) => page.goto(url),
            reload: () => page.reload(),
            evaluate: (fn, arg) => page.evaluate(fn, arg),
            keyDown: (key) => page.keyboard.down(key),
            keyUp: (key) => page.keyboard.up(key),
            click: ({ x, y }) => page.mouse.click(x, y),
            touch: await touchScreen(page),
            screen: async () => PNG.sync.read(await page.screenshot({ scale: 'device' })),
            setOffline: (offline) => context.setOffline(offline),
            complaints: async () => [...complaints],
            close: async () => {
                await context.close();
                fs.rmSync(profile, { recursive: true, force: true });
            },
        };
    } catch (error) {
        if (context)
            await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
        throw error;
    }
}

module.exports = { openBrowser };
