// The desktop game's title frame with its prompt lit (desktop_title.sh), as
// a decoded picture: the real game in its window under the X server the test
// runs with.
'use strict';
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { readPicture } = require('./game_page');

function desktopTitleFrame(work) {
    const file = path.join(work, 'desktop.png');
    execFileSync('bash', [path.join(__dirname, 'desktop_title.sh'),
        process.env.MOLLIBEK_GAME, process.env.MOLLIBEK_ASSETS, file], { stdio: 'inherit' });
    return readPicture(file);
}

module.exports = { desktopTitleFrame };
