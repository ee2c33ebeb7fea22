// The pictures as the game reads them: the page downloads them as lossless
// WebP and writes them into the game's files, and every byte must be the
// raw file's (the game's own CRC-32 of each file it reads, inspect.cpp,
// against assets/), also where the browser adds noise to what a canvas
// reads back, as some do against fingerprinting: the page then falls back
// to the deflated pictures, and its service worker keeps them for playing
// offline as it keeps the rest. A picture that does not arrive whole, or
// cannot be decoded either way, ends in the page's error naming it, and the
// game does not start.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { engine } = require('./support/engines');
const { openGame, pageFolder, waitFor } = require('./support/game_page');
const { keptBuild } = require('./support/kept_build');
const { gamePictures } = require('../../platform/web/encode_pictures');
const { readBuild } = require('../../platform/web/name_build');
const { crc32 } = require('../../platform/web/crc32');

const assets = process.env.MOLLIBEK_ASSETS || path.join(__dirname, '..', '..', 'assets');

// Canvas reads with one bit changed here and there, as Brave's or Firefox's
// protection against fingerprinting makes them.
function noisyCanvasReads() {
    const read = CanvasRenderingContext2D.prototype.getImageData;
    CanvasRenderingContext2D.prototype.getImageData = function (...area) {
        const image = read.apply(this, area);
        for (let at = 0; at < image.data.length; at += 4099)
            image.data[at] ^= 1;
        return image;
    };
}

function firstFrame(tab) {
    return waitFor('the first frame', 120, () => tab.evaluate(() => 'firstFrame' in document.getElementById('canvas').dataset));
}

// The CRC-32 of each picture as the game reads it, by name.
function picturesAsTheGameReads(tab) {
    return tab.evaluate((names) => Object.fromEntries(names.map((name, index) =>
        [name, Module._webPictureCrc32(index)])), gamePictures().map(({ name }) => name));
}

function rawPictures() {
    return Object.fromEntries(gamePictures().map(({ name }) => [name, crc32(fs.readFileSync(path.join(assets, name)))]));
}

const canvasReads = [
    { name: 'exact', initScripts: [], fallsBack: false },
    { name: 'noisy', initScripts: [noisyCanvasReads], fallsBack: true,
      skip: engine === 'webkit' && 'no script runs before the page\'s own' },
];

test('the game reads the raw pictures byte for byte', { timeout: 300000 }, async (t) => {
    for (const { name, initScripts, fallsBack, skip } of canvasReads) {
        await t.test(`with ${name} canvas reads`, { skip }, async () => {
            const game = await openGame({ initScripts });
            try {
                await firstFrame(game.tab);
                assert.deepEqual(await picturesAsTheGameReads(game.tab), rawPictures());
                const deflated = game.server.requests.filter((file) => file.endsWith('.deflate'));
                assert.equal(deflated.length, fallsBack ? gamePictures().length : 0, `deflated pictures fetched: ${deflated}`);
                const pictures = game.server.requests.filter((file) => /\.(pictures|deflate)$/.test(file));
                assert.deepEqual(pictures.filter((file, at) => pictures.indexOf(file) !== at), [], 'pictures fetched twice');

                // Kept for playing offline, the deflated ones too where they were needed.
                const build = readBuild(pageFolder());
                await keptBuild(game.tab, build, 60, fallsBack ? { ...build.files, ...build.onDemand } : build.files);
                await game.server.close();
                await game.tab.setOffline(true);
                await game.tab.reload();
                await firstFrame(game.tab);
                assert.deepEqual(await picturesAsTheGameReads(game.tab), rawPictures(), 'offline');
                assert.deepEqual(await game.complaints(), []);
            } finally {
                await game.close();
            }
        });
    }
});

// Many servers name no type for a .wasm file, and a browser then will not
// compile it while it arrives: the page must compile it once it has.
test('the game starts from a server that does not name its program\'s type', { timeout: 120000 }, async () => {
    const game = await openGame({ types: { '.wasm': 'application/octet-stream' } });
    try {
        await firstFrame(game.tab);
        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
    }
});

function copyOfThePage() {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-page-'));
    fs.cpSync(pageFolder(), copy, { recursive: true });
    return copy;
}

// The pictures in the order the page downloads them, as its build wrote it.
function packedPictures(folder) {
    const html = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
    return JSON.parse(html.match(/var download = (.*); \/\/ written by describe_download\.js/)[1]).pictures;
}

// Each case breaks the page's copy and names the pictures the error must name.
const failures = [
    ...['index.js', 'index.wasm'].map((file) => ({
        name: `${file} missing`,
        spoil: (folder) => fs.rmSync(path.join(folder, file)),
        named: () => [file],
    })),
    {
        name: 'the pictures missing',
        spoil: (folder) => fs.rmSync(path.join(folder, 'index.pictures')),
        named: () => ['index.pictures'],
    },
    {
        name: 'the pictures cut short',
        spoil: (folder) => {
            const file = path.join(folder, 'index.pictures');
            const pictures = packedPictures(folder);
            const last = pictures[pictures.length - 1];
            fs.truncateSync(file, fs.statSync(file).size - last.bytes - 10);
        },
        named: (folder) => packedPictures(folder).slice(-2).map(({ name }) => name),
    },
    {
        name: 'a picture that cannot be decoded, nor its deflated copy fetched',
        spoil: (folder) => {
            const file = path.join(folder, 'index.pictures');
            const bytes = fs.readFileSync(file);
            const [first, second] = packedPictures(folder);
            bytes.fill(0x55, first.bytes + 20, first.bytes + second.bytes);
            fs.writeFileSync(file, bytes);
            fs.rmSync(path.join(folder, `${second.name}.deflate`));
        },
        named: (folder) => [packedPictures(folder)[1].name],
    },
];

test('a picture that does not arrive or cannot be decoded is named, and the game does not start', { timeout: 300000 }, async (t) => {
    for (const { name, spoil, named } of failures) {
        await t.test(name, async () => {
            const folder = copyOfThePage();
            spoil(folder);
            const game = await openGame({ folder });
            try {
                const error = await waitFor('the page\'s error', 60, () =>
                    game.tab.evaluate(() => document.getElementById('error').textContent));
                for (const picture of named(folder))
                    assert.match(error, new RegExp(picture.replace('.', '\\.')));
                assert.deepEqual(await game.tab.evaluate(() => [Module.gameRuns(), 'firstFrame' in document.getElementById('canvas').dataset]),
                                 [false, false]);
            } finally {
                await game.close();
                fs.rmSync(folder, { recursive: true });
            }
        });
    }
});
