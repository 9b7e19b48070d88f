#!/usr/bin/env python3
"""Writes City.json beside this script: the city map, laid out the same way on every run.

A 240 x 240 ground in a grid of 5 x 5 blocks (36 wide) between streets (10 wide). The centre block
is a park, the eight around it are downtown (the tallest buildings), the outer sixteen residential.
Vehicles stand along the street lanes, street furniture and people on the sidewalks, and a cluster
of small props surrounds every spawn point, so that a new vortel finds food at once. No two props
overlap and each stands at rest on the ground (y = 0), clear of the walls and the spawn points.

The footprints come from the prop templates' table (Content/Props/PropTemplates.cpp); run the
script again after changing it: python3 Resources/Maps/generate_city.py
"""

import json
import math
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.join(HERE, "..", "..", "Content", "Props", "PropTemplates.cpp")


def read_kinds():
    """name: (requirement, width, depth), read from the prop templates' table."""
    with open(TEMPLATES) as f:
        text = f.read()
    row = re.compile(r'PropKind\{"(\w+)", (\d+), \{([\d.]+)f, ([\d.]+)f, ([\d.]+)f\}')
    kinds = {m[0]: (int(m[1]), float(m[2]), float(m[4])) for m in row.findall(text)}
    if not kinds:
        raise SystemExit("no prop kinds found in " + TEMPLATES)
    return kinds


KINDS = read_kinds()

HALF = 120.0          # half the ground's side
INSIDE = HALF - 2.0   # props keep this far from the centre line of each wall
STREETS = [-115.0, -69.0, -23.0, 23.0, 69.0, 115.0]
BLOCKS = [-92.0, -46.0, 0.0, 46.0, 92.0]
BLOCK_HALF = 18.0
SIDEWALK = 3.0
GAP = 0.3             # the least space between two props
SPAWN_CLEAR = 3.0     # no prop within this distance of a spawn point

PLAYER_SPAWNS = [(-23.0, -23.0), (23.0, -23.0), (-23.0, 23.0), (23.0, 23.0)]
BOT_SPAWNS_OUTER = [(-69.0, -69.0), (69.0, -69.0), (-69.0, 69.0), (69.0, 69.0)]
BOT_SPAWNS_MIDDLE = [(0.0, -69.0), (0.0, 69.0), (-69.0, 0.0), (69.0, 0.0)]
SPAWNS = PLAYER_SPAWNS + BOT_SPAWNS_OUTER + BOT_SPAWNS_MIDDLE

rng = random.Random(20240607)
props = []   # (name, x, z, yaw)
boxes = []   # (xmin, zmin, xmax, zmax) of the placed props


def footprint(name, x, z, yaw):
    _, w, d = KINDS[name]
    c, s = abs(math.cos(math.radians(yaw))), abs(math.sin(math.radians(yaw)))
    ex, ez = c * w / 2 + s * d / 2, s * w / 2 + c * d / 2
    return (x - ex, z - ez, x + ex, z + ez)


def distance_to_box(px, pz, box):
    dx = max(box[0] - px, 0.0, px - box[2])
    dz = max(box[1] - pz, 0.0, pz - box[3])
    return math.hypot(dx, dz)


def place(name, x, z, yaw):
    """Places the prop when it fits; returns whether it did."""
    x, z, yaw = round(x, 2), round(z, 2), float(round(yaw) % 360)
    box = footprint(name, x, z, yaw)
    if box[0] < -INSIDE or box[1] < -INSIDE or box[2] > INSIDE or box[3] > INSIDE:
        return False
    if any(distance_to_box(sx, sz, box) < SPAWN_CLEAR for sx, sz in SPAWNS):
        return False
    for o in boxes:
        if box[0] < o[2] + GAP and o[0] < box[2] + GAP and box[1] < o[3] + GAP and o[1] < box[3] + GAP:
            return False
    boxes.append(box)
    props.append((name, x, z, yaw))
    return True


def scatter(names, count, xmin, zmin, xmax, zmax, tries=40, yaw_step=15):
    """Up to `count` props drawn from `names`, each at a random free spot of the area."""
    placed = 0
    for _ in range(count):
        name = rng.choice(names)
        for _ in range(tries):
            x, z = rng.uniform(xmin, xmax), rng.uniform(zmin, zmax)
            if place(name, x, z, rng.randrange(0, 360, yaw_step)):
                placed += 1
                break
    return placed


def lots(cx, cz):
    """The four 15 x 15 lots inside a block's sidewalks."""
    q = (BLOCK_HALF - SIDEWALK) / 2
    return [(cx + sx * q, cz + sz * q) for sx in (-1, 1) for sz in (-1, 1)]


def building(name, lx, lz):
    # A quarter-turn yaw, about the lot's centre.
    for _ in range(20):
        if place(name, lx + rng.uniform(-0.5, 0.5), lz + rng.uniform(-0.5, 0.5), rng.choice([0, 90, 180, 270])):
            return True
    return False


def downtown_and_residential():
    """A building on every downtown lot and on most residential ones; plazas, car parks and yards."""
    downtown = [(bx, bz) for bx in BLOCKS[1:4] for bz in BLOCKS[1:4] if (bx, bz) != (0.0, 0.0)]
    residential = [(bx, bz) for bx in BLOCKS for bz in BLOCKS if (bx, bz) not in downtown and (bx, bz) != (0.0, 0.0)]
    tall = (["Tower"] * 4 + ["Skyscraper"] * 5 + ["HighRise"] * 5 + ["Hotel"] * 5 + ["TownHall"] * 3 +
            ["Hospital"] * 4 + ["OfficeBlock"] * 6)
    rng.shuffle(tall)
    downtown_lots = [lot for block in downtown for lot in lots(*block)]
    for name, lot in zip(tall, downtown_lots):
        building(name, *lot)
    low = ["Apartment"] * 7 + ["TownHouse"] * 8 + ["Shop"] * 8 + ["House"] * 9 + ["Cottage"] * 10
    residential_lots = [lot for block in residential for lot in lots(*block)]
    rng.shuffle(residential_lots)
    for name, lot in zip(low, residential_lots):
        building(name, *lot)
    # The lots left over are plazas and car parks.
    q = (BLOCK_HALF - SIDEWALK) / 2 - 0.5
    for i, (lx, lz) in enumerate(residential_lots[len(low):]):
        if i % 2 == 0:
            scatter(["MarketStall"], 3, lx - q, lz - q, lx + q, lz + q, yaw_step=90)
            scatter(["Fountain"], 1, lx - 3, lz - 3, lx + 3, lz + 3, yaw_step=90)
            scatter(["Person", "Person", "Dog", "Bench", "TrashBin"], 10, lx - q, lz - q, lx + q, lz + q)
        else:
            scatter(["Car", "Van", "Motorbike", "Motorbike"], 6, lx - q, lz - q, lx + q, lz + q, yaw_step=90)
            scatter(["Person"], 4, lx - q, lz - q, lx + q, lz + q)
    # Yards: small props around every building lot.
    for lx, lz in downtown_lots + residential_lots[:len(low)]:
        scatter(["Tree", "Bench", "TrashBin", "Person", "Person", "LampPost"], 3, lx - 7, lz - 7, lx + 7, lz + 7)


def park():
    """The centre block: fountains, trees, benches and people."""
    h = BLOCK_HALF - 1.0
    for x, z in [(0.0, 0.0), (-9.0, 9.0), (9.0, -9.0)]:
        place("Fountain", x, z, 0.0)
    scatter(["Tree"], 22, -h, -h, h, h, yaw_step=90)
    scatter(["Bench"], 14, -h, -h, h, h, yaw_step=90)
    scatter(["Person", "Person", "Dog"], 40, -h, -h, h, h)
    scatter(["LampPost", "TrashBin", "MarketStall"], 10, -h, -h, h, h, yaw_step=90)


def streets():
    """Vehicles along both lanes of every street segment, aligned with it."""
    lanes = [-2.6, 2.6]
    weights = ["Car"] * 9 + ["Van"] * 4 + ["Motorbike"] * 4 + ["Truck"] * 3 + ["Bus"] * 2
    for s in STREETS:
        for b in BLOCKS:
            for lane in lanes:
                for along in (-12.0, 0.0, 12.0):
                    if rng.random() < 0.3:
                        name = rng.choice(weights)
                        yaw = 0.0 if lane > 0 else 180.0
                        # A street along x at z = s, then one along z at x = s.
                        place(name, b + along + rng.uniform(-2, 2), s + lane, yaw)
                    if rng.random() < 0.3:
                        name = rng.choice(weights)
                        yaw = 90.0 if lane > 0 else 270.0
                        place(name, s + lane, b + along + rng.uniform(-2, 2), yaw)


def sidewalks():
    """Street furniture and people in the band along each block's edge."""
    furniture = ["Hydrant", "TrashBin", "Bench", "LampPost", "Person", "Person", "Person", "Dog", "Tree"]
    for bx in BLOCKS:
        for bz in BLOCKS:
            o, i = BLOCK_HALF - 0.3, BLOCK_HALF - SIDEWALK + 0.3
            for area in [(bx - o, bz - o, bx + o, bz - i), (bx - o, bz + i, bx + o, bz + o),
                         (bx - o, bz - o, bx - i, bz + o), (bx + i, bz - o, bx + o, bz + o)]:
                scatter(furniture, 2, *area)


def spawn_clusters():
    """Small props in rings around every spawn point: enough to grow to level 3 or 4 at once."""
    rings = [(4.0, 7.0, ["Person", "Hydrant", "Dog"], 14), (6.0, 10.0, ["Bench", "TrashBin"], 9),
             (8.0, 13.0, ["LampPost", "Motorbike"], 6), (10.0, 16.0, ["Car", "Tree"], 5)]
    for sx, sz in SPAWNS:
        for near, far, names, count in rings:
            placed = 0
            for _ in range(count * 40):
                if placed == count:
                    break
                angle, radius = rng.uniform(0, 2 * math.pi), rng.uniform(near, far)
                if place(rng.choice(names), sx + radius * math.cos(angle), sz + radius * math.sin(angle),
                         rng.randrange(0, 360, 15)):
                    placed += 1


def main():
    downtown_and_residential()
    spawn_clusters()
    park()
    streets()
    sidewalks()
    # The rest of the small fry anywhere free, up to about 1,500 props in all.
    stages = len(props)
    while len(props) < 1500:
        scatter(["Person", "Person", "Hydrant", "Dog", "TrashBin", "Bench"], 1, -INSIDE, -INSIDE, INSIDE, INSIDE)

    wall = 10.0
    data = {
        "name": "City",
        "groundSize": [2 * HALF, 2 * HALF],
        "walls": [
            {"name": "WallNorth", "center": [0, wall / 2, HALF + 0.5], "size": [2 * HALF + 2, wall, 1]},
            {"name": "WallSouth", "center": [0, wall / 2, -HALF - 0.5], "size": [2 * HALF + 2, wall, 1]},
            {"name": "WallEast", "center": [HALF + 0.5, wall / 2, 0], "size": [1, wall, 2 * HALF + 2]},
            {"name": "WallWest", "center": [-HALF - 0.5, wall / 2, 0], "size": [1, wall, 2 * HALF + 2]},
        ],
        "playerSpawnGroups": [{"name": "PlayerSpawnPoints", "points": [[x, 0, z] for x, z in PLAYER_SPAWNS]}],
        "botSpawnGroups": [
            {"name": "BotSpawnPointsOuter", "points": [[x, 0, z] for x, z in BOT_SPAWNS_OUTER]},
            {"name": "BotSpawnPointsMiddle", "points": [[x, 0, z] for x, z in BOT_SPAWNS_MIDDLE]},
        ],
        # A skyline beyond the walls: decoration only.
        "heavyObjects": [
            {"name": "Skyline%d" % i,
             "center": [round(150 * math.cos(a), 2), h / 2, round(150 * math.sin(a), 2)],
             "size": [18, h, 18]}
            for i, (a, h) in enumerate((2 * math.pi * k / 16, 30 + 25 * ((k * 7) % 5)) for k in range(16))
        ],
        "props": [{"template": "Props/" + n, "position": [x, 0, z], "yaw": yaw} for n, x, z, yaw in props],
    }
    lines = ["{"]
    for key in ["name", "groundSize", "walls", "playerSpawnGroups", "botSpawnGroups", "heavyObjects"]:
        lines.append("  %s: %s," % (json.dumps(key), json.dumps(data[key])))
    lines.append('  "props": [')
    rows = [json.dumps(p) for p in data["props"]]
    lines.append(",\n".join("    " + r for r in rows))
    lines.append("  ]")
    lines.append("}")
    out = os.path.join(HERE, "City.json")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    counts = {}
    for n, *_ in props:
        counts[KINDS[n][0]] = counts.get(KINDS[n][0], 0) + 1
    print("%d props laid out, %d more scattered" % (stages, len(props) - stages))
    print("%d props; by requirement: %s" % (len(props), dict(sorted(counts.items()))))


if __name__ == "__main__":
    main()
