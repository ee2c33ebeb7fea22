// The CRC-32 of zlib and PNG, for the build and the page's tests: node's own
// zlib.crc32 came only with Node 20.15, and Debian 12's Node is 18.
'use strict';

const table = Int32Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c;
});

function crc32(bytes) {
    let crc = -1;
    for (const byte of bytes)
        crc = table[(crc ^ byte) & 255] ^ (crc >>> 8);
    return (crc ^ -1) >>> 0;
}

module.exports = { crc32 };
