"""Board pieces other than faces, their overlays, and the stage editor's palette."""
import math

import kit
import tile_body

FACE_BOX = (tile_body.X0, tile_body.Y0, tile_body.X1, tile_body.Y1)


def star_path(cx, cy, outer, inner, points=5, turn=0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + r * math.sin(a):.1f},{cy - r * math.cos(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def in_box(motif, box=64):
    ox, oy = tile_body.CX - box / 2, tile_body.CY - box / 2
    return f'<g transform="translate({ox:.2f},{oy:.2f})">{motif}</g>'


def piece(design, motif, name):
    defs, shapes = tile_body.body(design)
    kit.write("tile", name, kit.svg(90, 90, shapes + in_box(motif), extra_defs=defs))


# A bear's head, in a 64 box; shared by the editor button and the bear's own drawing.
BEAR_HEAD = (
    '<circle class="brown" cx="14" cy="16" r="10"/><circle class="brown" cx="50" cy="16" r="10"/>'
    '<circle class="tan" cx="14" cy="16" r="5"/><circle class="tan" cx="50" cy="16" r="5"/>'
    '<ellipse class="brown" cx="32" cy="36" rx="25" ry="23"/>'
    '<ellipse class="tan" cx="32" cy="44" rx="11" ry="8.5"/>'
    '<ellipse class="ink" cx="32" cy="40" rx="4" ry="3"/>'
    '<path class="ink-line" d="M32,43 L32,47 M27,48 C29,50 31,49 32,47 C33,49 35,50 37,48"/>'
    '<circle class="ink" cx="22" cy="32" r="3"/><circle class="ink" cx="42" cy="32" r="3"/>'
    '<circle class="shine" cx="21" cy="31" r="1"/><circle class="shine" cx="41" cy="31" r="1"/>'
    '<ellipse class="pink-flat" cx="16" cy="42" rx="4" ry="2.5" style="stroke:none;opacity:0.7"/>'
    '<ellipse class="pink-flat" cx="48" cy="42" rx="4" ry="2.5" style="stroke:none;opacity:0.7"/>'
    '<ellipse class="hi" cx="22" cy="20" rx="8" ry="3" transform="rotate(-20 22 20)" style="opacity:0.35"/>'
)


def gold():
    motif = (
        f'<path class="white" d="{star_path(32, 34, 27, 12)}" style="fill:#fffbe8;stroke:#b87a10"/>'
        f'<path d="{star_path(32, 34, 19, 8.5)}" fill="#ffe27a" stroke="none"/>'
        '<path class="shine" d="M20,28 L26,26 L24,32 Z"/>'
    )
    piece("gold", motif, "tile_gold")


def stone_block():
    motif = (
        '<path class="grey-line" d="M6,18 L20,24 L24,38 L14,50 M24,38 L40,36 L50,48 L58,44 M40,36 L44,20 L58,14 M44,20 L32,8" '
        'style="stroke-width:2.5"/>'
        '<path class="grey-line" d="M20,24 L30,20 M14,50 L10,60 M50,48 L48,60" style="stroke-width:1.6"/>'
        '<ellipse class="hi" cx="14" cy="10" rx="6" ry="2.5" style="opacity:0.45"/>'
        '<circle class="grey-dot" cx="34" cy="50" r="1.6"/><circle class="grey-dot" cx="10" cy="36" r="1.2"/>'
        '<circle class="grey-dot" cx="52" cy="30" r="1.4"/>'
    )
    piece("stone", motif, "tile_block")


def bear():
    # Sits on the board as a plush toy, drawn for the large bear's 180 x 180 and shrunk for the small one.
    body = (
        '<ellipse class="shade" cx="92" cy="166" rx="62" ry="10"/>'
        '<g transform="translate(0,0)">'
        # legs and feet
        '<ellipse class="brown" cx="58" cy="146" rx="24" ry="18"/><ellipse class="brown" cx="122" cy="146" rx="24" ry="18"/>'
        '<ellipse class="tan" cx="52" cy="150" rx="12" ry="10"/><ellipse class="tan" cx="128" cy="150" rx="12" ry="10"/>'
        '<circle class="brown-dot" cx="46" cy="143" r="3"/><circle class="brown-dot" cx="53" cy="141" r="3"/><circle class="brown-dot" cx="60" cy="144" r="3"/>'
        '<circle class="brown-dot" cx="120" cy="144" r="3"/><circle class="brown-dot" cx="127" cy="141" r="3"/><circle class="brown-dot" cx="134" cy="143" r="3"/>'
        # body
        '<ellipse class="brown" cx="90" cy="116" rx="42" ry="40"/>'
        '<ellipse class="tan" cx="90" cy="122" rx="24" ry="24"/>'
        # arms
        '<ellipse class="brown" cx="46" cy="110" rx="14" ry="22" transform="rotate(30 46 110)"/>'
        '<ellipse class="brown" cx="134" cy="110" rx="14" ry="22" transform="rotate(-30 134 110)"/>'
        '</g>'
        # head
        f'<g transform="translate(36,4) scale(1.7)">{BEAR_HEAD}</g>'
        # bow
        '<path class="rose" d="M90,86 L70,76 C66,80 66,92 70,96 Z"/><path class="rose" d="M90,86 L110,76 C114,80 114,92 110,96 Z"/>'
        '<circle class="rose" cx="90" cy="86" r="6"/>'
    )
    kit.write("tile", "object_l", kit.svg(180, 180, body))


BAGGAGE = {
    # s1 T-shirt
    1: (
        '<path class="sky" d="M22,6 C26,12 38,12 42,6 L58,14 L62,28 L50,30 L50,60 L14,60 L14,30 L2,28 L6,14 Z" style="fill:url(#blue)"/>'
        '<path class="blue-line" d="M22,6 C26,12 38,12 42,6"/>'
        f'<path class="yellow" d="{star_path(32, 36, 10, 4.5)}"/>'
        '<path class="hi" d="M18,32 L22,32 L22,54 L18,54 Z"/>'
    ),
    # s2 sunglasses
    2: (
        '<path class="ink-line" d="M6,26 L2,18 M58,26 L62,18" style="stroke-width:3"/>'
        '<path class="ink-line" d="M28,28 C30,24 34,24 36,28" style="stroke-width:3"/>'
        '<path class="rose" d="M4,26 L28,26 C29,40 24,46 16,46 C8,46 4,40 4,26 Z" style="fill:url(#ink)"/>'
        '<path class="rose" d="M36,26 L60,26 C60,40 56,46 48,46 C40,46 35,40 36,26 Z" style="fill:url(#ink)"/>'
        '<path class="rose-line" d="M4,26 L60,26" style="stroke-width:4"/>'
        '<path class="shine" d="M9,30 L16,30 L10,40 Z M41,30 L48,30 L42,40 Z" style="opacity:0.5"/>'
    ),
    # s3 sneaker
    3: (
        '<path class="red" d="M4,48 L4,30 C4,26 8,24 12,24 L20,24 C22,30 28,32 34,30 L40,36 C50,38 60,42 60,50 Z"/>'
        '<path class="white" d="M2,48 L62,48 L62,54 C62,56 60,58 58,58 L6,58 C4,58 2,56 2,54 Z"/>'
        '<path class="white-line" d="M24,32 L30,38 M30,30 L36,36"/>'
        '<path class="white" d="M4,34 L14,34 L14,44 L4,44 Z" style="fill:#ffffff"/>'
        '<path class="hi" d="M8,27 L18,27 L18,29 L8,29 Z"/>'
    ),
    # s4 camera
    4: (
        '<rect class="ink" x="14" y="12" width="12" height="8" rx="2"/>'
        '<rect class="steel" x="4" y="18" width="56" height="38" rx="7"/>'
        '<rect class="wood" x="4" y="26" width="56" height="22" style="fill:url(#brown)"/>'
        '<circle class="ink" cx="32" cy="37" r="14"/><circle class="navy" cx="32" cy="37" r="9"/>'
        '<circle class="shine" cx="28" cy="33" r="3"/>'
        '<rect class="yellow" x="48" y="20" width="8" height="4" rx="1"/>'
    ),
    # s5 book
    5: (
        '<path class="green" d="M10,8 L52,8 C54,8 56,10 56,12 L56,58 L14,58 C12,58 10,56 10,54 Z" style="fill:url(#leaf)"/>'
        '<path class="white" d="M14,52 L56,52 L56,58 L14,58 C12,58 10,56 10,55 C10,53 12,52 14,52 Z" style="fill:#fffaf0"/>'
        '<path class="dgreen" d="M10,8 L18,8 L18,52 L10,54 Z"/>'
        '<rect class="yellow" x="26" y="18" width="22" height="12" rx="3"/>'
        '<path class="rose" d="M40,52 L40,64 L44,60 L48,64 L48,52 Z"/>'
    ),
    # s6 rubber duck
    6: (
        '<path class="yellow" d="M6,38 C6,30 14,28 22,32 C22,20 30,10 40,12 C50,14 54,24 50,32 C58,32 62,40 58,48 C54,58 40,60 28,60 C14,60 6,50 6,38 Z"/>'
        '<path class="orange" d="M50,24 C56,22 62,24 62,28 C60,32 54,32 50,30 Z"/>'
        '<circle class="ink" cx="42" cy="22" r="2.6"/><circle class="shine" cx="41" cy="21" r="0.9"/>'
        '<path class="yellow-line" d="M18,42 C24,50 36,50 44,42"/>'
        '<ellipse class="hi" cx="34" cy="18" rx="5" ry="2.5" transform="rotate(-30 34 18)"/>'
    ),
}


def baggage():
    for n, motif in BAGGAGE.items():
        body = f'<ellipse class="shade" cx="46" cy="80" rx="30" ry="5"/><g transform="translate(13,11)">{motif}</g>'
        kit.write("tile", f"object_s{n}", kit.svg(90, 90, body))


# The suitcase: case_1 is the open case (lid standing behind, the inside showing); case_2 is the front
# wall drawn over the pieces packed so far. Both fill the same 270 x 228.
SUITCASE_LID = (
    '<rect class="coral" x="22" y="6" width="226" height="120" rx="20" style="fill:url(#red)"/>'
    '<rect class="pink" x="34" y="18" width="202" height="100" rx="12" style="fill:#ffe4ec"/>'
    + "".join(f'<path class="pink-line" d="M{x},20 L{x},116" style="stroke-opacity:0.6"/>' for x in range(52, 236, 18))
    + '<rect class="red" x="122" y="20" width="26" height="50" rx="6" style="fill:url(#rose)"/>'
)


def suitcase():
    inside = (
        '<ellipse class="shade" cx="135" cy="220" rx="120" ry="8"/>'
        + SUITCASE_LID
        + '<path class="brown" d="M10,118 L260,118 L252,150 L18,150 Z" style="fill:#7a3030;stroke:#5a1e1e"/>'
        '<path class="red" d="M8,140 L262,140 L262,204 C262,214 254,220 244,220 L26,220 C16,220 8,214 8,204 Z"/>'
    )
    kit.write("tile", "case_1", kit.svg(270, 228, inside))
    front = (
        '<path class="red" d="M8,150 L262,150 L262,204 C262,214 254,220 244,220 L26,220 C16,220 8,214 8,204 Z"/>'
        '<path class="none" d="M8,150 L262,150" style="stroke:#ffb0a8;stroke-width:3"/>'
        '<rect class="tan" x="56" y="150" width="22" height="70" style="fill:url(#wood)"/>'
        '<rect class="tan" x="192" y="150" width="22" height="70" style="fill:url(#wood)"/>'
        '<rect class="gold" x="58" y="170" width="18" height="14" rx="3"/><rect class="gold" x="194" y="170" width="18" height="14" rx="3"/>'
        '<circle class="yellow" cx="135" cy="186" r="14"/>'
        f'<path class="white" d="{star_path(135, 187, 9, 4)}" style="stroke-width:1.5"/>'
        '<path class="hi" d="M20,158 L40,158 L40,162 L20,162 Z"/>'
    )
    kit.write("tile", "case_2", kit.svg(270, 228, front))
    closed = (
        '<ellipse class="shade" cx="46" cy="82" rx="34" ry="5"/>'
        '<path class="ink-line" d="M34,22 L34,14 C34,10 36,8 40,8 L50,8 C54,8 56,10 56,14 L56,22" style="stroke-width:4"/>'
        '<rect class="red" x="8" y="20" width="74" height="58" rx="10"/>'
        '<rect class="wood" x="22" y="20" width="8" height="58"/><rect class="wood" x="60" y="20" width="8" height="58"/>'
        '<rect class="gold" x="40" y="40" width="10" height="10" rx="2"/>'
        '<circle class="yellow" cx="46" cy="64" r="6"/><circle class="sky" cx="16" cy="32" r="4" style="fill:url(#teal)"/>'
        '<path class="hi" d="M12,26 L20,26 L20,30 L12,30 Z"/>'
    )
    kit.write("tile", "icon_case", kit.svg(90, 90, closed))


def overlays():
    x0, y0, x1, y1 = FACE_BOX
    bubbles = "".join(
        f'<circle cx="{x0 + 10 + 15.5 * i + (7.5 if j % 2 else 0):.1f}" cy="{y0 + 10 + 13.5 * j:.1f}" r="6.5" '
        f'fill="url(#bubble)" stroke="#8fb8d0" stroke-opacity="0.7" stroke-width="1.2"/>'
        f'<path d="M{x0 + 6.5 + 15.5 * i + (7.5 if j % 2 else 0):.1f},{y0 + 9 + 13.5 * j:.1f} a4,4 0 0 1 3.5,-3.5" '
        f'fill="none" stroke="#ffffff" stroke-width="1.6"/>'
        for j in range(6) for i in range(5 if j % 2 else 5) if x0 + 10 + 15.5 * i + (7.5 if j % 2 else 0) < x1 - 4
    )
    defs = (
        '<radialGradient id="bubble" cx="0.35" cy="0.3" r="0.7"><stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#bfe0f4" stop-opacity="0.08"/></radialGradient>'
        '<clipPath id="face"><rect x="1" y="1" width="81" height="82" rx="11"/></clipPath>'
    )
    wrap = (
        f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{tile_body.R}" fill="#e4f3fc" fill-opacity="0.15" '
        'stroke="#7fa8c4" stroke-width="2"/>'
        f'<g clip-path="url(#face)">{bubbles}</g>'
    )
    kit.write("tile", "ef_tile_lock1", kit.svg(90, 90, wrap, extra_defs=defs))

    def chain(xa, ya, xb, yb):
        n = 7
        links = []
        ang = math.degrees(math.atan2(yb - ya, xb - xa))
        for i in range(n):
            t = (i + 0.5) / n
            cx, cy = xa + (xb - xa) * t, ya + (yb - ya) * t
            if i % 2 == 0:
                links.append(f'<ellipse class="steel" cx="0" cy="0" rx="7" ry="4" transform="translate({cx:.1f},{cy:.1f}) rotate({ang:.1f})" style="fill:none;stroke:#637882;stroke-width:4.5"/>'
                             f'<ellipse cx="0" cy="0" rx="7" ry="4" transform="translate({cx:.1f},{cy:.1f}) rotate({ang:.1f})" fill="none" stroke="#d8e4ea" stroke-width="2"/>')
            else:
                links.append(f'<rect x="-6" y="-1.8" width="12" height="3.6" rx="1.8" transform="translate({cx:.1f},{cy:.1f}) rotate({ang:.1f})" fill="#b8c8d0" stroke="#637882" stroke-width="1.2"/>')
        return "".join(links)

    lock = (
        chain(4, 8, 80, 78) + chain(80, 8, 4, 78)
        + '<path class="ink-line" d="M32,54 L32,46 C32,38 52,38 52,46 L52,54" style="fill:none;stroke:#637882;stroke-width:6"/>'
        '<path d="M32,54 L32,46 C32,38 52,38 52,46 L52,54" fill="none" stroke="#d8e4ea" stroke-width="2.5"/>'
        '<rect class="gold" x="26" y="52" width="32" height="26" rx="6"/>'
        '<circle class="ink" cx="42" cy="62" r="3.5"/><path class="ink" d="M40.5,63 L43.5,63 L44.5,71 L39.5,71 Z"/>'
        '<path class="shine" d="M30,56 L36,56 L30,70 Z" style="opacity:0.6"/>'
    )
    kit.write("tile", "ef_tile_lock2", kit.svg(90, 90, lock))
    return wrap, defs, lock


def editor(wrap, wrap_defs, lock):
    # The editor's palette: one button for each kind of cell it can place.
    blossom = (
        '<path class="pink" d="M32,10 C38,10 40,18 36,24 C42,20 50,24 48,30 C46,36 38,36 36,32 C40,38 36,46 30,44 '
        'C24,42 24,34 28,32 C22,36 14,32 16,26 C18,20 26,20 28,24 C24,18 26,10 32,10 Z" transform="translate(0,6)"/>'
        '<circle class="yellow" cx="32" cy="34" r="5"/>'
        '<path class="leaf" d="M32,50 C22,48 14,54 12,60 C22,62 28,58 32,50 Z"/>'
        '<path class="leaf" d="M34,50 C44,48 52,54 54,60 C44,62 38,58 34,50 Z"/>'
    )
    piece("garden", blossom, "tile_1")

    defs, shapes = tile_body.body("garden")
    kit.write("tile", "tile_wrapped", kit.svg(90, 90, shapes + in_box(blossom) + wrap, extra_defs=defs + wrap_defs))
    kit.write("tile", "tile_locked", kit.svg(90, 90, shapes + in_box(blossom) + lock, extra_defs=defs))

    piece("garden", f'<g transform="translate(2,4) scale(0.94)">{BEAR_HEAD}</g>', "tile_bear")
    mini_case = (
        '<path class="ink-line" d="M24,18 L24,12 C24,9 26,8 29,8 L35,8 C38,8 40,9 40,12 L40,18" style="stroke-width:3.5"/>'
        '<rect class="red" x="4" y="16" width="56" height="42" rx="8"/>'
        '<rect class="wood" x="15" y="16" width="6" height="42"/><rect class="wood" x="43" y="16" width="6" height="42"/>'
        '<rect class="gold" x="28" y="32" width="8" height="8" rx="2"/>'
    )
    piece("garden", mini_case, "tile_suitcase")
    duffel = (
        '<path class="ink-line" d="M18,26 C18,10 46,10 46,26" style="stroke-width:3.5"/>'
        '<path class="teal" d="M6,34 C6,26 12,22 20,22 L44,22 C52,22 58,26 58,34 L58,50 C58,56 54,58 48,58 L16,58 C10,58 6,56 6,50 Z"/>'
        '<path class="yellow" d="M6,36 L58,36 L58,42 L6,42 Z"/>'
        '<circle class="white" cx="12" cy="48" r="3"/><circle class="white" cx="52" cy="48" r="3"/>'
        '<path class="hi" d="M12,26 L22,26 L22,30 L12,30 Z"/>'
    )
    piece("garden", duffel, "tile_baggage")
    rock = (
        '<path class="grey" d="M8,50 C4,40 10,28 20,24 C24,14 36,10 46,16 C56,20 60,32 58,42 C58,52 50,58 38,58 L18,58 C12,58 9,55 8,50 Z"/>'
        '<path class="grey-line" d="M20,24 C26,28 28,34 26,40 M46,16 C42,24 44,32 50,36 M26,40 L38,44"/>'
        '<ellipse class="hi" cx="26" cy="22" rx="6" ry="3" transform="rotate(-20 26 22)"/>'
    )
    piece("garden", rock, "tile_stone")


def main():
    gold()
    stone_block()
    bear()
    baggage()
    suitcase()
    wrap, wrap_defs, lock = overlays()
    editor(wrap, wrap_defs, lock)


if __name__ == "__main__":
    main()
