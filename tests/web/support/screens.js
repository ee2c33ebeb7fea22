// The screens the page is tried on: phones and tablets with touch, each way
// up, and desktops with a mouse, as engines.js's openBrowser takes them.
'use strict';

const touch = (width, height, mobile) => ({ viewport: { width, height }, touch: true, mobile });
const mouse = (width, height) => ({ viewport: { width, height } });

const screens = {
    'small phone': touch(320, 568, true),
    'phone': touch(390, 844, true),
    'phone on its side': touch(844, 390, true),
    'tablet': touch(768, 1024, false),
    'tablet on its side': touch(1024, 768, false),
    'laptop': mouse(1280, 800),
    'desktop': mouse(1920, 1080),
};

module.exports = { screens };
