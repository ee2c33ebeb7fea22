// The build step that tells the game's page what it downloads before its
// first frame: its script, its WebAssembly program and its pictures
// (encode_pictures.js's table), written into index.html with the bytes of
// all of them, which the page's progress bar shows from its first paint.
// The page fetches the script itself, to show its bytes arriving too, so
// the script element emscripten put in the page goes.
//
//   node describe_download.js PAGE_DIR PICTURE_TABLE
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const page = 'index.html';
const script = 'index.js';
const program = 'index.wasm';
const pack = 'index.pictures';

const downloadLine = /^ *var download = .*; \/\/ written by describe_download\.js$/m;
const progressMax = /(<progress id="progress" max=")\d+(")/;
const emscriptenScript = `<script async type="text/javascript" src="${script}"></script>`;

function describeDownload(folder, tableFile) {
    const pictures = JSON.parse(fs.readFileSync(tableFile, 'utf8'));
    const size = (file) => fs.statSync(path.join(folder, file)).size;
    const packed = pictures.reduce((sum, { bytes }) => sum + bytes, 0);
    if (packed !== size(pack))
        throw new Error(`${pack} has ${size(pack)} bytes, its table ${packed}`);
    const total = size(script) + size(program) + packed;
    const download = { script, program, pack, pictures, total };

    const pageFile = path.join(folder, page);
    let html = fs.readFileSync(pageFile, 'utf8');
    for (const [what, pattern] of [['the download line', downloadLine], ['the progress bar', progressMax]]) {
        if (!pattern.test(html))
            throw new Error(`${pageFile} has no ${what}`);
    }
    html = html.replace(downloadLine, (line) =>
        line.replace(/var download = .*;/, `var download = ${JSON.stringify(download)};`));
    html = html.replace(progressMax, `$1${total}$2`).replace(emscriptenScript, '');
    fs.writeFileSync(pageFile, html);
}

module.exports = { describeDownload };

if (require.main === module) {
    const [folder, tableFile] = process.argv.slice(2);
    if (!tableFile) {
        console.error('usage: node describe_download.js PAGE_DIR PICTURE_TABLE');
        process.exit(2);
    }
    describeDownload(folder, tableFile);
}
