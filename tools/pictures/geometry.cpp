/*
 * Gives each shape a signed distance and a bounding box. Mask samples the distance at pixel
 * centres only within the box plus one pixel, so a box that is too small clips the shape.
 * Placement maps the unit square to pixels and back.
 */
#include "pictures/geometry.h"

#include <algorithm>
#include <cmath>

#include "pictures/steady_math.h"

double length(Point p)
{
    return std::sqrt(p.x * p.x + p.y * p.y);
}

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

double Circle::distance(Point p) const
{
    return length(p - centre) - radius;
}

Box Circle::bounds() const
{
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

double Ellipse::distance(Point p) const
{
    // First-order estimate: the level value over its gradient. Exact on a
    // circle and close enough near the edge of a flattened one.
    Point q = {(p.x - centre.x) / rx, (p.y - centre.y) / ry};
    double level = length(q);
    double slope = length({q.x / rx, q.y / ry});
    if (slope <= 0)
        return -std::min(rx, ry);
    // For a circle of radius 10 and a point 15 pixels out, level is 1.5 and slope is 0.15, giving
    // 0.5 * 1.5 / 0.15 = 5 pixels, the exact distance.
    return (level - 1) * level / slope;
}

Box Ellipse::bounds() const
{
    return {centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry};
}

static double distanceToSegment(Point p, Point a, Point b)
{
    Point ab = b - a;
    double span = dot(ab, ab);
    // Clamping the projection keeps the nearest point on the segment; when a equals b the span is
    // zero and the distance is measured to a.
    double t = span > 0 ? clamp01(dot(p - a, ab) / span) : 0;
    return length(p - (a + ab * t));
}

double Capsule::distance(Point p) const
{
    return distanceToSegment(p, a, b) - radius;
}

Box Capsule::bounds() const
{
    return {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
            std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius};
}

double RoundedBox::distance(Point p) const
{
    double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    double qx = std::abs(p.x - cx) - ((box.right - box.left) / 2 - radius);
    double qy = std::abs(p.y - cy) - ((box.bottom - box.top) / 2 - radius);
    double outside = length({std::max(qx, 0.0), std::max(qy, 0.0)});
    // q is how far p lies beyond the box shrunk by radius on each axis. Outside, the distance is
    // the length of q's positive part; inside, it is the larger negative component. Both then
    // subtract the radius.
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

Box RoundedBox::bounds() const
{
    return box;
}

double Polygon::distance(Point p) const
{
    double nearest = 1e300;
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        Point a = corners[j], b = corners[i];
        nearest = std::min(nearest, distanceToSegment(p, a, b));
        // An even-odd crossing test along a ray toward +x; the division runs only once the edge
        // straddles p.y, so its two y values differ.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

Box Polygon::bounds() const
{
    // Reads the first corner, so corners must not be empty.
    Box box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Point c : corners) {
        box.left = std::min(box.left, c.x);
        box.top = std::min(box.top, c.y);
        box.right = std::max(box.right, c.x);
        box.bottom = std::max(box.bottom, c.y);
    }
    return box;
}

Point Placement::at(double u, double v) const
{
    double c = cosine(turn), s = sine(turn);
    return {centre.x + (u * c - v * s) * half, centre.y + (u * s + v * c) * half};
}

Point Placement::toUnit(Point p) const
{
    double c = cosine(turn), s = sine(turn);
    Point d = (p - centre) * (1 / half);
    return {d.x * c + d.y * s, -d.x * s + d.y * c};
}

double HalfPlane::distance(Point p) const
{
    return -dot(p - through, normal);
}

Box HalfPlane::bounds() const
{
    return {-1e6, -1e6, 1e6, 1e6};
}
