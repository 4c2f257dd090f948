"""The visitor sheet: 27 fans seen from behind, 8 to a row of 64-point cells.

Each fan differs in hair, shirt and the colour of the light stick held up for
the stage; the sheet is one picture, and the home stage cuts cells 0 … 26 out
of it. Cells 27 … 53 are the same fans a step later, the stick swung to the
other side and the body a little up: the goods floor alternates the two as
they walk in.
"""
from svg import blob, darker, ellipse, stroke

CELL = 64
HAIR = ["#5A4636", "#3E3A4E", "#8B6A4E", "#C98E5A", "#6E4A3A", "#2F3446", "#A8785A", "#D8B48A", "#4E5A6E"]
SHIRTS = ["#F4A6C0", "#9FD4F2", "#A6E4C8", "#FFE08A", "#C8B4F2", "#F6C29A", "#FFFFFF", "#B8C4D4", "#E8A0A0"]
LIGHTS = ["#FF8FB8", "#7EC8F0", "#7FDCB4", "#FFD866", "#B9A0F0"]


FANS = 27


def fan(i, step=False):
    hair, shirt = HAIR[(i * 4) % 9], SHIRTS[(i * 7 + 2) % 9]
    light = LIGHTS[i % 5]
    side = 1 if i % 2 else -1
    if step:
        side = -side
    e = [blob([(-20, 64), (-19, 50), (-11, 41), (11, 41), (19, 50), (20, 64)], shirt, darker(shirt, 0.8), 1.4)]
    # the arm up with the light stick
    e.append(stroke([(side * 13, 46), (side * 19, 30), (side * 21, 18)], darker(shirt, 0.8), 7))
    e.append(stroke([(side * 13, 46), (side * 19, 30), (side * 21, 18)], shirt, 5))
    e.append(ellipse(side * 21, 16, 3.4, 3.4, "#FFE6DA", "#D9968A", 1))
    e.append(stroke([(side * 21, 14), (side * 23, 0)], light, 4.6))
    e.append(stroke([(side * 21, 14), (side * 23, 0)], "#FFFFFF", 1.6))
    e.append(ellipse(side * 23, 0, 5, 5, light, extra=' opacity="0.35"'))
    e.append(ellipse(0, 30, 14, 14.5, hair, darker(hair, 0.75), 1.4))
    style = i % 3
    if style == 1:  # a bun
        e.append(ellipse(0, 15.5, 6, 5, hair, darker(hair, 0.75), 1.2))
    elif style == 2:  # a cap
        e.append(blob([(-14, 27), (-10, 17), (0, 14.5), (10, 17), (14, 27)], LIGHTS[(i + 2) % 5],
                      darker(LIGHTS[(i + 2) % 5], 0.75), 1.2))
    return e


def sheet():
    parts = []
    for cell in range(2 * FANS):
        i, step = cell % FANS, cell >= FANS
        x, y = (cell % 8) * CELL + CELL / 2, (cell // 8) * CELL - (2 if step else 0)
        # smaller than the cell and standing on its floor: the stage shows
        # each fan at twice the grid's cell, so they overlap like a crowd.
        # The outline keeps clear of the cell's edge, which the next row's
        # sprites would otherwise show as a thin line along their top.
        parts.append(f'<g transform="translate({x} {y + CELL * 0.3 - 1.5}) scale(0.7)">' + "".join(fan(i, step)) + "</g>")
    rows = (2 * FANS + 7) // 8
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{8 * CELL}" height="{rows * CELL}" '
            f'viewBox="0 0 {8 * CELL} {rows * CELL}">\n' + "\n".join(parts) + "\n</svg>\n")
