// The build step that makes what the page downloads of the game's pictures:
// each raw picture encoded as lossless WebP (cwebp, Debian's webp package),
// decoded back (dwebp) and compared with the raw file byte for byte, and the
// eleven put one after another into one file, so that they travel in one
// request and the page decodes each as soon as its last byte has arrived.
// Beside it, each picture deflated, for browsers whose canvas reads are not
// exact (the page falls back to these where a decoded picture's CRC-32 is
// not the raw file's).
//
//   node encode_pictures.js ASSETS_DIR OUT_DIR TABLE
//
// writes OUT_DIR/index.pictures, OUT_DIR/NAME.deflate for each picture, and
// the JSON file TABLE: the pictures in the order they are packed, each
// { name, width, height, bytes (its WebP's length), deflated (its deflated
// file's length), crc32 (of the raw file) }. The list of pictures and their
// sizes is the game's own, presentation/picture_files.h.
'use strict';
const { execFile } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { promisify } = require('node:util');
const zlib = require('node:zlib');
const { crc32 } = require('./crc32');

const pictureList = path.join(__dirname, '..', '..', 'presentation', 'picture_files.h');

// { name, width, height } of each picture, as the game lists them.
function gamePictures() {
    const entries = [...fs.readFileSync(pictureList, 'utf8').matchAll(/\{"([\w.]+\.raw)", (\d+), (\d+),/g)];
    if (entries.length === 0)
        throw new Error(`no pictures listed in ${pictureList}`);
    return entries.map(([, name, width, height]) => ({ name, width: Number(width), height: Number(height) }));
}

async function run(command, args) {
    try {
        await promisify(execFile)(command, args);
    } catch (error) {
        if (error.code === 'ENOENT')
            throw new Error(`${command} is missing: install Debian's webp package (apt-get install webp)`);
        throw new Error(`${command} ${args.join(' ')} failed: ${error.stderr || error.message}`);
    }
}

function ppm(width, height, rgb) {
    return Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), rgb]);
}

async function encodePicture(assets, work, { name, width, height }) {
    const rgb = fs.readFileSync(path.join(assets, name));
    if (rgb.length !== width * height * 3)
        throw new Error(`${name} has ${rgb.length} bytes, the game reads ${width * height * 3}`);
    const source = path.join(work, `${name}.ppm`);
    const encoded = path.join(work, `${name}.webp`);
    const decoded = path.join(work, `${name}.decoded.ppm`);
    fs.writeFileSync(source, ppm(width, height, rgb));
    await run('cwebp', ['-quiet', '-lossless', '-z', '9', source, '-o', encoded]);
    await run('dwebp', ['-quiet', '-ppm', encoded, '-o', decoded]);
    if (!fs.readFileSync(decoded).equals(ppm(width, height, rgb)))
        throw new Error(`${name}: its WebP does not decode to the raw file`);
    return { rgb, webp: fs.readFileSync(encoded) };
}

async function encodePictures(assets, out, tableFile) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-pictures-'));
    try {
        const pictures = gamePictures();
        const encoded = await Promise.all(pictures.map((picture) => encodePicture(assets, work, picture)));
        const packed = pictures.map((picture, at) => ({ ...picture, ...encoded[at] }));
        // The largest first: the last to arrive is then the quickest to decode.
        packed.sort((a, b) => b.webp.length - a.webp.length);
        const table = [];
        for (const { name, width, height, rgb, webp } of packed) {
            const deflated = zlib.deflateSync(rgb, { level: 9 });
            fs.writeFileSync(path.join(out, `${name}.deflate`), deflated);
            table.push({ name, width, height, bytes: webp.length, deflated: deflated.length, crc32: crc32(rgb) });
        }
        fs.writeFileSync(path.join(out, 'index.pictures'), Buffer.concat(packed.map(({ webp }) => webp)));
        fs.writeFileSync(tableFile, JSON.stringify(table, null, 1) + '\n');
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
}

module.exports = { gamePictures, encodePictures };

if (require.main === module) {
    const [assets, out, tableFile] = process.argv.slice(2);
    if (!tableFile) {
        console.error('usage: node encode_pictures.js ASSETS_DIR OUT_DIR TABLE');
        process.exit(2);
    }
    fs.mkdirSync(out, { recursive: true });
    encodePictures(assets, out, tableFile).catch((error) => {
        console.error(`encode_pictures: ${error.message}`);
        process.exit(1);
    });
}
