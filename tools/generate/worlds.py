#!/usr/bin/env python3
"""Writes each world's floor pattern, colours and scenery below: tools/generate/worlds.py

For every world named in WORLDS it writes, under assets/:
  textures/worlds/NAME_floor.svg, NAME_swatches.svg (and any extra texture it draws),
  materials/worlds/NAME/*.json, the materials that its levels wear in place of the usual ones,
  scenery/worlds/NAME.json, the usual backdrop with its islands swapped for the world's.
worlds.json says which levels belong to which world, and names the materials that each one replaces.
The patterns come from a seeded generator, so a run writes the same files again.
"""

import json
import math
import random
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# The swatches that the scenery's meshes pick by the tenth of u, in order: grass, leaf, earth, rock, wood,
# cream, rose, blue, yellow, roof.
SWATCH_NAMES = ["grass", "leaf", "earth", "rock", "wood", "cream", "rose", "blue", "yellow", "roof"]

WORLDS = {
    "garden": {
        "floor": "garden",
        "margin": "#7f9a50", "side": "#8da65c", "rail": "#f6f2e6", "railGloss": 0.35, "wall": "#d7a27e",
        "swatches": ["#8fd46f", "#3f9a52", "#a97f58", "#b7b3a4", "#8a5a3a",
                     "#fffaf0", "#ff9ec4", "#6fb8f0", "#ffe07a", "#d86b5a"],
        "islands": {"scenery/island_tower": "scenery/island_blossom", "scenery/spire": "scenery/island_firs",
                    "scenery/balloon_blue": "scenery/balloon_rose"},
    },
    "stone": {
        "floor": "stone",
        "margin": "#5f667c", "side": "#767d92", "rail": "#4b5268", "railGloss": 0.2, "wall": "#a7acbd",
        "swatches": ["#a7b39a", "#66806c", "#978b82", "#8d92a8", "#6e5a4c",
                     "#e8e4dc", "#b9a3b8", "#7d8fb0", "#d8c690", "#5d6478"],
        "islands": {"scenery/island_blossom": "scenery/island_tower", "scenery/island_firs": "scenery/spire",
                    "scenery/balloon_rose": "scenery/balloon_blue"},
    },
    "candy": {
        "floor": "candy",
        "margin": "#7a4632", "side": "#8e5640", "rail": "#ffffff", "railTexture": "candy_rail", "railGloss": 0.5,
        "wall": "#ffb6d5",
        "swatches": ["#a9f0d2", "#ff8fc8", "#8a5236", "#f2c88e", "#c77a4a",
                     "#fff4fa", "#ff6fae", "#8fd8ff", "#fff07a", "#ff9ad6"],
        "islands": {"scenery/island_firs": "scenery/island_sweets", "scenery/island_tower": "scenery/island_sweets",
                    "scenery/spire": "scenery/balloon_rose"},
    },
    "crystal": {
        "floor": "crystal",
        "margin": "#3d4178", "side": "#4b5090", "rail": "#2fb5bf", "railGloss": 0.8, "wall": "#b9c6f2",
        "swatches": ["#dff1ff", "#6fd6e0", "#8c88b8", "#b8a8f0", "#6a6090",
                     "#ffffff", "#f0b8ff", "#7ac8ff", "#fff3b0", "#7060c8"],
        "islands": {"scenery/island_firs": "scenery/island_crystals", "scenery/island_blossom": "scenery/island_crystals",
                    "scenery/island_tower": "scenery/spire"},
    },
    "sand": {
        "floor": "sand",
        "margin": "#a4603a", "side": "#b4704a", "rail": "#2f8f8c", "railGloss": 0.3, "wall": "#e6bf86",
        "swatches": ["#cdc47e", "#5f9a5a", "#d9a66a", "#e0b27e", "#9a6a40",
                     "#fff0d8", "#f0a080", "#5ab8d8", "#ffd070", "#c8643c"],
        "islands": {"scenery/island_blossom": "scenery/island_tower", "scenery/island_firs": "scenery/spire"},
    },
    "temple": {
        "floor": "temple",
        "margin": "#6e3a2e", "side": "#7e4a3a", "rail": "#2f2b36", "railGloss": 0.6, "wall": "#efe3c8",
        "swatches": ["#b9cf8e", "#4f8a5c", "#a88a6a", "#a9a4b8", "#5a3a30",
                     "#fff6ea", "#ffb3cc", "#6aa8d8", "#f3d27a", "#7a3a34"],
        "islands": {"scenery/island_firs": "scenery/island_blossom", "scenery/spire": "scenery/island_tower"},
    },
    "winter": {
        # Its levels have snow for floors already.
        "margin": "#6d5a4e", "side": "#7d6a5e", "rail": "#8a5a3a", "railGloss": 0.15, "wall": "#e9eef8",
        "swatches": ["#f4f8ff", "#3e6e5a", "#b0b8c8", "#c8d0e0", "#7a5a44",
                     "#ffffff", "#e08090", "#8ec0ee", "#ffe9a0", "#b04a4a"],
        "islands": {"scenery/island_blossom": "scenery/island_firs", "scenery/balloon_rose": "scenery/island_firs",
                    "scenery/balloon_blue": "scenery/cloud"},
    },
}

HEADER = '<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 400 400">\n'


def wrapped(draw, x, y, reach):
    """Draws a shape once, and again across each edge that it comes near, so that the tile repeats."""
    shapes = []
    for dx in (-400, 0, 400):
        for dy in (-400, 0, 400):
            if -reach <= x + dx <= 400 + reach and -reach <= y + dy <= 400 + reach:
                shapes.append(draw(x + dx, y + dy))
    return "".join(shapes)


def garden_floor(rng):
    """Crazy paving: pale flagstones with grass in the joints."""
    out = ['  <!-- Flagstones set in grass; 4 m across. -->\n',
           '  <rect x="-4" y="-4" width="408" height="408" fill="#cfe2a6"/>\n']
    tones = ["#f8f2e0", "#f3ebd4", "#efe6cc", "#faf5e8", "#f1ead8"]
    cells = 5
    size = 400 / cells
    for row in range(cells):
        for col in range(cells):
            cx = (col + 0.5) * size + rng.uniform(-6, 6)
            cy = (row + 0.5) * size + rng.uniform(-6, 6)
            corners = rng.randint(5, 7)
            turn = rng.uniform(0, math.tau)
            radius = size * 0.5 - 3
            points = []
            for k in range(corners):
                angle = turn + k * math.tau / corners
                reach = radius * rng.uniform(0.86, 1.0) / max(abs(math.cos(angle)), abs(math.sin(angle)), 0.8)
                points.append((math.cos(angle) * reach, math.sin(angle) * reach))
            fill = rng.choice(tones)

            def stone(x, y, points=points, fill=fill):
                path = " ".join(f"{x + px:.1f},{y + py:.1f}" for px, py in points)
                return f'  <polygon points="{path}" fill="{fill}" stroke="{fill}" stroke-width="6" stroke-linejoin="round"/>\n'
            out.append(wrapped(stone, cx, cy, size))
    for _ in range(40):
        x, y = rng.uniform(0, 400), rng.uniform(0, 400)
        out.append(wrapped(lambda x, y: f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="1.8" fill="#e4dcc4"/>\n', x, y, 4))
    return out


def stone_floor(rng):
    """Dressed blocks in courses, each with a bright top edge."""
    out = ['  <!-- Dressed stone in courses; 4 m across. -->\n',
           '  <rect x="-4" y="-4" width="408" height="408" fill="#b5b8c8"/>\n']
    tones = ["#e7e8ef", "#e0e2ea", "#ebebf1", "#dcdfe8", "#e4e4ec"]
    rows = 5
    height = 400 / rows
    for row in range(rows):
        x = rng.uniform(-120, 0)
        while x < 400:
            width = rng.choice([90, 110, 130, 150, 170])
            fill = rng.choice(tones)

            def block(bx, by, width=width, fill=fill):
                return (f'  <rect x="{bx + 3:.1f}" y="{by + 3:.1f}" width="{width - 6}" height="{height - 6}" rx="4" fill="{fill}"/>\n'
                        f'  <path d="M{bx + 8:.1f} {by + 7:.1f}h{width - 16}" stroke="#ffffff" stroke-width="3" opacity="0.6"/>\n')
            out.append(wrapped(block, x, row * height, 200))
            x += width
    for _ in range(14):
        x, y = rng.uniform(0, 400), rng.uniform(0, 400)
        length = rng.uniform(8, 18)
        out.append(wrapped(lambda x, y, length=length: f'  <path d="M{x:.1f} {y:.1f}l{length:.1f} {length / 3:.1f}l{length / 2:.1f} {-length / 4:.1f}" fill="none" stroke="#c3c6d3" stroke-width="1.6" stroke-linecap="round"/>\n', x, y, 30))
    return out


def candy_floor(rng):
    """Pink and cream stripes on the slant, with sprinkles."""
    out = ['  <!-- Sugar stripes with sprinkles; 4 m across. -->\n',
           '  <rect x="-4" y="-4" width="408" height="408" fill="#fde4ee"/>\n']
    for start in range(-400, 400, 100):
        out.append(f'  <polygon points="{start},0 {start + 50},0 {start + 450},400 {start + 400},400" fill="#fff5f9"/>\n')
    colours = ["#ff8fbf", "#86dcc3", "#ffd66e", "#9cbcff", "#c79cf0"]
    for _ in range(70):
        x, y = rng.uniform(0, 400), rng.uniform(0, 400)
        angle = rng.uniform(0, math.pi)
        dx, dy = 6 * math.cos(angle), 6 * math.sin(angle)
        colour = rng.choice(colours)
        out.append(wrapped(lambda x, y, dx=dx, dy=dy, colour=colour: f'  <path d="M{x - dx:.1f} {y - dy:.1f}L{x + dx:.1f} {y + dy:.1f}" stroke="{colour}" stroke-width="4.5" stroke-linecap="round"/>\n', x, y, 10))
    return out


def crystal_floor(rng):
    """Facets: each square split into four slivers of slightly different light."""
    out = ['  <!-- Cut facets; 4 m across. -->\n',
           '  <rect x="-4" y="-4" width="408" height="408" fill="#ffffff"/>\n']
    tones = ["#fbf3f3", "#f7eef2", "#fdf7f4", "#f4ecf1", "#f9f1ee", "#f2eaf0"]
    cell = 100
    for row in range(4):
        for col in range(4):
            x, y = col * cell, row * cell
            cx, cy = x + cell / 2 + rng.uniform(-12, 12), y + cell / 2 + rng.uniform(-12, 12)
            corners = [(x, y), (x + cell, y), (x + cell, y + cell), (x, y + cell)]
            for k in range(4):
                (ax, ay), (bx, by) = corners[k], corners[(k + 1) % 4]
                out.append(f'  <polygon points="{ax},{ay} {bx},{by} {cx:.1f},{cy:.1f}" fill="{rng.choice(tones)}" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>\n')
    for _ in range(18):
        x, y = rng.uniform(0, 400), rng.uniform(0, 400)
        out.append(f'  <path d="M{x:.1f} {y - 5:.1f}L{x + 1.5:.1f} {y:.1f}L{x:.1f} {y + 5:.1f}L{x - 1.5:.1f} {y:.1f}z" fill="#ffffff"/>\n')
    return out


def sand_floor(rng):
    """Big sandstone tiles, each with a carved border and a diamond."""
    out = ['  <!-- Carved sandstone tiles; 4 m across. -->\n',
           '  <rect x="-4" y="-4" width="408" height="408" fill="#d8b386"/>\n']
    tones = ["#f8e4c4", "#f5ddb8", "#f9e9cf", "#f3d9b0"]
    for row in range(4):
        for col in range(4):
            x, y = col * 100, row * 100
            out.append(f'  <rect x="{x + 3}" y="{y + 3}" width="94" height="94" rx="6" fill="{rng.choice(tones)}"/>\n')
            out.append(f'  <rect x="{x + 14}" y="{y + 14}" width="72" height="72" rx="3" fill="none" stroke="#ebc9a0" stroke-width="3"/>\n')
            out.append(f'  <path d="M{x + 50} {y + 36}L{x + 64} {y + 50}L{x + 50} {y + 64}L{x + 36} {y + 50}z" fill="#e9c396"/>\n')
    for _ in range(30):
        x, y = rng.uniform(0, 400), rng.uniform(0, 400)
        out.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="1.5" fill="#e2c995"/>\n')
    return out


def temple_floor(rng):
    """Woven mats, laid in a pinwheel, each with a dark border along its long sides."""
    out = ['  <!-- Woven mats with bound edges; 4 m across. -->\n',
           '  <rect x="-4" y="-4" width="408" height="408" fill="#b9b483"/>\n']
    tones = ["#e8e7c0", "#e3e2b5", "#ecebca"]
    mats = [(0, 0, 200, 100), (0, 100, 200, 100), (200, 0, 100, 200), (300, 0, 100, 200),
            (0, 200, 100, 200), (100, 200, 100, 200), (200, 200, 200, 100), (200, 300, 200, 100)]
    for x, y, w, h in mats:
        fill = rng.choice(tones)
        out.append(f'  <rect x="{x + 2}" y="{y + 2}" width="{w - 4}" height="{h - 4}" fill="{fill}"/>\n')
        lines = []
        if w > h:
            lines = [f"M{x + 4} {y + k}h{w - 8}" for k in range(12, h - 8, 8)]
            out.append(f'  <path d="M{x + 2} {y + 4}h{w - 4}M{x + 2} {y + h - 4}h{w - 4}" stroke="#7e4a3a" stroke-width="5"/>\n')
        else:
            lines = [f"M{x + k} {y + 4}v{h - 8}" for k in range(12, w - 8, 8)]
            out.append(f'  <path d="M{x + 4} {y + 2}v{h - 4}M{x + w - 4} {y + 2}v{h - 4}" stroke="#7e4a3a" stroke-width="5"/>\n')
        out.append(f'  <path d="{"".join(lines)}" stroke="#d3d19f" stroke-width="1.6" opacity="0.8"/>\n')
    return out


FLOORS = {"temple": temple_floor, "garden": garden_floor, "stone": stone_floor, "candy": candy_floor, "crystal": crystal_floor,
          "sand": sand_floor}


def candy_rail():
    # A unit of a rail's coordinates is 0.4 m; the stripes wind round it.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 100 100">\n'
            '  <!-- Candy-cane stripes, one to a tile. -->\n'
            '  <rect x="-4" y="-4" width="108" height="108" fill="#ffffff"/>\n'
            '  <polygon points="0,0 30,0 100,70 100,100 70,100 0,30" fill="#ff6fae"/>\n'
            '  <polygon points="70,0 100,0 100,30" fill="#ff6fae"/>\n'
            '  <polygon points="0,70 30,100 0,100" fill="#ff6fae"/>\n'
            '</svg>\n')


def swatches(colours):
    rects = "".join(f'  <rect x="{16 * i}" y="0" width="16" height="16" fill="{c}"/>\n' for i, c in enumerate(colours))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="16" viewBox="0 0 160 16">\n'
            f'  <!-- A colour for each tenth of u: {", ".join(SWATCH_NAMES)}. -->\n' + rects + '</svg>\n')


def material(properties, base=None):
    record = {"base": base} if base else {}
    record["properties"] = properties
    return json.dumps(record) + "\n"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def backdrop(islands):
    lines = (ASSETS / "scenery/backdrop.json").read_text().splitlines()
    out = ["// Written by tools/generate/worlds.py from scenery/backdrop, with the world's own islands."]
    for line in lines:
        if line.startswith("//"):
            continue
        for usual, own in islands.items():
            line = line.replace(f'"{usual}"', f'"{own}"')
        out.append(line)
    return "\n".join(out) + "\n"


def main():
    for name, world in WORLDS.items():
        rng = random.Random(name)
        textures = ASSETS / "textures/worlds"
        materials = ASSETS / "materials/worlds" / name
        if "floor" in world:
            body = "".join(FLOORS[world["floor"]](rng))
            write(textures / f"{name}_floor.svg", HEADER.format(512) + body + "</svg>\n")
            write(materials / "floor.json", material({"_MainTex": f"textures/worlds/{name}_floor"}))
        write(materials / "floor_side.json", material({"_MainTex": "textures/edge", "_Color": world["side"]}))
        # Plain colours read the white texture, so that they are drawn by the textured surfaces' programs.
        write(materials / "floor_margin.json",
              material({"_MainTex": "textures/white", "_Color": world["margin"], "_Gloss": 0.15}))
        rail = {"_Color": world["rail"], "_Gloss": world["railGloss"], "_MainTex": "textures/white"}
        if "railTexture" in world:
            write(textures / f"{world['railTexture']}.svg", candy_rail())
            rail["_MainTex"] = f"textures/worlds/{world['railTexture']}"
        write(materials / "rail.json", material(rail))
        write(materials / "wall.json", material({"_Color": world["wall"]}, base="materials/wall"))
        write(textures / f"{name}_swatches.svg", swatches(world["swatches"]))
        write(materials / "scenery.json", material({"_MainTex": f"textures/worlds/{name}_swatches"}, base="materials/scenery"))
        write(ASSETS / "scenery/worlds" / f"{name}.json", backdrop(world["islands"]))


if __name__ == "__main__":
    main()
