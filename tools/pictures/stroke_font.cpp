/*
 * Turns text into round-pen strokes added to a Mask. Each character is looked up in a fixed glyph
 * table. strokesOf parses the glyph's stroke string into polylines, with arcs broken into short
 * straight segments. addText scales, slants and places these polylines and adds one Capsule per
 * segment. textWidth sums the same advances, so a caller can centre text before drawing it. A
 * character missing from the table stops the program.
 */
#include "pictures/stroke_font.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Each glyph is drawn on a grid ten units high from the baseline, y up.
// Strokes are separated by ';'. A stroke is a run of points "x,y" and arcs
// "(cx,cy,rx,ry,from,to)", angles in degrees counterclockwise from +x; a
// dot is a stroke from a point to itself.
struct Glyph {
    // Glyphs are matched by exact char, so case matters.
    char letter;
    // Advance in glyph units, before spacing. It is 0 for single vertical strokes, which still
    // receive the letter spacing.
    double width;
    const char *strokes;
};

// Searched linearly by glyphOf. Lower case exists only for b, e, i, k, l and o.
const Glyph glyphs[] = {
    {' ', 3.5, ""},
    {'!', 0, "0,10 0,3; 0,0 0,0"},
    {',', 0.5, "0.5,0.4 -0.2,-1.6"},
    {'-', 4, "0,4.5 4,4.5"},
    {'.', 0, "0,0 0,0"},
    {'/', 5, "0,-1 5,11"},
    {'A', 8, "0,0 4,10 8,0; 1.4,3.5 6.6,3.5"},
    {'B', 7, "0,0 0,10 4,10 (4,7.5,2.5,2.5,90,-90) 0,5; 4,5 (4.3,2.5,2.7,2.5,90,-90) 0,0"},
    {'C', 7.5, "(4.5,5,4.5,5,45,315)"},
    {'D', 7.5, "0,0 0,10 3,10 (3,5,4.5,5,90,-90) 0,0"},
    {'E', 6.5, "6.5,10 0,10 0,0 6.5,0; 0,5 5,5"},
    {'F', 6.5, "6.5,10 0,10 0,0; 0,5 5,5"},
    {'G', 9, "(4.5,5,4.5,5,45,360) 5.2,5"},
    {'H', 7, "0,0 0,10; 7,0 7,10; 0,5 7,5"},
    {'I', 0, "0,0 0,10"},
    {'J', 5.5, "5.5,10 5.5,3 (2.75,3,2.75,3,0,-165)"},
    {'K', 7, "0,0 0,10; 7,10 0,3.5; 2.3,5.6 7,0"},
    {'L', 6, "0,10 0,0 6,0"},
    {'M', 9, "0,0 0,10 4.5,3 9,10 9,0"},
    {'N', 7.5, "0,0 0,10 7.5,0 7.5,10"},
    {'O', 9, "(4.5,5,4.5,5,0,360)"},
    {'P', 7, "0,0 0,10 4.5,10 (4.5,7.5,2.5,2.5,90,-90) 0,5"},
    {'Q', 9, "(4.5,5,4.5,5,0,360); 5.5,2.5 9,-1"},
    {'R', 7, "0,0 0,10 4.5,10 (4.5,7.5,2.5,2.5,90,-90) 0,5; 4,5 7,0"},
    {'S', 7, "(3.5,7.5,3.3,2.5,30,270) (3.5,2.5,3.5,2.5,90,-150)"},
    {'T', 8, "0,10 8,10; 4,10 4,0"},
    {'U', 7.5, "0,10 0,3.5 (3.75,3.5,3.75,3.5,180,360) 7.5,10"},
    {'V', 8, "0,10 4,0 8,10"},
    {'W', 11, "0,10 2.75,0 5.5,8 8.25,0 11,10"},
    {'X', 7.5, "0,10 7.5,0; 0,0 7.5,10"},
    {'Y', 8, "0,10 4,5 8,10; 4,5 4,0"},
    {'Z', 7, "0,10 7,10 0,0 7,0"},
    {'b', 7, "0,10.5 0,0; (3.5,3.5,3.5,3.5,0,360)"},
    {'e', 7, "0,3.5 7,3.5 (3.5,3.5,3.5,3.5,0,315)"},
    {'i', 0, "0,7 0,0; 0,9.8 0,9.8"},
    {'k', 6, "0,10.5 0,0; 6,7 0,2.5; 2,4 6,0"},
    {'l', 0, "0,10.5 0,0"},
    {'o', 7, "(3.5,3.5,3.5,3.5,0,360)"},
};

const Glyph &glyphOf(char letter)
{
    for (const Glyph &g : glyphs)
        if (g.letter == letter)
            return g;
    // An unknown character aborts the program instead of drawing nothing, so a missing glyph
    // cannot pass unnoticed.
    std::fprintf(stderr, "make_assets: the lettering has no glyph for '%c'\n", letter);
    std::abort();
}

// The strokes of a glyph as runs of points in glyph units.
std::vector<std::vector<Point>> strokesOf(const Glyph &glyph)
{
    // Begins with one empty stroke. A token ending in ';' closes the current stroke and opens the
    // next, so a trailing empty stroke can remain; addText draws nothing for it.
    std::vector<std::vector<Point>> strokes(1);
    std::istringstream in(glyph.strokes);
    std::string token;
    while (in >> token) {
        bool endsStroke = token.back() == ';';
        if (endsStroke)
            token.pop_back();
        if (token.front() == '(') {
            double cx, cy, rx, ry, from, to;
            std::sscanf(token.c_str(), "(%lf,%lf,%lf,%lf,%lf,%lf)", &cx, &cy, &rx, &ry, &from, &to);
            // Roughly one segment per 10 degrees, with at least 2: a full circle from 0 to 360
            // gets 36 steps (37 points), and J's 165-degree arc gets 16.
            int steps = std::max(2, int(std::abs(to - from) / 10));
            for (int i = 0; i <= steps; ++i) {
                double a = radians(from + (to - from) * i / steps);
                // Arc points join the current stroke, so the pen runs on from the preceding point
                // into the arc without lifting, as in the bowl of 'P'.
                strokes.back().push_back({cx + rx * cosine(a), cy + ry * sine(a)});
            }
        } else {
            Point p;
            // A point followed by the same point gives a zero-length capsule, which draws a round
            // dot one pen radius across.
            std::sscanf(token.c_str(), "%lf,%lf", &p.x, &p.y);
            strokes.back().push_back(p);
        }
        if (endsStroke)
            strokes.emplace_back();
    }
    return strokes;
}

}

double textWidth(const std::string &text, const Lettering &style)
{
    double units = 0;
    for (char c : text)
        units += glyphOf(c).width + style.spacing;
    // Sums width plus spacing per character, drops the final spacing, scales by capHeight / 10 and
    // adds one pen radius at each end. "IL" at spacing 3 gives 3 + 9 − 3 = 9 units; at cap height
    // 10 and pen 1 that is 9 + 2 = 11 pixels.
    return (units - style.spacing) * style.capHeight / 10 + 2 * style.pen;
}

void addText(Mask &mask, const std::string &text, Point origin, const Lettering &style)
{
    double scale = style.capHeight / 10;
    // Starts one pen radius in, matching the pen that textWidth adds at the left end.
    double x = origin.x + style.pen;
    for (char c : text) {
        const Glyph &glyph = glyphOf(c);
        for (const auto &stroke : strokesOf(glyph)) {
            // Glyph y runs up while pixel y runs down, hence origin.y minus. Slant shifts each
            // point right in proportion to its height, so the tops lean right.
            auto place = [&](Point u) { return Point{x + (u.x + u.y * style.slant) * scale, origin.y - u.y * scale}; };
            for (std::size_t i = 1; i < stroke.size(); ++i)
                mask.add(Capsule{place(stroke[i - 1]), place(stroke[i]), style.pen});
        }
        // Advances by the same amount per character that textWidth counts.
        x += (glyph.width + style.spacing) * scale;
    }
}
