// The title picture: the game's name in large golden letters over a field
// of stars, a dark band where the game blinks its start prompt, and a panel
// that tells the keys and the aim of the game.
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "pictures/stroke_font.h"

namespace {

const int size = 512;

// The game writes its prompt here, in orange, 18 pixels high, its baseline
// at about x = 187 and y = 189.
const Box promptBand = {154, 163, 434, 201};

// Same field order as promptBand: left, top, right, bottom. The key list and the aims are laid out
// inside it.
const Box panel = {34, 212, 478, 498};

// Each call makes a fresh full-size mask, so each layer of the same text can be painted on its
// own.
Mask lettering(const std::string &text, Point origin, const Lettering &style)
{
    Mask mask(size, size);
    addText(mask, text, origin, style);
    return mask;
}

void write(Canvas &canvas, const std::string &text, Point origin, const Lettering &style, Rgb colour)
{
    canvas.paint(lettering(text, origin, style), [colour](Point) { return colour; });
}

// Left edge that centres the text's full width, pens included, across the picture; the baseline
// passes through unchanged.
Point centred(const std::string &text, const Lettering &style, double baseline)
{
    return {(size - textWidth(text, style)) / 2, baseline};
}

void drawSky(Canvas &canvas)
{
    // Stars are drawn on a separate canvas first, so the darkening below can read each pixel and
    // scale it.
    Canvas sky(size, size);
    drawStarfield(sky, 700, 7);
    canvas.paintAll([&sky](Point p) {
        Rgb colour = sky.colour(int(p.y), int(p.x));
        // fade is 1 inside the band. It falls to 0 over a few pixels above and below and over 30
        // pixels to each side. There the sky keeps a tenth of its light, leaving a dark ground for
        // the prompt.
        double fade = smoothstep(promptBand.top - 6, promptBand.top + 2, p.y) * smoothstep(promptBand.bottom + 6, promptBand.bottom - 2, p.y);
        fade *= smoothstep(promptBand.left - 30, promptBand.left, p.x) * smoothstep(promptBand.right + 30, promptBand.right, p.x);
        return colour * (1 - 0.9 * fade);
    });
}

void drawName(Canvas &canvas)
{
    const std::string name = "Mollibek";
    // Cap height 70, pen 5.5, spacing 3.3, slant 0.12. The tops lean 0.12 * 70 = 8.4 pixels right,
    // and half of that is taken off the origin below.
    Lettering style = {70, 5.5, 3.3, 0.12};
    // Centred as it leans: the slant moves the tops of the letters right.
    Point origin = centred(name, style, 124) - Point{style.slant * style.capHeight / 2, 0};

    // A glow of thin layers, each a little wider than the one above it.
    for (int ring = 8; ring >= 1; --ring) {
        Lettering halo = style;
        // Ring 8 goes first, with pen 5.5 + 9.6 = 15.1. Each narrower layer is painted over it
        // with the factor 0.07, so the glow gathers strength near the letters, where all eight
        // layers overlap.
        halo.pen += ring * 1.2;
        canvas.paint(lettering(name, origin, halo), [](Point) { return rgb8(255, 120, 30); }, 0.07);
    }
    Lettering outline = style;
    outline.pen += 2.5;
    // The shadow, 3 pixels right and 4 down, comes before the dark outline, so the outline covers
    // it where they meet.
    write(canvas, name, origin + Point{3, 4}, outline, rgb8(90, 26, 6));
    write(canvas, name, origin, outline, rgb8(60, 18, 4));
    // The gradient spans from just above the cap height down to the pen's reach below the
    // baseline; t runs from 0 at the top to 1 at the bottom.
    double top = origin.y - style.capHeight * 1.05, bottom = origin.y + style.pen;
    canvas.paint(lettering(name, origin, style), [=](Point p) {
        double t = clamp01((p.y - top) / (bottom - top));
        Rgb upper = mix(rgb8(255, 252, 226), rgb8(255, 214, 90), smoothstep(0, 0.5, t));
        Rgb gold = mix(upper, rgb8(236, 128, 24), smoothstep(0.5, 1, t));
        // shine peaks at t = 0.48 and is 0 more than 0.03 away on either side, giving one thin
        // light line across the letters.
        double shine = 1 - std::abs(t - 0.48) / 0.03;
        return mix(gold, rgb8(255, 255, 255), 0.6 * clamp01(shine));
    });
}

void drawPromptFrame(Canvas &canvas)
{
    for (double y : {promptBand.top, promptBand.bottom}) {
        Mask line = maskOf(size, size, Capsule{{promptBand.left, y}, {promptBand.right, y}, 0.8});
        canvas.paint(line, [](Point p) {
            double half = (promptBand.right - promptBand.left) / 2;
            // centre is 1 at the band's midpoint and 0 at its ends. Scaled by 1.6 and clamped, it
            // keeps the middle stretch at full brightness, and the line dims to a quarter at the
            // ends.
            double centre = 1 - std::abs(p.x - (promptBand.left + half)) / half;
            return rgb8(255, 140, 30) * (0.25 + 0.75 * clamp01(centre * 1.6));
        });
    }
}

void drawPanel(Canvas &canvas)
{
    RoundedBox frame = {panel, 14};
    canvas.paint(maskOf(size, size, frame), [](Point p) {
        return mix(rgb8(14, 22, 44), rgb8(6, 10, 22), clamp01((p.y - panel.top) / (panel.bottom - panel.top)));
    }, 0.86);
    Mask border = maskOf(size, size, frame);
    // Cutting the frame shrunk by 1.6 pixels leaves a rim about 1.6 pixels wide for the border
    // colour.
    border.cut(grown(frame, -1.6));
    canvas.paint(border, [](Point) { return rgb8(90, 200, 236); });
}

struct KeyLine {
    std::vector<std::string> keys;
    std::string action;
};

const Lettering legend = {11, 0.95, 3.2};
const Lettering keyLetters = {10, 1.05, 3.4};
const Rgb textColour = rgb8(226, 232, 244);

// A key cap with its legend; returns the x where the next cap may start.
double drawKey(Canvas &canvas, const std::string &key, Point at)
{
    // At least 22 pixels wide, so every single letter gets the same cap. A longer legend such as
    // SPACE gets 6 pixels of margin on each side.
    double width = std::max(22.0, textWidth(key, keyLetters) + 12);
    // The cap runs from 16 above the baseline to 6 below, 22 tall, matching the 22 that the
    // gradient divides by.
    RoundedBox cap = {{at.x, at.y - 16, at.x + width, at.y + 6}, 4};
    canvas.fill(cap, rgb8(40, 46, 60));
    canvas.paint(maskOf(size, size, grown(cap, -1.5)), [&cap](Point p) {
        return mix(rgb8(236, 240, 248), rgb8(176, 184, 200), clamp01((p.y - cap.box.top) / 22));
    });
    write(canvas, key, {at.x + (width - textWidth(key, keyLetters)) / 2, at.y}, keyLetters, rgb8(30, 34, 48));
    // Leaves a 7-pixel gap: two single-letter caps from x = 58 span 58 to 80 and 87 to 109.
    return at.x + width + 7;
}

void drawKeys(Canvas &canvas)
{
    const KeyLine lines[] = {
        {{"I", "A"}, "THRUST"},
        {{"O", "S"}, "BOOST"},
        {{"J", "L"}, "TURN LEFT, RIGHT"},
        {{"K"}, "TURN ABOUT, REVERSE CIRCLING"},
        {{"SPACE"}, "SHOOT THE DISC"},
    };
    double baseline = 258;
    for (const KeyLine &line : lines) {
        double x = 58;
        for (const std::string &key : line.keys)
            x = drawKey(canvas, key, {x, baseline});
        // Every action starts at x = 150, whatever width the keys before it take.
        write(canvas, line.action, {150, baseline - 0.5}, legend, textColour);
        // Rows sit at 258, 284, 310, 336 and 362, all above the rule at y = 380.
        baseline += 26;
    }
}

void drawAims(Canvas &canvas)
{
    canvas.fill(Capsule{{64, 380}, {448, 380}, 0.6}, rgb8(60, 120, 150));

    // The icons are centred at x = 74, and their text starts at x = 100, clear of a radius of 13.
    drawDisc(canvas, {{74, 404}, 12});
    write(canvas, "CATCH THE DISC AND POT IT", {100, 402}, legend, textColour);
    write(canvas, "IN THE THREE POCKETS", {100, 418}, legend, textColour);
    drawEnemy(canvas, {{74, 440}, 13});
    write(canvas, "KEEP OFF THE ENEMY", {100, 445}, legend, rgb8(255, 120, 100));
    drawShip(canvas, {{74, 474}, 13});
    write(canvas, "DO NOT FLY OFF THE BOARD", {100, 470}, legend, textColour);
    write(canvas, "WITHOUT THE DISC", {100, 486}, legend, textColour);
}

}

Canvas titlePicture()
{
    Canvas canvas(size, size);
    // Each step paints over the previous ones, so the panel goes over the sky, and the heading,
    // keys and aims go over the panel.
    drawSky(canvas);
    drawName(canvas);
    drawPromptFrame(canvas);
    drawPanel(canvas);
    write(canvas, "HOW TO PLAY", centred("HOW TO PLAY", legend, 234), legend, rgb8(120, 220, 250));
    drawKeys(canvas);
    drawAims(canvas);
    return canvas;
}
