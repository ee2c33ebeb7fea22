// Takes the README's picture of the page on a phone, in play, a thumb on
// "Thrust": docs/phone.png, in headless Chromium at 390 x 844 with touch.
//
//   node tools/web-phone-screenshot.js
//
// Build the page first (tools/build-web.sh) and install the tests' browser
// driver (npm ci --prefix tests/web): it drives the page as its tests do.
'use strict';
const path = require('node:path');
const { openGame, drawnFrame, middleOf, waitFor, waitForPicture } = require('../tests/web/support/game_page');
const { installFrameWatch } = require('../tests/web/support/frame_watch');
const { screens } = require('../tests/web/support/screens');
const { statusLinesShow, promptShows } = require('../tests/web/support/screen');

const picture = path.join(__dirname, '..', 'docs', 'phone.png');

(async () => {
    const game = await openGame({ screen: screens.phone, initScripts: [installFrameWatch] });
    const { tab, page } = game;
    try {
        const fingers = tab.touch;
        await waitForPicture(tab, 'the title with its prompt lit', 60, promptShows, drawnFrame);
        await fingers.down(1, await middleOf(tab, '[aria-label="Shoot"]'));
        await waitForPicture(tab, 'play', 30, statusLinesShow, drawnFrame);
        await fingers.up(1);
        await fingers.down(1, await middleOf(tab, '[aria-label="Thrust"]'));
        await waitFor('the ship under way', 30, async () => {
            const started = await tab.evaluate(() => [Module._webShipX(), Module._webShipY()]);
            await drawnFrame(tab);
            const now = await tab.evaluate(() => [Module._webShipX(), Module._webShipY()]);
            return Math.hypot(now[0] - started[0], now[1] - started[1]) > 0;
        });
        await page.screenshot({ path: picture });
        console.log(path.relative(process.cwd(), picture));
    } finally {
        await game.close();
    }
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
