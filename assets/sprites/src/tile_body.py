"""The body of every board piece: a rounded face with its thickness to the lower right.

A piece view is 90 x 90 units; neighbours stand 82 x 84 apart and each layer up is shifted 7 left and
7 up, so the face fills 82 x 83 and the thickness takes the rest.
"""
import math

X0, Y0, X1, Y1 = 1.0, 1.0, 82.0, 83.0  # face
DX, DY = 7.0, 6.0  # thickness
R = 11.0  # corner radius
CX, CY = (X0 + X1) / 2, (Y0 + Y1) / 2  # middle of the face

# Face designs: face light, face shade, side light, side shade, outline
DESIGNS = {
    "garden": ("#fffdf6", "#f6ead2", "#ead0a4", "#cfa870", "#a68150"),
    "sea": ("#f8feff", "#e2f1f3", "#c4e0e6", "#8fbcc8", "#6a94a2"),
    "gold": ("#ffe98a", "#f6c23c", "#e6a42a", "#c4801a", "#98600e"),
    "stone": ("#e2ded8", "#b8b2aa", "#a29a90", "#7c746a", "#5c554e"),
}


def hull_path(x0=X0, y0=Y0, x1=X1, y1=Y1, dx=DX, dy=DY, r=R):
    """Outline of the face swept along (dx, dy): the whole block seen from the front."""
    length = math.hypot(dx, dy)
    nx, ny = dy / length * r, -dx / length * r  # towards the upper right
    f = lambda v: f"{v:.2f}"
    return (
        f"M{f(x0 + r)},{f(y0)} L{f(x1 - r)},{f(y0)} "
        f"A{r},{r} 0 0 1 {f(x1 - r + nx)},{f(y0 + r + ny)} "
        f"L{f(x1 - r + nx + dx)},{f(y0 + r + ny + dy)} "
        f"A{r},{r} 0 0 1 {f(x1 + dx)},{f(y0 + r + dy)} "
        f"L{f(x1 + dx)},{f(y1 - r + dy)} A{r},{r} 0 0 1 {f(x1 - r + dx)},{f(y1 + dy)} "
        f"L{f(x0 + r + dx)},{f(y1 + dy)} "
        f"A{r},{r} 0 0 1 {f(x0 + r - nx + dx)},{f(y1 - r - ny + dy)} "
        f"L{f(x0 + r - nx)},{f(y1 - r - ny)} "
        f"A{r},{r} 0 0 1 {f(x0)},{f(y1 - r)} L{f(x0)},{f(y0 + r)} A{r},{r} 0 0 1 {f(x0 + r)},{f(y0)} Z"
    )


def body(design, x0=X0, y0=Y0, x1=X1, y1=Y1, prefix="t"):
    face_lit, face_shade, side_lit, side_shade, line = DESIGNS[design]
    defs = (
        f'<linearGradient id="{prefix}face" x1="0" y1="0" x2="0.9" y2="1">'
        f'<stop offset="0" stop-color="{face_lit}"/><stop offset="1" stop-color="{face_shade}"/></linearGradient>'
        f'<linearGradient id="{prefix}side" x1="0" y1="0" x2="1" y2="1">'
        f'<stop offset="0" stop-color="{side_lit}"/><stop offset="1" stop-color="{side_shade}"/></linearGradient>'
    )
    w, h = x1 - x0, y1 - y0
    shapes = (
        f'<path d="{hull_path(x0, y0, x1, y1)}" fill="url(#{prefix}side)" stroke="{line}"/>'
        f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="{R}" fill="url(#{prefix}face)" stroke="{line}"/>'
        # a glint along the lit top and left edges
        f'<path d="M{x0 + 4},{y1 - R} L{x0 + 4},{y0 + R} Q{x0 + 4},{y0 + 4} {x0 + R},{y0 + 4} L{x1 - R},{y0 + 4}" '
        f'fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2.5"/>'
    )
    return defs, shapes


def tile(design, motif, motif_box=64):
    """A face tile: the body with a motif drawn in a motif_box-sized square centred on the face."""
    defs, shapes = body(design)
    ox, oy = CX - motif_box / 2, CY - motif_box / 2
    return defs, f'{shapes}<g transform="translate({ox:.2f},{oy:.2f})">{motif}</g>'
