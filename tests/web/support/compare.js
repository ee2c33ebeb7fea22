// Two pictures of the same size compared pixel by pixel.
'use strict';

// differences(a, b, box): every pixel of the box (the whole picture when
// none) whose colour differs in any channel, as { x, y, a: [r, g, b],
// b: [r, g, b], most } with most the largest difference of a channel.
function differences(a, b, box = { x: 0, y: 0, width: a.width, height: a.height }) {
    if (a.width !== b.width || a.height !== b.height)
        throw new Error(`pictures of ${a.width} x ${a.height} and ${b.width} x ${b.height} pixels`);
    const found = [];
    for (let y = box.y; y < box.y + box.height; y++) {
        for (let x = box.x; x < box.x + box.width; x++) {
            const at = 4 * (y * a.width + x);
            const colourA = [a.data[at], a.data[at + 1], a.data[at + 2]];
            const colourB = [b.data[at], b.data[at + 1], b.data[at + 2]];
            const most = Math.max(...colourA.map((value, channel) => Math.abs(value - colourB[channel])));
            if (most > 0)
                found.push({ x, y, a: colourA, b: colourB, most });
        }
    }
    return found;
}

function describe(pixels, limit = 10) {
    return pixels.slice(0, limit)
        .map(({ x, y, a, b }) => `(${x}, ${y}): ${a.join(' ')} against ${b.join(' ')}`)
        .join('\n') + (pixels.length > limit ? `\n... and ${pixels.length - limit} more` : '');
}

module.exports = { differences, describe };
