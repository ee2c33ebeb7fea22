// The build step that names the page's build for the service worker: the
// SHA-256 of each file of the game's page, and the build's name made from
// them all, written into the worker (service_worker.js) in the same folder.
// A build that changes any file gets a new name, and so a new worker and a
// cache of its own.
//
//   node name_build.js FOLDER [FILE...] [--on-demand FILE...]
//
// FILE... are the page's files, index.html first; the files after
// --on-demand are kept only when the page asks for them (the deflated
// pictures, which only a browser with inexact canvas reads needs). Run again
// on a folder it has named before, it takes the files it named then.
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const buildLine = /^const build = .*; \/\/ named by name_build\.js$/m;

function sha256(bytes) {
    return crypto.createHash('sha256').update(bytes).digest('hex');
}

// The build as the folder's worker has it: { name, files: { file: sha256 },
// onDemand: { file: sha256 } }.
function readBuild(folder) {
    const workerFile = path.join(folder, 'service_worker.js');
    const line = fs.readFileSync(workerFile, 'utf8').match(buildLine);
    if (!line)
        throw new Error(`${workerFile} has no line for the build`);
    return JSON.parse(line[0].slice('const build = '.length, line[0].indexOf('; //')));
}

function nameBuild(folder, names = [], onDemandNames = []) {
    const workerFile = path.join(folder, 'service_worker.js');
    const worker = fs.readFileSync(workerFile, 'utf8');
    if (names.length === 0) {
        const before = readBuild(folder);
        names = Object.keys(before.files);
        onDemandNames = Object.keys(before.onDemand);
    }
    const digests = (list) => Object.fromEntries(list.map((file) => [file, sha256(fs.readFileSync(path.join(folder, file)))]));
    const files = digests(names);
    const onDemand = digests(onDemandNames);
    const name = 'mollibek-' + sha256(JSON.stringify({ files, onDemand })).slice(0, 16);
    const build = JSON.stringify({ name, files, onDemand });
    fs.writeFileSync(workerFile, worker.replace(buildLine, `const build = ${build}; // named by name_build.js`));
    return name;
}

if (require.main === module) {
    const [folder, ...rest] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node name_build.js FOLDER [FILE...] [--on-demand FILE...]');
        process.exit(2);
    }
    const split = rest.includes('--on-demand') ? rest.indexOf('--on-demand') : rest.length;
    console.log(nameBuild(folder, rest.slice(0, split), rest.slice(split + 1)));
}

module.exports = { nameBuild, readBuild };
