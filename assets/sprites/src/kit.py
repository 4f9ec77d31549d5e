"""Shared parts of the sprite drawings: the palette, the outline weight and the SVG wrapper.

Every drawing uses these classes, so the whole game keeps one palette, one outline and light from the
top left. The scripts beside this file write the SVGs of assets/sprites/<atlas>/; run one after editing it.
"""
import os

OUTLINE = 2  # design units, the same for every sprite

# name: (lit side, shaded side, outline)
PALETTE = {
    "red": ("#ff7a6e", "#e0413c", "#9e2a28"),
    "pink": ("#ffc4d8", "#f27ba6", "#b8507a"),
    "rose": ("#ff8fb0", "#e8507e", "#a8325a"),
    "yellow": ("#ffe57a", "#f7c22a", "#b38512"),
    "gold": ("#ffe06a", "#f0a820", "#a8700e"),
    "orange": ("#ffb45a", "#f4801e", "#ad5412"),
    "green": ("#9be06a", "#52b03c", "#2f7428"),
    "leaf": ("#7cc95a", "#3f9a3a", "#286628"),
    "dgreen": ("#5aa84a", "#2f7a36", "#1f5226"),
    "lime": ("#d8f08a", "#a6d24e", "#6a8e28"),
    "blue": ("#8cc8ff", "#3f8ee8", "#22569e"),
    "sky": ("#c8e8ff", "#8cc4f0", "#4f86b8"),
    "navy": ("#5f7fc8", "#34509a", "#1f3266"),
    "purple": ("#c4a0f0", "#8a5ad0", "#553390"),
    "lilac": ("#e4d0ff", "#b79af0", "#7a5ab8"),
    "teal": ("#7fe0dc", "#2fb2b0", "#1d7472"),
    "brown": ("#c98f5e", "#8f5a34", "#5a3820"),
    "tan": ("#f2d2a0", "#d6a868", "#94683a"),
    "sand": ("#fff0c8", "#f0d396", "#b8945a"),
    "wood": ("#e0a868", "#b87838", "#7a4c22"),
    "grey": ("#d8d6d2", "#a8a49e", "#6e6a64"),
    "steel": ("#e6eef2", "#a8bcc6", "#637882"),
    "white": ("#ffffff", "#eeeae4", "#a89c8c"),
    "cream": ("#fffaf0", "#f4e6cc", "#b8966a"),
    "ink": ("#5a4a44", "#2e2420", "#2e2420"),
    "coral": ("#ffa08a", "#f2685a", "#a8402e"),
    "peach": ("#ffd8c0", "#f4aa86", "#b8704c"),
    "skin": ("#ffe4cc", "#f6c6a0", "#b88660"),
}


def _gradients():
    out = []
    for name, (lit, shade, _) in PALETTE.items():
        out.append(
            f'<linearGradient id="{name}" x1="0.15" y1="0.05" x2="0.8" y2="0.95">'
            f'<stop offset="0" stop-color="{lit}"/><stop offset="1" stop-color="{shade}"/></linearGradient>'
        )
    return "".join(out)


def _style():
    rules = [
        f"*{{stroke-width:{OUTLINE};stroke-linejoin:round;stroke-linecap:round}}",
    ]
    for name, (lit, shade, line) in PALETTE.items():
        rules.append(f".{name}{{fill:url(#{name});stroke:{line}}}")
        rules.append(f".{name}-flat{{fill:{shade};stroke:{line}}}")
        rules.append(f".{name}-line{{fill:none;stroke:{line}}}")
        rules.append(f".{name}-dot{{fill:{line};stroke:none}}")
    # groups drawn in a smaller box and scaled up or down keep the common outline
    for name, width in (("w05", 0.5), ("w1", 1), ("w3", 3), ("w4", 4)):
        rules.append(f".{name} *{{stroke-width:{width}}}")
    rules.append(".hi{fill:#ffffff;stroke:none;opacity:0.6}")
    rules.append(".shine{fill:#ffffff;stroke:none;opacity:0.85}")
    rules.append(".shade{fill:#3a2410;stroke:none;opacity:0.14}")
    rules.append(".none{fill:none;stroke:none}")
    return "<style>" + "".join(rules) + "</style>"


def svg(w, h, body, slice_=None, extra_defs=""):
    """A whole SVG document of w x h design units."""
    slice_attr = f' data-slice="{slice_[0]} {slice_[1]} {slice_[2]} {slice_[3]}"' if slice_ else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{slice_attr}>'
        f"<defs>{_gradients()}{extra_defs}"
        # a soft shadow under a part, without the filter primitive this renderer lacks
        '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="2"/><feOffset dx="1.5" dy="2.5" result="b"/>'
        '<feComponentTransfer><feFuncA type="linear" slope="0.3"/></feComponentTransfer>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        f"{_style()}</defs>\n{body}\n</svg>\n"
    )


ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))


def write(atlas, name, document):
    folder = os.path.join(ROOT, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as out:
        out.write(document)
