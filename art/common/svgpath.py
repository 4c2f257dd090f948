"""Path helpers shared by the picture generators (portraits and figures)."""


def num(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def smooth(pts, closed=True, t=1 / 6):
    """A soft path through points; a point (x, y, 'c') is a sharp corner."""
    p = [(a[0], a[1], len(a) > 2) for a in pts]
    n = len(p)

    def at(i):
        return p[i % n] if closed else p[max(0, min(n - 1, i))]

    d = [f"M{num(p[0][0])},{num(p[0][1])}"]
    for i in range(n if closed else n - 1):
        a, b = at(i), at(i + 1)
        pa, nb = at(i - 1), at(i + 2)
        c1 = (a[0], a[1]) if a[2] else (a[0] + (b[0] - pa[0]) * t, a[1] + (b[1] - pa[1]) * t)
        c2 = (b[0], b[1]) if b[2] else (b[0] - (nb[0] - a[0]) * t, b[1] - (nb[1] - a[1]) * t)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(b[0])},{num(b[1])}")
    return " ".join(d) + (" Z" if closed else "")
