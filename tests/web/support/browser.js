// Debian's headless Chromium, started for one test with a profile of its own
// that is thrown away afterwards: a cold cache every time, and nothing
// fetched from the network behind the test's back.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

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

// The desktop the tests play on unless they ask for another screen.
const desktop = { viewport: { width: 800, height: 700 } };

// launchBrowser(device): resolves to { context, page, close() }, the page on
// the device's screen: { viewport, hasTouch, isMobile } as Playwright takes
// them, the desktop's by default.
async function launchBrowser(device = desktop) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-chromium-'));
    let context;
    try {
        context = await chromium.launchPersistentContext(profile, {
            executablePath: chromiumPath,
            headless: true,
            args: chromiumArgs,
            deviceScaleFactor: 1,
            ...device,
        });
    } catch (error) {
        fs.rmSync(profile, { recursive: true, force: true });
        throw error;
    }
    const page = context.pages()[0] || (await context.newPage());
    return {
        context,
        page,
        close: async () => {
            await context.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

module.exports = { launchBrowser };
