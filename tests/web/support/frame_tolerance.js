// The desktop's frame of a game state judged against the page's frames of
// the same state. The two renderers, Mesa's llvmpipe and Chromium's
// SwiftShader, differ where a picture is drawn about one texel a pixel (the
// board, the turning platform, the disc, the enemy, the pockets): there each
// takes its samples at slightly other places and chooses between linear
// magnification and nearest minification in its own way, and a thin line of
// a turned picture comes out a little elsewhere. So the page draws every
// frame twice, once with linear and once with nearest magnification, and
//
//   a desktop pixel is explained when, for either of the page's frames,
//   each channel lies within `slack` of the range from the page's pixel
//   halfway to each of its eight neighbours: a sample taken up to half a
//   pixel away;
//   at most `strayLimit` unexplained pixels lie in any 32 x 32 square of
//   the frame: the few the two renderers round apart lie thinly along the
//   platform's lines, while a picture drawn wrongly (a pixel off, turned the
//   other way, the wrong one, unblended) leaves a hundred or more together;
//   every pixel in a text's colour in either frame is the same in both: the
//   texts are drawn without textures, exactly.
'use strict';

const slack = 8;
const square = 32;
const strayLimit = 48;

// The texts' colours: yellow, green, orange and red.
const textColours = [[255, 255, 0], [0, 255, 0], [255, 128, 0], [255, 0, 0]];

function channel(picture, x, y, c) {
    const cx = Math.min(Math.max(x, 0), picture.width - 1);
    const cy = Math.min(Math.max(y, 0), picture.height - 1);
    return picture.data[4 * (cy * picture.width + cx) + c];
}

function isTextColour(picture, x, y) {
    return textColours.some((colour) => colour.every((value, c) => channel(picture, x, y, c) === value));
}

function withinHalfAPixel(value, page, x, y, c) {
    const here = channel(page, x, y, c);
    let least = here;
    let most = here;
    for (let dy = -1; dy <= 1; dy++) {
        for (let dx = -1; dx <= 1; dx++) {
            const halfway = (here + channel(page, x + dx, y + dy, c)) / 2;
            least = Math.min(least, halfway);
            most = Math.max(most, halfway);
        }
    }
    return value >= least - slack && value <= most + slack;
}

function explained(desktop, pages, x, y) {
    return pages.some((page) => [0, 1, 2].every((c) => withinHalfAPixel(channel(desktop, x, y, c), page, x, y, c)));
}

function samePixel(a, b, x, y) {
    return [0, 1, 2].every((c) => channel(a, x, y, c) === channel(b, x, y, c));
}

// judgeFrame(desktop, linear, nearest): { strays, crowded, texts }: the
// unexplained pixels, the squares (x, y of their top left, every 16 pixels)
// that hold more of them than allowed, and the text pixels that differ; the
// frame passes when crowded and texts are both empty. Pixels count from the
// top left.
function judgeFrame(desktop, linear, nearest) {
    for (const page of [linear, nearest]) {
        if (page.width !== desktop.width || page.height !== desktop.height)
            throw new Error(`frames of ${page.width} x ${page.height} and ${desktop.width} x ${desktop.height} pixels`);
    }
    const strays = [];
    const texts = [];
    for (let y = 0; y < desktop.height; y++) {
        for (let x = 0; x < desktop.width; x++) {
            if (!explained(desktop, [linear, nearest], x, y))
                strays.push({ x, y });
            if ((isTextColour(desktop, x, y) || isTextColour(linear, x, y)) && !samePixel(desktop, linear, x, y))
                texts.push({ x, y });
        }
    }
    // strays counted in cells of half a square, then four cells a square
    const half = square / 2;
    const columns = Math.ceil(desktop.width / half);
    const rows = Math.ceil(desktop.height / half);
    const cells = new Array(columns * rows).fill(0);
    for (const { x, y } of strays)
        cells[Math.floor(y / half) * columns + Math.floor(x / half)]++;
    const crowded = [];
    for (let row = 0; row + 1 < rows; row++) {
        for (let column = 0; column + 1 < columns; column++) {
            const at = row * columns + column;
            const count = cells[at] + cells[at + 1] + cells[at + columns] + cells[at + columns + 1];
            if (count > strayLimit)
                crowded.push({ x: column * half, y: row * half, count });
        }
    }
    return { strays, crowded, texts };
}

function passes({ crowded, texts }) {
    return crowded.length === 0 && texts.length === 0;
}

function describeJudgement({ strays, crowded, texts }) {
    const first = (list) => list.slice(0, 5).map(({ x, y, count }) => `(${x}, ${y})${count ? ` ${count}` : ''}`).join(' ');
    return `${strays.length} unexplained pixels; ${crowded.length} squares of 32 with more than ${strayLimit} ` +
        `of them ${first(crowded)}; ${texts.length} text pixels not the same ${first(texts)}`;
}

// A picture of where the desktop's frame is judged wrong: the desktop's
// frame, its unexplained pixels magenta and its differing text pixels cyan.
function judgementPicture(desktop, { strays, texts }) {
    const picture = { width: desktop.width, height: desktop.height, data: Buffer.from(desktop.data) };
    const mark = (colour) => ({ x, y }) => picture.data.set(colour, 4 * (y * desktop.width + x));
    strays.forEach(mark([255, 0, 255]));
    texts.forEach(mark([0, 255, 255]));
    return picture;
}

module.exports = { judgeFrame, passes, describeJudgement, judgementPicture };
