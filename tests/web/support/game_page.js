// The built page opened in headless Chromium from a server of its own, and
// what the tests read from it: the canvas as pixels, the console, and the
// game's own state through the page's inspection exports.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { PNG } = require('pngjs');
const { launchBrowser } = require('./browser');
const { serveFolder } = require('./static_server');

// The folder the web build put the page in: build-web/page/ at the top of
// the checkout, as the README builds it, or MOLLIBEK_WEB_PAGE_DIR.
function pageFolder() {
    const folder = process.env.MOLLIBEK_WEB_PAGE_DIR || path.join(__dirname, '..', '..', '..', 'build-web', 'page');
    if (!fs.existsSync(path.join(folder, pageFile)))
        throw new Error(`no ${pageFile} in ${folder}: build the page first (tools/build-web.sh)`);
    return folder;
}

const pageFile = 'index.html';

// A test that reads a whole frame back from the drawing buffer
// (frame_watch.js) may make the GPU process note that it waited for it: the
// test's doing, not the page's.
const readBackNotice = /GL Driver Message \(OpenGL, Performance, [^)]*\): GPU stall due to ReadPixels/;

// The test pages the web build puts beside the page's folder.
function testPageFolder() {
    return path.join(pageFolder(), '..', 'test-pages');
}

// watchConsole(page): the page's errors and warnings, uncaught exceptions
// among them, gathered as they come: each is a fault.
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

// openGame(options): serves options.folder (the page's folder by default),
// opens options.file (the game by default) in a fresh Chromium on the screen
// of options.device (see launchBrowser), running the functions of
// options.initScripts in the page before its own scripts, served isolated
// when options.isolated (see serveFolder), and resolves to { page, context,
// complaints, server, close() } once the canvas is there.
async function openGame({ initScripts = [], file = pageFile, device, folder = pageFolder(), isolated = false } = {}) {
    const server = await serveFolder(folder, { isolated });
    let browser;
    try {
        browser = await launchBrowser(device);
        const { page } = browser;
        const complaints = watchConsole(page);
        for (const script of initScripts)
            await page.addInitScript(script);
        await page.goto(server.url + file);
        await page.waitForSelector('#canvas');
        return {
            page,
            context: browser.context,
            complaints,
            server,
            close: async () => {
                await browser.close();
                await server.close();
            },
        };
    } catch (error) {
        if (browser)
            await browser.close();
        await server.close();
        throw error;
    }
}

// The canvas as the compositor shows it, decoded: { width, height, data }
// with four bytes a pixel.
async function canvasImage(page) {
    return PNG.sync.read(await page.locator('#canvas').screenshot());
}

// The next frame the game draws, read from the canvas's drawing buffer
// whatever size the page shows it at, in the same form (the page opened
// with frame_watch.js's installFrameWatch).
async function drawnFrame(page) {
    const { width, height } = await page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return { width: canvas.width, height: canvas.height };
    });
    const data = Buffer.from(await page.evaluate(() => mollibekFrameWatch.grab()), 'base64');
    return { width, height, data };
}

// waitFor(what, seconds, check): runs the async check until it yields a
// truthy value, which it resolves to; fails naming what did not happen when
// the seconds pass first.
async function waitFor(what, seconds, check) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const value = await check();
        if (value)
            return value;
        if (Date.now() > deadline)
            throw new Error(`${what} did not happen within ${seconds} s`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// waitForPicture(page, what, seconds, shows, read): the first picture of the
// canvas, read by `read` (canvasImage by default), that `shows`.
async function waitForPicture(page, what, seconds, shows, read = canvasImage) {
    return waitFor(what, seconds, async () => {
        const image = await read(page);
        return shows(image) && image;
    });
}

function savePicture(image, file) {
    fs.writeFileSync(file, PNG.sync.write(image));
}

function readPicture(file) {
    return PNG.sync.read(fs.readFileSync(file));
}

module.exports = {
    openGame, canvasImage, drawnFrame, waitFor, waitForPicture, savePicture, readPicture, pageFolder, pageFile,
    testPageFolder,
};
