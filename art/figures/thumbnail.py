"""Draws a standing figure as one SVG: the costume list's thumbnails.

The figure is put together exactly as the home stage stacks it (the body
file, then the face file over it), but from the part pictures in memory and
in one still pose, so every costume is shown on the idol who wears it.
"""
from svg import num


def _tree(parts, pictures, pose):
    children = {}
    for p in parts:
        children.setdefault(p.get("parent"), []).append(p)

    def node(p):
        if p.get("opacity", 255) == 0:  # instruments and the microphone are put away
            return ""
        x, y = p["position"]
        kids = sorted(children.get(p["name"], []), key=lambda c: c.get("z", 0))
        out = [f'<g transform="translate({num(x)} {num(y)}) rotate({num(-pose.get(p["name"], 0))})">']
        out += [node(c) for c in kids if c.get("z", 0) < 0]
        if p.get("picture"):
            # Pictures are drawn about their pivot with y down.
            out.append(f'<g transform="scale(1 -1)">{"".join(pictures[p["picture"]].elements)}</g>')
        out += [node(c) for c in kids if c.get("z", 0) >= 0]
        out.append("</g>")
        return "".join(out)

    return "".join(node(p) for p in sorted(children.get(None, []), key=lambda c: c.get("z", 0)))


def figure(layers, pose, width, height, scale, floor):
    """layers: (parts, pictures) drawn in order; the rig's origin (between the
    feet) stands `floor` points above the picture's bottom edge, centred."""
    body = "".join(_tree(parts, pictures, pose) for parts, pictures in layers)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="0 0 {num(width)} {num(height)}">\n'
            f'<g transform="translate({num(width / 2)} {num(height - floor)}) scale({num(scale)} {num(-scale)})">'
            f"{body}</g>\n</svg>\n")
