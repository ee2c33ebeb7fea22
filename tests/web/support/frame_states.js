// Frames drawn from the same game states by the desktop game and by the page
// (tests/frames): the states as frame_states writes them, the desktop's
// frames as frame_states_desktop draws them, and the page's as its test page
// frame_states.html draws them.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

// [{ label, tick, elapsedMs, bits: [[number, element, bits], ...] }]
function readStates(file) {
    const states = [];
    let state = null;
    for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
        const words = line.split(' ');
        if (words[0] === 'state') {
            state = { label: words.slice(1, -2).join(' '), tick: Number(words.at(-2)),
                      elapsedMs: Number(words.at(-1)), bits: [] };
        } else if (words[0] === 'end') {
            states.push(state);
        } else if (words.length === 3) {
            state.bits.push(words.map(Number));
        }
    }
    return states;
}

// The states of tick_trace's game, written into the folder work.
function writeStates(work) {
    const file = path.join(work, 'states.txt');
    fs.writeFileSync(file, execFileSync(process.env.MOLLIBEK_FRAME_STATES, { maxBuffer: 64 << 20 }));
    return file;
}

// A binary PPM picture as { width, height, data } with four bytes a pixel,
// rows top first.
function readPpm(file) {
    const bytes = fs.readFileSync(file);
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.toString('latin1', 0, 32));
    const width = Number(header[1]);
    const height = Number(header[2]);
    const rgb = bytes.subarray(header[0].length);
    const data = Buffer.alloc(width * height * 4);
    for (let pixel = 0; pixel < width * height; pixel++) {
        rgb.copy(data, pixel * 4, pixel * 3, pixel * 3 + 3);
        data[pixel * 4 + 3] = 255;
    }
    return { width, height, data };
}

// The desktop's frame of every state, drawn under the X server the test runs
// with, with the fault named planted, or none.
function desktopFrames(statesFile, work, fault) {
    const folder = fs.mkdtempSync(path.join(work, `desktop-${fault || 'as-it-is'}-`));
    execFileSync(process.env.MOLLIBEK_FRAME_STATES_DESKTOP,
        [statesFile, folder, ...(fault ? ['--plant', fault] : [])],
        { cwd: process.env.MOLLIBEK_ASSETS, stdio: ['ignore', 'ignore', 'inherit'] });
    return (index) => readPpm(path.join(folder, `frame_${index}.ppm`));
}

// The page's frame of a state, its pictures magnified nearest or linear:
// every variable set, one frame drawn and the drawing buffer read back in the
// same task, rows top first.
async function pageFrame(tab, state, nearest) {
    const base64 = await tab.evaluate(({ bits, elapsedMs, nearest }) => {
        Module._frameStateMagnify(nearest ? 1 : 0);
        for (const [number, element, value] of bits)
            Module._frameStateSet(number, element, value);
        Module._frameStateDraw(elapsedMs);
        const canvas = document.getElementById('canvas');
        const gl = canvas.getContext('webgl');
        const { width, height } = canvas;
        const pixels = new Uint8Array(width * height * 4);
        gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        let text = '';
        for (let row = height - 1; row >= 0; row--)
            text += String.fromCharCode(...pixels.subarray(row * width * 4, (row + 1) * width * 4));
        return btoa(text);
    }, { ...state, nearest });
    const data = Buffer.from(base64, 'base64');
    for (let at = 3; at < data.length; at += 4)
        data[at] = 255;
    return { width: 512, height: 512, data };
}

// Both of the page's frames of a state: { linear, nearest }.
async function pageFrames(tab, state) {
    return { linear: await pageFrame(tab, state, false), nearest: await pageFrame(tab, state, true) };
}

module.exports = { readStates, writeStates, desktopFrames, pageFrames };
