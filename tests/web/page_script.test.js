// The page's script holds none of emscripten's GLUT and none of its legacy
// GL emulation: the page draws through its own renderer, and a toolkit call
// the forced header missed would bring the whole of emscripten's GLUT back
// without a word.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { pageFolder } = require('./support/game_page');

const pageScripts = ['index.js', 'bare_layers.js', 'bare_webgl.js'];

test('no GLUT and no GL emulation in the pages\' scripts', () => {
    for (const file of pageScripts) {
        const script = fs.readFileSync(path.join(pageFolder(), file), 'utf8');
        assert.deepEqual(script.match(/\b_?glut[A-Z]\w*/g), null, `${file} calls into emscripten's GLUT`);
        assert.deepEqual(script.match(/\bGL(Immediate|Emulation)\b/g), null, `${file} carries the GL emulation`);
    }
});
