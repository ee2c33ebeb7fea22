// The built page opened in a browser (engines.js) from a server of its own,
// and what the tests read from it: the canvas as pixels, the console, and
// the game's own state through the page's inspection exports.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { PNG } = require('pngjs');
const { openBrowser } = require('./engines');
const { serveFolder } = require('./static_server');
const { waitFor } = require('./wait_for');

// The folder the web build put the page in: build-web/page/ at the top of
// the checkout, as the README builds it, or MOLLIBEK_WEB_PAGE_DIR.
function pageFolder() {
    const folder = process.env.MOLLIBEK_WEB_PAGE_DIR || path.join(__dirname, '..', '..', '..', 'build-web', 'page');
    if (!fs.existsSync(path.join(folder, pageFile)))
        throw new Error(`no ${pageFile} in ${folder}: build the page first (tools/build-web.sh)`);
    return folder;
}

const pageFile = 'index.html';

// The test pages the web build puts beside the page's folder.
function testPageFolder() {
    return path.join(pageFolder(), '..', 'test-pages');
}

// openGame(options): serves options.folder (the page's folder by default),
// opens options.file (the game by default) in a fresh browser on
// options.screen (see engines.js's openBrowser), running the functions of
// options.initScripts in the page before its own scripts, served isolated
// when options.isolated, through a slow link when options.link and with
// other types when options.types (see serveFolder), and resolves to { tab, page, complaints(), server, close() }
// once the canvas is there: tab is the engine's tab (engines.js), page
// Chromium's playwright page.
async function openGame({ initScripts = [], file = pageFile, screen, folder = pageFolder(), isolated = false,
                          link = null, types } = {}) {
    const server = await serveFolder(folder, { isolated, link, types });
    let tab;
    try {
        tab = await openBrowser({ ...screen, initScripts });
        await tab.goto(server.url + file);
        await waitFor('the canvas', 60, () => tab.evaluate(() => document.getElementById('canvas') !== null));
        return {
            tab,
            page: tab.page,
            complaints: tab.complaints,
            server,
            close: async () => {
                await tab.close();
                await server.close();
            },
        };
    } catch (error) {
        if (tab)
            await tab.close();
        await server.close();
        throw error;
    }
}

// Where the canvas stands in the viewport, in CSS pixels.
function canvasBox(tab) {
    return tab.evaluate(() => {
        const { x, y, width, height } = document.getElementById('canvas').getBoundingClientRect();
        return { x, y, width, height };
    });
}

// The middle of the element a CSS selector finds, in CSS pixels of the
// viewport: where a finger or the mouse goes to press it.
function middleOf(tab, selector) {
    return tab.evaluate((selector) => {
        const { x, y, width, height } = document.querySelector(selector).getBoundingClientRect();
        return { x: x + width / 2, y: y + height / 2 };
    }, selector);
}

// The canvas as the browser shows it, cut from the screen (in device pixels)
// where it stands, decoded: { width, height, data } with four bytes a pixel.
// Its place is read before and after the screen, and a screen taken while the
// page's layout moved it is taken again.
async function canvasImage(tab) {
    const ratio = await tab.evaluate(() => devicePixelRatio);
    for (;;) {
        const box = await canvasBox(tab);
        const screen = await tab.screen();
        if (JSON.stringify(await canvasBox(tab)) !== JSON.stringify(box))
            continue;
        return cutOut(screen, {
            x: Math.round(box.x * ratio), y: Math.round(box.y * ratio),
            width: Math.round(box.width * ratio), height: Math.round(box.height * ratio),
        });
    }
}

// The part of a picture in a box, as a picture of its own.
function cutOut(image, { x, y, width, height }) {
    const data = Buffer.alloc(4 * width * height);
    for (let row = 0; row < height; row++)
        image.data.copy(data, 4 * row * width, 4 * ((y + row) * image.width + x), 4 * ((y + row) * image.width + x + width));
    return { width, height, data };
}

// The next frame the game draws, read from the canvas's drawing buffer
// whatever size the page shows it at, in the same form (the page opened
// with frame_watch.js's installFrameWatch).
async function drawnFrame(tab) {
    const { width, height } = await tab.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return { width: canvas.width, height: canvas.height };
    });
    const data = Buffer.from(await tab.evaluate(() => mollibekFrameWatch.grab()), 'base64');
    return { width, height, data };
}

// waitForPicture(tab, what, seconds, shows, read): the first picture of the
// canvas, read by `read` (canvasImage by default), that `shows`.
async function waitForPicture(tab, what, seconds, shows, read = canvasImage) {
    return waitFor(what, seconds, async () => {
        const image = await read(tab);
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
    openGame, canvasBox, middleOf, canvasImage, cutOut, drawnFrame, waitFor, waitForPicture, savePicture, readPicture,
    pageFolder, pageFile, testPageFolder,
};
