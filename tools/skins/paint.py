#!/usr/bin/env python3
"""Writes the texture of every ball skin: tools/skins/paint.py assets/textures/skins

A ball rolls about its z axis, so no pattern may be symmetrical about that. At rest it shows longitude 0 to the
player, and longitude 180 in the shop.
"""

import sys
from math import cos, radians, sin
from pathlib import Path
from random import Random

from globe import (CUBE, DODECAHEDRON, DOWN, ICOSAHEDRON, OCTAHEDRON, UP, Globe, arc, at, blend, cross, dot, line,
                   moved, oval, polar, scatter, star, turned)

INK, CREAM, WHITE = "#252b4a", "#fff8ea", "#ffffff"
CORAL, BLUE, GOLD, GREEN, ORANGE, VIOLET = "#f5504f", "#329cf0", "#ffd23f", "#45bf3c", "#ff9420", "#9168ee"
FRONT, BACK = at(180), at(0)
SKINS = {}


def skin(background):
    def register(paint):
        SKINS[paint.__name__] = (background, paint)

    return register


def opposite(point):
    return blend((-1, point))


def ring(axis, latitude=0, wave=lambda angle: 0, steps=120):
    """A closed path around an axis, which `wave` pushes towards the axis."""
    first = blend((1, cross(axis, (0.01, 0.02, 1))))
    second = cross(axis, first)
    points = [at(360 * i / steps, latitude + wave(360 * i / steps)) for i in range(steps)]
    return [blend((x, first), (y, axis), (z, second)) for x, y, z in points]


def gore(start, width, twist=0, wobble=lambda latitude: 0):
    """A slice from pole to pole."""
    latitudes = [-89.5, *range(-88, 89, 2), 89.5]
    left = [at(start + twist * lat + wobble(lat), lat) for lat in latitudes]
    return left + [at(start + width + twist * lat + wobble(lat + 4), lat) for lat in reversed(latitudes)]


def meridian(longitude, width):
    """A line of even width from pole to pole."""
    sides = [(sign, sign * latitude) for sign in (1, -1) for latitude in range(-88, 89, 2)]
    return [at(longitude + sign * width / 2 / cos(radians(latitude)), latitude) for sign, latitude in sides]


def both(outline):
    return outline, [(-x, y) for x, y in outline]


def eyes(ball, face, apart=19, height=12, size=7):
    ball.stamp(INK, face, *both(oval(apart, height, size, size * 1.35)))
    ball.stamp(WHITE, face, *(oval(x - size * 0.3, height + size * 0.5, size * 0.38) for x in (apart, -apart)))


def happy_eyes(ball, face, color=INK, apart=19, height=8):
    ball.stamp(color, face, *both(line(arc(apart, height, 7.5, 8, 10, 170, 12), 4)))


def cheeks(ball, face, color="#ff9d8a"):
    ball.stamp(color, face, *both(oval(35, -6, 8.5, 6)))


def snout(ball, face, color):
    ball.stamp(INK, face, *both(line(arc(6, -11, 6, 6, 180, 330, 10), 2.4)), line([(0, -5), (0, -11)], 2.4))
    ball.stamp(color, face, oval(0, -4, 6, 4))


def snowflake(size):
    arm = [[(0, 0), (0, size)], [(0, size * 0.5), (size * 0.28, size * 0.76)]]
    strokes = [line(arm[0], size * 0.15), *both(line(arm[1], size * 0.12))]
    return [turned(stroke, angle) for angle in range(0, 360, 60) for stroke in strokes]


def blob(chance, radius, roughness=0.2):
    waves = [(n, chance.uniform(0, 360), chance.uniform(0.4, 1) * roughness * 2 / n) for n in (2, 3, 4, 5, 7, 9)]
    return polar(lambda angle: radius * (1 + sum(h * sin(radians(n * angle + shift)) for n, shift, h in waves)))


@skin(CORAL)
def default(ball, chance):
    axis = at(130, 52)
    ball.stripe(CREAM, ring(axis), 42)
    ball.stripe(BLUE, ring(axis), 11)
    for pole in (axis, opposite(axis)):
        ball.stamp(CREAM, pole, star(30))


@skin(CREAM)
def beach(ball, chance):
    for i, color in enumerate((CORAL, GOLD, BLUE, GREEN)):
        ball.fill(color, gore(90 * i + 10, 55))
    for pole in (UP, DOWN):
        ball.spot(CREAM, pole, 20)
        ball.spot(ORANGE, pole, 11)


@skin("#cfee3a")
def tennis(ball, chance):
    turns = [radians(3 * i) for i in range(120)]
    seam = [blend((1, (0.72 * cos(t) + 0.28 * cos(3 * t), 0.9 * sin(2 * t), 0.72 * sin(t) - 0.28 * sin(3 * t))))
            for t in turns]
    ball.stripe("#a5c722", seam, 12)
    ball.stripe(WHITE, seam, 7.5)


@skin("#8f99b8")
def soccer(ball, chance):
    ball.cells([INK] * 12 + [WHITE] * 20, ICOSAHEDRON + DODECAHEDRON, 1.6, [0.974] * 12 + [1] * 20)


@skin("#f5822a")
def basketball(ball, chance):
    for point in scatter(420):
        ball.stamp("#e6701d", point, star(1.7, 3, 1))
    seam = "#47251c"
    ball.stripe(seam, ring(UP), 4.5)
    for longitude in (0, 180):
        ball.fill(seam, meridian(longitude, 4.5))
        ball.spot(seam, UP if longitude else DOWN, 3)
        ball.stripe(seam, ring(at(longitude + 90), 40), 4.5)


@skin("#7ed957")
def watermelon(ball, chance):
    for i in range(9):
        shift = chance.uniform(0, 360)
        ball.fill("#1f7d3a", gore(40 * i, 20, 0, lambda lat: 3 * sin(radians(lat * 19 + shift))))
    for color, radius in (("#1f7d3a", 50), ("#eaffd0", 47), ("#ff5468", 41)):
        ball.spot(color, at(172, 14), radius)
    seeds = [turned(oval(0, 25, 2.6, 4.6), 40 * i) for i in range(9)]
    ball.stamp(INK, at(172, 14), *seeds, *(turned(oval(0, 10, 2.4, 4.2), 120 * i + 20) for i in range(3)))


@skin(WHITE)
def candy(ball, chance):
    for i in range(5):
        ball.fill("#f2385a", gore(72 * i, 32, 1.2))
        ball.fill("#35cfa0", gore(72 * i + 47, 10, 1.2))


@skin("#23263d")
def eight(ball, chance):
    for face in (FRONT, BACK):
        ball.spot(WHITE, face, 33)
        ball.stamp(INK, face, oval(0, 10, 12, 11), oval(0, -9, 14, 12.5))
        ball.stamp(WHITE, face, oval(0, 10.5, 5.5, 4.8), oval(0, -9, 7, 6))


@skin("#f0353c")
def ladybird(ball, chance):
    for longitude, pole in ((0, UP), (180, DOWN)):
        ball.fill(INK, meridian(longitude, 4))
        ball.spot(INK, pole, 3)
    head = at(180, -14)
    for point in DODECAHEDRON:
        if dot(point, head) < 0.5 and abs(point[2]) > 0.1:
            ball.spot(INK, point, 13)
    ball.spot(INK, head, 44)
    ball.stamp(WHITE, head, *both(oval(16, 12, 11, 13)), line(arc(0, -6, 15, 12, 210, 330), 3.5))
    eyes(ball, head, 14, 11, 6)


@skin("#ff4059")
def strawberry(ball, chance):
    for point in scatter(70):
        ball.stamp("#d92547", point, oval(0, 0, 4.2, 5.8))
        ball.stamp("#ffe9a0", point, oval(0, 0, 2, 3.5))
    for color, size, turn in (("#23913a", 62, 30), ("#55cc4a", 52, 0)):
        ball.stamp(color, UP, turned(polar(lambda a: size * (1 - 0.55 * abs(sin(radians(3 * a)))), 144), turn))


@skin("#ffcb2b")
def bee(ball, chance):
    for latitude in (-26, 22):
        ball.stripe("#3a2c33", ring(at(0, 1), latitude), 22)
    ball.spot("#3a2c33", BACK, 26)
    eyes(ball, FRONT, 16, 8, 6.5)
    ball.stamp("#ff9a4d", FRONT, *both(oval(29, -8, 7, 5)))
    ball.stamp(INK, FRONT, line(arc(0, -7, 11, 10, 205, 335), 3.4))


@skin("#2f8fee")
def earth(ball, chance):
    lands = [(160, 28, 29), (205, -22, 24), (262, 30, 30), (310, -18, 23), (20, 24, 31), (85, -14, 28), (135, -35, 10)]
    for longitude, latitude, size in lands:
        coast = blob(chance, size)
        for color, scale in (("#62c4fa", 1.16), ("#f4e3a1", 1.04), ("#55c84a", 0.96), ("#35a344", 0.45)):
            ball.stamp(color, at(longitude, latitude), [(x * scale, y * scale) for x, y in coast])
    for pole in (UP, DOWN):
        ball.stamp(WHITE, pole, blob(chance, 22))


@skin("#e6a75e")
def doughnut(ball, chance):
    for color, radius in (("#e0558f", 86), ("#ff8fbf", 83)):
        for face in (at(170, 50), at(350, -50)):
            size = radius if face[1] > 0 else radius - 30
            ball.stamp(color, face, polar(lambda a: size - 4 + 5 * sin(radians(9 * a)), 144))
    for i, point in enumerate(scatter(110)):
        if not -0.72 < dot(point, at(170, 50)) < 0.36:
            sprinkle = turned(line([(-3.5, 0), (3.5, 0)], 3.6), chance.uniform(0, 180))
            ball.stamp((WHITE, GOLD, "#4fc3ff", "#7be36a", VIOLET)[i % 5], point, sprinkle)


@skin("#ffe45c")
def lava(ball, chance):
    centers = [blend((1, point), (0.2, [chance.uniform(-1, 1) for _ in range(3)])) for point in scatter(30)]
    for gap, colors in ((2.2, ["#ff8a1f"]), (5, ["#d6301f"]), (8, ["#33222e", "#402a35", "#2a1d2b"])):
        ball.cells(colors, centers, gap)


@skin("#4a4680")
def disco(ball, chance):
    glints = ["#c9d2f2", "#aab6e6", "#e9eeff", "#8f9bd6", "#c9d2f2", WHITE, "#ff9be0", "#86e8ff", "#b79bff"]
    for latitude in range(-75, 76, 15):
        count = round(24 * cos(radians(latitude)))
        for i in range(count):
            inset = 0.7 / cos(radians(latitude))
            edge = [360 * i / count + inset + (360 / count - 2 * inset) * k / 3 for k in range(4)]
            corners = [at(x, latitude - 6.8) for x in edge] + [at(x, latitude + 6.8) for x in reversed(edge)]
            ball.fill(chance.choice(glints), corners)
    for pole in (UP, DOWN):
        ball.spot(glints[0], pole, 6.8)


@skin("#ffc226")
def champion(ball, chance):
    for point in OCTAHEDRON:
        for color, radius in (("#fff0a8", 36), ("#d98a12", 33), ("#b3203f", 30)):
            ball.spot(color, point, radius)
        ball.stamp("#ffe066", point, star(26))
    for point in CUBE:
        ball.spot("#d98a12", point, 9)
        ball.spot("#5fe0ff", point, 6.5)


@skin(WHITE)
def rainbow(ball, chance):
    colors = [CORAL, ORANGE, GOLD, "#5fd450", "#35c8e8", "#4a7df5", VIOLET]
    for i in range(14):
        ball.fill(colors[i % 7], gore(360 * i / 14, 27.5, 0, lambda latitude: 22 * sin(radians(latitude * 2.6))))
    for pole in (UP, DOWN):
        ball.stamp(WHITE, pole, polar(lambda a: 17 + 5 * abs(sin(radians(3.5 * a)))))


@skin("#1d1a55")
def galaxy(ball, chance):
    for face in (at(175, 8), at(355, -8)):
        for color, width in (("#33247f", 38), ("#6236b8", 24), ("#d45fd6", 12), ("#ffd0f4", 4)):
            spine = [(t / 40, 72 * t / 40, 7.5 * t) for t in range(41)]
            edges = [[turned([(max(reach + side * width * (1 - share) * 0.6, 0), 0)], angle)[0]
                      for share, reach, angle in spine] for side in (1, -1)]
            arm = edges[0] + edges[1][::-1]
            ball.stamp(color, face, arm, turned(arm, 180))
        ball.spot("#ffd0f4", face, 9)
        ball.spot(WHITE, face, 6)
    for point in scatter(90):
        sparkle = moved(star(chance.choice((1.6, 2, 2.4, 5)), 4, 0.35), chance.uniform(-7, 7), chance.uniform(-7, 7))
        ball.stamp(chance.choice((WHITE, "#9fe8ff", "#ffe9a0")), point, sparkle)


@skin("#3ff5ff")
def neon(ball, chance):
    centers, weights = ICOSAHEDRON + DODECAHEDRON, [0.974] * 12 + [1] * 20
    ball.cells(["#1286b8"], centers, 2.2, weights)
    ball.cells(["#121838"], centers, 4.4, weights)
    for point in ICOSAHEDRON:
        for color, radius in (("#8a1f86", 10), ("#ff4fd8", 8), ("#121838", 4.5)):
            ball.spot(color, point, radius)


@skin("#f7c98b")
def planet(ball, chance):
    bands = [(-56, "#c9683f"), (-32, "#e8955a"), (-8, "#fff0cf"), (16, "#dd7a4a"), (38, "#fff0cf"), (60, "#e8955a")]
    for latitude, color in bands:
        shift = chance.uniform(0, 360)
        ball.stripe(color, ring(UP, latitude, lambda a: 2.5 * sin(radians(5 * a + shift))), 13)
    for storm in (at(195, 22), at(10, -20), at(95, 30)):
        ball.stamp("#fff0cf", storm, oval(0, 0, 18, 12))
        ball.stamp("#c9483a", storm, oval(0, 0, 13, 8))


@skin("#e0243c")
def bauble(ball, chance):
    for side in (1, -1):
        zigzag = ring(UP, 38 * side, lambda a: 3.5 * cos(radians(12 * a)))
        ball.stamp("#1f9a55", blend((side, UP)), oval(0, 0, 52))
        ball.stripe(GOLD, zigzag, 8)
    for i in range(5):
        ball.stamp(WHITE, at(180 + 72 * i), *snowflake(23))
        ball.stamp(GOLD, at(216 + 72 * i), star(6))
        for latitude in (60, -60):
            ball.spot(WHITE, at(72 * i, latitude), 4.5)


@skin("#f4faff")
def snowman(ball, chance):
    ball.stamp("#e0243c", DOWN, oval(0, 0, 52))
    ball.stripe(WHITE, ring(UP, -52), 6)
    ball.stripe("#1f9a55", ring(UP, -66), 8)
    eyes(ball, FRONT, 18, 16, 5.5)
    cheeks(ball, FRONT, "#ffc2cc")
    ball.stamp(INK, FRONT, *(oval(x, y, 3) for x, y in arc(0, -4, 24, 19, 205, 335, 5)))
    ball.stamp("#8fd3ff", at(0, 8), *snowflake(32))


@skin("#ffd02e")
def smiley(ball, chance):
    eyes(ball, FRONT, height=15)
    happy_eyes(ball, BACK, height=12)
    for face in (FRONT, BACK):
        cheeks(ball, face, "#ff9a4d")
        ball.stamp("#6b2430", face, arc(0, -7, 24, 26, 180, 360))
        ball.stamp("#ff7085", face, oval(0, -25.5, 11, 6.5))
        ball.stamp(WHITE, face, arc(0, -8.5, 20.5, 6, 180, 360))


@skin("#a070f5")
def monster(ball, chance):
    for point in scatter(26):
        if abs(point[0]) < 0.62:
            ball.spot("#5fe0d0", point, chance.uniform(6, 12))
    for face, glance in ((FRONT, 0), (BACK, 3)):
        for x, y, size in ((-27, 9, 12), (0, 22, 15), (27, 9, 12)):
            ball.stamp("#6a42c4", face, oval(x, y, size + 2))
            ball.stamp(WHITE, face, oval(x, y, size))
            ball.stamp(INK, face, oval(x + glance, y, size * 0.5))
            ball.stamp(WHITE, face, oval(x + glance - 2, y + 2.5, 2))
        ball.stamp("#4a1f45", face, arc(0, -12, 25, 19, 180, 360))
        ball.stamp(WHITE, face, *both([(7, -12), (17, -12), (12, -22)]))


@skin(WHITE)
def panda(ball, chance):
    for face in (FRONT, BACK):
        ball.stamp(INK, face, *both(moved(turned(oval(0, 0, 12, 16), 28), 21, 9)))
        cheeks(ball, blend((1, face), (0.16, DOWN)), "#ffb8c6")
        snout(ball, blend((1, face), (0.08, DOWN)), INK)
    ball.stamp(WHITE, FRONT, *both(oval(19, 11, 6)))
    eyes(ball, FRONT, 18.5, 11, 3.3)
    happy_eyes(ball, BACK, WHITE, 20.5, 6)


@skin("#ffa53d")
def cat(ball, chance):
    for face in (FRONT, BACK):
        ball.stamp("#d96a1c", face, *([(x - 5, 62), (x + 5, 62), (x * 0.8, 30 + abs(x) / 2)] for x in (-15, 0, 15)))
        ball.stamp("#d96a1c", face, *(side for y in (-14, 4, 22) for side in both([(52, y), (88, y + 14), (90, y)])))
        ball.stamp(CREAM, face, oval(0, -19, 30, 21))
        snout(ball, face, "#ff6f8f")
        ball.stamp(INK, face, *(side for y in (-4, -13, -22) for side in both(line([(24, -7 + y / 3), (45, y)], 1.6))))
    eyes(ball, FRONT)
    happy_eyes(ball, BACK)


@skin("#ffa9c0")
def piglet(ball, chance):
    eyes(ball, FRONT, 21, 17, 5.5)
    cheeks(ball, FRONT, "#ff7fa3")
    ball.stamp(INK, FRONT, line(arc(0, -18, 12, 10, 220, 320), 2.6))
    for point in (at(70, 30), at(300, -25), at(20, -40), at(265, 25)):
        ball.stamp("#e884a2", point, blob(chance, 15, 0.1))
    ball.stamp("#d4557f", BACK, line([turned([(2 + t * 0.33, 0)], t * 12)[0] for t in range(50)], 4.5))


@skin("#2c3566")
def penguin(ball, chance):
    ball.stamp(WHITE, FRONT, *both(oval(19, 10, 24, 28)), oval(0, -26, 48, 42))
    eyes(ball, FRONT, 18, 13, 6)
    cheeks(ball, FRONT, "#ffb8c6")
    ball.stamp(ORANGE, at(180, -72), *both(oval(17, 0, 13, 10)))
    ball.stamp("#8fd3ff", BACK, *snowflake(22))


def main():
    if len(sys.argv) != 2 or not Path(sys.argv[1]).is_dir():
        sys.exit(__doc__)
    for name, (background, paint) in SKINS.items():
        ball = Globe(background)
        paint(ball, Random(name))
        (Path(sys.argv[1]) / f"{name}.svg").write_text(ball.svg())


if __name__ == "__main__":
    main()
