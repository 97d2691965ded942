"""Paints on a sphere, and writes the picture as an SVG map of longitude and latitude.

Points are unit vectors in the ball's own space, and every length is an angle in degrees. Flat outlines are lists
of (x, y), x to the right and y up as seen from outside; Globe.stamp wraps one around a point.
"""

from math import asin, atan2, cos, degrees, dist, hypot, radians, sin, sqrt

WIDTH, HEIGHT = 1024, 512
# The texture's pixels. The shop's ball, the largest, is some 190 pixels across and looks the same with twice as
# many; everywhere else the mipmaps sample a smaller level.
TEXTURE_WIDTH, TEXTURE_HEIGHT = 512, 256
UP, DOWN = (0, 1, 0), (0, -1, 0)


def at(longitude, latitude=0):
    across = cos(radians(latitude))
    return (across * cos(radians(longitude)), sin(radians(latitude)), across * sin(radians(longitude)))


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def blend(*weighted):
    """The direction of a sum of (weight, vector) pairs."""
    total = [sum(weight * vector[axis] for weight, vector in weighted) for axis in range(3)]
    return tuple(part / hypot(*total) for part in total)


def scatter(count):
    """Points spread evenly, in no visible order."""
    return [at(i * 137.508, degrees(asin(1 - (2 * i + 1) / count))) for i in range(count)]


def _cycled(points):
    return [blend((1, point[i:] + point[:i])) for point in points for i in range(3)]


_PHI = (1 + sqrt(5)) / 2
_SIGNS = [(a, b) for a in (1, -1) for b in (1, -1)]
OCTAHEDRON = _cycled([(1, 0, 0), (-1, 0, 0)])
CUBE = [blend((1, (a, b, c))) for a, b in _SIGNS for c in (1, -1)]
ICOSAHEDRON = _cycled([(0, a, b * _PHI) for a, b in _SIGNS])
DODECAHEDRON = CUBE + _cycled([(0, a * _PHI, b / _PHI) for a, b in _SIGNS])


def arc(x, y, width, height, start, end, steps=24):
    angles = [radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    return [(x + width * cos(angle), y + height * sin(angle)) for angle in angles]


def oval(x, y, width, height=None):
    return arc(x, y, width, height or width, 0, 360, min(64, 12 + 2 * int(width)))[:-1]


def polar(radius_at, steps=96):
    return [turned([(0, radius_at(360 * i / steps))], 360 * i / steps)[0] for i in range(steps)]


def star(radius, points=5, waist=0.48):
    return [turned([(0, radius * (waist if i % 2 else 1))], 180 * i / points)[0] for i in range(2 * points)]


def turned(outline, angle):
    c, s = cos(radians(angle)), sin(radians(angle))
    return [(x * c - y * s, x * s + y * c) for x, y in outline]


def moved(outline, right, up):
    return [(x + right, y + up) for x, y in outline]


def line(points, width):
    """The outline of a smooth stroke with round ends."""

    def side(path):
        edge = []
        for i, (x, y) in enumerate(path):
            before, after = path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)]
            left = degrees(atan2(after[1] - before[1], after[0] - before[0])) + 90
            is_end = i == len(path) - 1
            edge += arc(x, y, width / 2, width / 2, left, left - 180, 6)[: 6 if is_end else 1]
        return edge

    return side(points) + side(points[::-1])


def _wrap(center, x, y):
    right = blend((1, cross(center, UP))) if abs(center[1]) < 0.9999 else (0, 0, 1)
    reach = hypot(x, y)
    outward = sin(radians(reach)) / reach if reach else 0
    return blend((cos(radians(reach)), center), (x * outward, right), (y * outward, cross(right, center)))


def _pixel(point, near_x):
    x = degrees(atan2(point[2], point[0])) / 360 * WIDTH
    return (x + round((near_x - x) / WIDTH) * WIDTH, (90 - degrees(asin(point[1]))) / 180 * HEIGHT)


def _trace(a, b, pixels, depth=0):
    """Adds the great circle from a, whose pixel is the last, to b."""
    middle = blend((1, a), (1, b))
    start = pixels[-1]
    end = _pixel(b, start[0])
    is_straight = dist(_pixel(middle, start[0]), [(p + q) / 2 for p, q in zip(start, end)]) < 0.3
    if depth == 9 or (is_straight and dist(start, end) < 60):
        pixels.append(end)
    else:
        _trace(a, middle, pixels, depth + 1)
        _trace(middle, b, pixels, depth + 1)


def _clipped(corners, normal):
    kept = []
    for a, b in zip(corners, corners[1:] + corners[:1]):
        height_a, height_b = dot(a, normal), dot(b, normal)
        if height_a >= 0:
            kept.append(a)
        if (height_a >= 0) != (height_b >= 0):
            kept.append(blend((abs(height_b), a), (abs(height_a), b)))
    return kept


class Globe:
    """One texture. Later shapes cover earlier ones."""

    def __init__(self, color):
        self.elements = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{color}"/>']

    def fill(self, color, corners):
        """A shape smaller than half the sphere, with great circles for edges."""
        pixels = [_pixel(corners[0], WIDTH / 2)]
        for a, b in zip(corners, corners[1:] + corners[:1]):
            _trace(a, b, pixels)
        turn = round((pixels[-1][0] - pixels[0][0]) / WIDTH) * WIDTH
        if turn:
            # It surrounds a pole: run past both sides of the map, and close along the pole's edge.
            pixels = [(x + lap * turn, y) for lap in range(-2, 3) for x, y in pixels]
            pixels = [(x, y) for x, y in pixels if -70 < x < WIDTH + 70]
            pole = -1 if blend(*[(1, corner) for corner in corners])[1] > 0 else HEIGHT + 1
            self._polygon(color, pixels + [(pixels[-1][0], pole), (pixels[0][0], pole)])
            return
        for shift in (-WIDTH, 0, WIDTH):
            copy = [(x + shift, y) for x, y in pixels[:-1]]
            if max(copy)[0] > 0 and min(copy)[0] < WIDTH:
                self._polygon(color, copy)

    def stamp(self, color, center, *outlines):
        for outline in outlines:
            self.fill(color, [_wrap(center, x, y) for x, y in outline])

    def spot(self, color, center, radius):
        self.stamp(color, center, oval(0, 0, radius))

    def stripe(self, color, path, width):
        """A stroke along a closed path of close points, which must pass clear of the poles."""
        sides = [blend((1, cross(a, b))) for a, b in zip(path[-1:] + path, path[1:] + path[:1])]
        lean = radians(width / 2)
        left, right = (
            [blend((cos(lean), point), (sign * sin(lean), side)) for point, side in zip(path, sides)]
            for sign in (1, -1)
        )
        half = len(path) // 2
        for piece in (range(-1, half + 1), range(half - 1, len(path))):
            self.fill(color, [left[i] for i in piece] + [right[i] for i in reversed(piece)])

    def cells(self, colors, centers, gap, weights=None):
        """Gives each centre the area nearest to it, less a gap; a heavier centre gets more."""
        weights = weights or [1] * len(centers)
        for i, center in enumerate(centers):
            corners = [_wrap(center, x, y) for x, y in star(80, 4, 1)]
            for j, other in enumerate(centers):
                if i != j and dot(center, other) > -0.1:
                    border = blend((weights[i], center), (-weights[j], other))
                    corners = _clipped(corners, blend((1, border), (-radians(gap / 2), center)))
            self.fill(colors[i % len(colors)], corners)

    def svg(self):
        size = f'width="{TEXTURE_WIDTH}" height="{TEXTURE_HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}"'
        body = "".join(f"  {element}\n" for element in self.elements)
        return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>\n  <!-- Written by tools/skins/paint.py. -->\n{body}</svg>\n'

    def _polygon(self, color, pixels):
        points = " ".join(f"{x:.1f},{y:.1f}" for x, y in pixels)
        self.elements.append(f'<polygon fill="{color}" points="{points}"/>')
