// Frames of play, the page's against the desktop game's: both put into the
// same states of tick_trace's game (tests/frames: every game variable but
// the texture names, the camera placed as the tick places it, no tick while
// the frame is drawn, the same elapsed time), one frame drawn by each, the
// whole frames compared. The title is the desktop's pixel for pixel; frames
// of play may differ only as support/frame_tolerance.js explains. Frames
// judged wrong are kept with a picture of where.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { openGame, savePicture, testPageFolder, waitFor } = require('./support/game_page');
const { readStates, writeStates, desktopFrames, pageFrames } = require('./support/frame_states');
const { judgeFrame, passes, describeJudgement, judgementPicture } = require('./support/frame_tolerance');
const { differences, describe } = require('./support/compare');

const plantedFaults = ['sprite-off', 'rotation-flipped', 'wrong-texture', 'blending-off', 'text-colour'];

// A fault that changes the desktop's frame of a state in this many pixels
// must show in the comparison.
const visibleFault = 64;

test('frames of play', { timeout: 900000 }, async (t) => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mollibek-frames-'));
    const statesFile = writeStates(work);
    const states = readStates(statesFile);
    const game = await openGame({ folder: testPageFolder(), file: 'frame_states.html' });
    let kept = false;
    const keep = (name, picture) => {
        savePicture(picture, path.join(work, name));
        kept = true;
    };
    try {
        await waitFor('the first frame', 90,
            () => game.tab.evaluate(() => document.getElementById('canvas').dataset.firstFrame !== undefined));
        const page = [];
        for (const state of states)
            page.push(await pageFrames(game.tab, state));
        const desktop = desktopFrames(statesFile, work);

        await t.test('the states cover play, the warning, double power, the lost ship and the title', () => {
            const labels = new Set(states.map((state) => state.label));
            for (const label of ['play', 'flame', 'disc held', 'disc potted', 'warning', 'double power', 'lost', 'title'])
                assert.ok(labels.has(label), `no state of ${label}`);
            assert.ok(states.length >= 30, `only ${states.length} states`);
        });

        await t.test('the page draws the desktop\'s frames, the title exactly', () => {
            const wrong = [];
            states.forEach((state, index) => {
                const name = `${index} ${state.label} (tick ${state.tick})`;
                if (state.label === 'title') {
                    const differing = differences(page[index].linear, desktop(index));
                    if (differing.length > 0) {
                        wrong.push(`${name}: ${describe(differing, 3)}`);
                        keep(`${index}-page.png`, page[index].linear);
                    }
                    return;
                }
                const judgement = judgeFrame(desktop(index), page[index].linear, page[index].nearest);
                if (!passes(judgement)) {
                    wrong.push(`${name}: ${describeJudgement(judgement)}`);
                    keep(`${index}-desktop.png`, desktop(index));
                    keep(`${index}-page.png`, page[index].linear);
                    keep(`${index}-judged.png`, judgementPicture(desktop(index), judgement));
                }
            });
            assert.deepEqual(wrong, []);
        });

        for (const fault of plantedFaults) {
            await t.test(`a fault planted in the desktop's frames fails the comparison: ${fault}`, () => {
                const faulty = desktopFrames(statesFile, work, fault);
                const unnoticed = [];
                let shown = 0;
                states.forEach((state, index) => {
                    if (differences(faulty(index), desktop(index)).length < visibleFault)
                        return;
                    shown++;
                    const judgement = judgeFrame(faulty(index), page[index].linear, page[index].nearest);
                    if (passes(judgement))
                        unnoticed.push(`${index} ${state.label}: ${describeJudgement(judgement)}`);
                });
                assert.ok(shown > 0, 'the fault changed no frame');
                assert.deepEqual(unnoticed, []);
            });
        }
        assert.deepEqual(await game.complaints(), []);
    } finally {
        await game.close();
        if (kept)
            console.log(`frames judged wrong kept in ${work}`);
        else
            fs.rmSync(work, { recursive: true });
    }
});
