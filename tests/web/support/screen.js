// Where the game's texts stand on its 512 x 512 picture and the colours they
// come out in, read from the desktop game's window tests (game_window.sh),
// so that the page and the desktop game are judged by the same boxes and
// colour classes. The colour classes there are awk conditions over r, g and
// b, which read the same in JavaScript.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const windowScript = fs.readFileSync(path.join(__dirname, '..', '..', 'game', 'game_window.sh'), 'utf8');

function shellValue(name) {
    const found = windowScript.match(new RegExp(`^${name}='([^']*)'$`, 'm'));
    if (!found)
        throw new Error(`game_window.sh sets no ${name}`);
    return found[1];
}

function box(name) {
    const [x, y, width, height] = shellValue(`${name}_BOX`).split(' ').map(Number);
    return { x, y, width, height };
}

const boxes = {
    prompt: box('PROMPT'),
    lost: box('LOST'),
    level: box('LEVEL'),
    pots: box('POTS'),
    boosters: box('BOOSTERS'),
    fps: box('FPS'),
    flame: box('FLAME'),
};

// The colour classes as JavaScript source over r, g and b, to run in the page.
const colourSource = {
    orange: shellValue('ORANGE'),
    yellow: shellValue('YELLOW'),
    green: shellValue('GREEN'),
    flame: shellValue('FLAME'),
};

const colours = Object.fromEntries(Object.entries(colourSource)
    .map(([name, source]) => [name, new Function('r', 'g', 'b', `return ${source};`)]));

// countPixels(image, box, colour): how many pixels of the box in an RGBA
// image ({ width, height, data }) are of the colour class.
function countPixels(image, { x, y, width, height }, colour) {
    let count = 0;
    for (let row = y; row < y + height; row++) {
        for (let column = x; column < x + width; column++) {
            const at = 4 * (row * image.width + column);
            if (colour(image.data[at], image.data[at + 1], image.data[at + 2]))
                count++;
        }
    }
    return count;
}

// LEVEL and POTS in yellow at the lower left, BOOSTERS and FPS in green at
// the lower right, as the desktop game's tests want them.
function statusLinesShow(image) {
    return countPixels(image, boxes.level, colours.yellow) >= 100 &&
        countPixels(image, boxes.pots, colours.yellow) >= 100 &&
        countPixels(image, boxes.boosters, colours.green) >= 100 &&
        countPixels(image, boxes.fps, colours.green) >= 100;
}

function promptShows(image) {
    return countPixels(image, boxes.prompt, colours.orange) >= 150;
}

function lostTextsShow(image) {
    return countPixels(image, boxes.lost, colours.orange) >= 150;
}

module.exports = { boxes, colours, colourSource, countPixels, statusLinesShow, promptShows, lostTextsShow };
