"""Goods and the puzzle screen's pictures: coins, lives, items, deposit, shop pictures, effects, backdrop."""
import math

import kit
from pieces import star_path


def coin_face(cx, cy, r):
    """A coin seen from the front: gold rim, embossed star."""
    return (
        f'<circle class="gold" cx="{cx}" cy="{cy}" r="{r}"/>'
        f'<circle cx="{cx}" cy="{cy}" r="{r * 0.78:.1f}" fill="url(#yellow)" stroke="#c88a14" stroke-width="{kit.OUTLINE}"/>'
        f'<path d="{star_path(cx, cy + r * 0.04, r * 0.5, r * 0.22)}" fill="#fff3b0" stroke="#c88a14"/>'
        f'<ellipse class="shine" cx="{cx - r * 0.45:.1f}" cy="{cy - r * 0.45:.1f}" rx="{r * 0.22:.1f}" ry="{r * 0.12:.1f}" '
        f'transform="rotate(-45 {cx - r * 0.45:.1f} {cy - r * 0.45:.1f})"/>'
    )


def coin_stack(x, y, n, rx=18, ry=6.5, step=5):
    """n coins lying flat, the lowest with its bottom edge at y."""
    out = []
    for i in range(n):
        top = y - step - i * step - ry
        out.append(
            f'<path d="M{x - rx},{top:.1f} L{x - rx},{top + step:.1f} A{rx},{ry} 0 0 0 {x + rx},{top + step:.1f} '
            f'L{x + rx},{top:.1f} Z" fill="url(#gold)" stroke="#a8700e"/>'
            f'<ellipse cx="{x}" cy="{top:.1f}" rx="{rx}" ry="{ry}" fill="url(#yellow)" stroke="#a8700e"/>'
        )
    top = y - step - (n - 1) * step - ry
    out.append(f'<path d="{star_path(x, top, ry * 0.9, ry * 0.4)}" fill="#fff3b0" stroke="none" transform="translate(0,0) scale(1,1)"/>')
    return "".join(out)


def heart(cx, cy, s, cls="red"):
    p = (f"M{cx},{cy + 26 * s:.1f} C{cx - 6 * s:.1f},{cy + 20 * s:.1f} {cx - 30 * s:.1f},{cy + 6 * s:.1f} {cx - 30 * s:.1f},{cy - 10 * s:.1f} "
         f"C{cx - 30 * s:.1f},{cy - 22 * s:.1f} {cx - 20 * s:.1f},{cy - 28 * s:.1f} {cx - 12 * s:.1f},{cy - 28 * s:.1f} "
         f"C{cx - 6 * s:.1f},{cy - 28 * s:.1f} {cx - 2 * s:.1f},{cy - 24 * s:.1f} {cx},{cy - 18 * s:.1f} "
         f"C{cx + 2 * s:.1f},{cy - 24 * s:.1f} {cx + 6 * s:.1f},{cy - 28 * s:.1f} {cx + 12 * s:.1f},{cy - 28 * s:.1f} "
         f"C{cx + 20 * s:.1f},{cy - 28 * s:.1f} {cx + 30 * s:.1f},{cy - 22 * s:.1f} {cx + 30 * s:.1f},{cy - 10 * s:.1f} "
         f"C{cx + 30 * s:.1f},{cy + 6 * s:.1f} {cx + 6 * s:.1f},{cy + 20 * s:.1f} {cx},{cy + 26 * s:.1f} Z")
    return (
        f'<path class="{cls}" d="{p}"/>'
        f'<ellipse class="shine" cx="{cx - 16 * s:.1f}" cy="{cy - 14 * s:.1f}" rx="{6 * s:.1f}" ry="{3.5 * s:.1f}" '
        f'transform="rotate(-40 {cx - 16 * s:.1f} {cy - 14 * s:.1f})"/>'
    )


def coins():
    kit.write("game", "icon_coin", kit.svg(96, 96, coin_face(48, 48, 42)))
    kit.write("game", "icon_coin_s", kit.svg(48, 48, coin_face(24, 24, 21)))
    heaps = {
        1: coin_stack(50, 88, 2) + coin_face(82, 68, 18),
        2: coin_stack(44, 96, 4) + coin_stack(84, 98, 2) + coin_face(100, 74, 16),
        3: coin_stack(36, 100, 5) + coin_stack(70, 96, 7) + coin_stack(104, 104, 3),
        4: ('<path d="M14,104 C24,60 46,40 70,40 C94,40 116,60 126,104 Z" fill="url(#gold)" stroke="#a8700e"/>'
            + "".join(coin_face(x, y, 12) for x, y in ((44, 70), (70, 56), (96, 72), (56, 88), (86, 90), (30, 94), (112, 94)))
            + coin_stack(70, 112, 2)),
        5: ('<path d="M6,108 C14,50 42,24 70,24 C98,24 126,50 134,108 Z" fill="url(#gold)" stroke="#a8700e"/>'
            + "".join(coin_face(x, y, 12) for x, y in ((70, 40), (50, 56), (90, 56), (34, 78), (70, 72), (106, 78), (22, 100), (52, 96), (88, 96), (118, 100)))
            + coin_stack(24, 114, 3) + coin_stack(116, 114, 4)),
        6: ('<path d="M20,116 L28,58 L112,58 L120,116 Z" fill="url(#wood)" stroke="#7a4c22"/>'
            '<path d="M14,64 C20,30 44,14 70,14 C96,14 120,30 126,64 Z" fill="url(#gold)" stroke="#a8700e"/>'
            + "".join(coin_face(x, y, 11) for x, y in ((70, 28), (50, 40), (90, 40), (32, 56), (70, 52), (108, 56)))
            + '<rect x="16" y="58" width="108" height="12" rx="4" fill="url(#brown)" stroke="#5a3820"/>'
            '<rect x="62" y="74" width="16" height="18" rx="3" fill="url(#gold)" stroke="#a8700e"/>'
            + coin_stack(128, 118, 4, rx=12, ry=4.5, step=4) + coin_face(18, 108, 11)),
    }
    for n, body in heaps.items():
        kit.write("game", f"image_coin_{n}", kit.svg(140, 120, '<ellipse class="shade" cx="70" cy="110" rx="60" ry="8"/>' + body))


def lives():
    kit.write("game", "icon_life_1", kit.svg(80, 80, heart(40, 42, 1.2)))

    def badge(inner):
        return f'<circle cx="60" cy="60" r="17" fill="url(#white)" stroke="#a89c8c"/>{inner}'

    stopwatch = badge(
        '<rect x="56" y="40" width="8" height="5" rx="2" fill="url(#steel)" stroke="#637882"/>'
        '<circle cx="60" cy="61" r="11" fill="#ffffff" stroke="#637882"/>'
        '<path d="M60,61 L60,50 A11,11 0 0 1 71,61 Z" fill="url(#sky)" stroke="none"/>'
        '<path d="M60,61 L60,53 M60,61 L65,61" stroke="#2e2420" fill="none"/>'
    )
    sun = badge(
        "".join(f'<path d="M60,47 L60,44" stroke="#f0a820" transform="rotate({a} 60 60)" style="stroke-width:3"/>' for a in range(0, 360, 45))
        + '<circle cx="60" cy="60" r="8" fill="url(#yellow)" stroke="#b38512"/>'
    )

    def calendar(marks):
        cells = "".join(
            f'<rect x="{49 + (i % 4) * 6}" y="{59 + (i // 4) * 6}" width="4" height="4" rx="1" '
            f'fill="{"#e0413c" if i < marks else "#e6ddd2"}" stroke="none"/>'
            for i in range(8)
        )
        return badge(
            '<rect x="46" y="48" width="28" height="26" rx="4" fill="#ffffff" stroke="#94683a"/>'
            '<path d="M46,56 L46,52 C46,49 48,48 50,48 L70,48 C72,48 74,49 74,52 L74,56 Z" fill="url(#red)" stroke="#9e2a28"/>'
            '<path d="M52,45 L52,51 M68,45 L68,51" stroke="#5a3820" style="stroke-width:2.5"/>' + cells
        )

    glow = '<circle cx="36" cy="38" r="34" fill="url(#glow)"/>'
    glow_defs = ('<radialGradient id="glow"><stop offset="0.5" stop-color="#fff3a0" stop-opacity="0.9"/>'
                 '<stop offset="1" stop-color="#fff3a0" stop-opacity="0"/></radialGradient>')
    unlimited = {2: sun, 3: calendar(3), 4: calendar(7), 5: stopwatch}
    for n, mark in unlimited.items():
        kit.write("game", f"icon_life_{n}", kit.svg(80, 80, glow + heart(36, 38, 1.05, "rose") + mark, extra_defs=glow_defs))


def items():
    bomb = (
        '<path class="none" d="M62,22 C66,14 74,12 80,16" style="stroke:#94683a;stroke-width:4"/>'
        '<rect x="52" y="20" width="16" height="14" rx="3" fill="url(#steel)" stroke="#637882" transform="rotate(40 60 27)"/>'
        '<circle class="ink" cx="44" cy="56" r="32" style="fill:url(#navy)"/>'
        '<ellipse class="shine" cx="30" cy="40" rx="9" ry="5" transform="rotate(-40 30 40)" style="opacity:0.6"/>'
        + "".join(f'<path d="M82,14 L82,4" stroke="#f4801e" transform="rotate({a} 82 16)" style="stroke-width:3"/>' for a in (-60, -10, 40, 90))
        + '<circle cx="82" cy="16" r="4" fill="#ffe57a" stroke="#f4801e"/>'
    )
    arrows = (
        '<path d="M48,14 A34,34 0 0 1 82,46 L90,46 L76,64 L62,46 L70,46 A22,22 0 0 0 48,26 Z" fill="url(#blue)" stroke="#22569e"/>'
        '<path d="M48,82 A34,34 0 0 1 14,50 L6,50 L20,32 L34,50 L26,50 A22,22 0 0 0 48,70 Z" fill="url(#blue)" stroke="#22569e"/>'
        '<path d="M48,18 A30,30 0 0 1 72,32" fill="none" stroke="#ffffff" stroke-opacity="0.7" style="stroke-width:3"/>'
    )
    key = (
        '<circle cx="30" cy="30" r="20" fill="url(#gold)" stroke="#a8700e"/>'
        '<circle cx="30" cy="30" r="8" fill="#fffaf0" stroke="#a8700e"/>'
        '<path d="M42,42 L84,84 L76,90 L70,84 L76,78 L70,72 L64,78 L58,72 L64,66 L36,46 Z" fill="url(#gold)" stroke="#a8700e"/>'
        '<ellipse class="shine" cx="22" cy="20" rx="6" ry="3" transform="rotate(-45 22 20)"/>'
    )
    hammer = (
        '<path d="M44,40 L54,50 L24,88 C20,92 12,86 16,80 Z" fill="url(#wood)" stroke="#7a4c22"/>'
        '<path d="M30,26 L56,8 C60,6 64,8 66,12 L88,44 C90,48 88,52 84,54 L60,70 Z" fill="url(#steel)" stroke="#637882"/>'
        '<path d="M36,28 L58,12 L62,16 L40,32 Z" class="shine" style="opacity:0.6"/>'
    )
    for n, body in ((1, bomb), (2, arrows), (3, key), (4, hammer)):
        kit.write("game", f"item_puzzle_{n}", kit.svg(96, 96, body))


def deposit():
    pig = (
        '<ellipse class="shade" cx="80" cy="130" rx="56" ry="7"/>'
        '<rect x="44" y="104" width="16" height="24" rx="6" fill="url(#pink)" stroke="#b8507a"/>'
        '<rect x="100" y="104" width="16" height="24" rx="6" fill="url(#pink)" stroke="#b8507a"/>'
        '<path d="M26,44 L36,20 L52,38 Z" fill="url(#pink)" stroke="#b8507a"/>'
        '<path d="M140,74 C150,70 152,62 146,60 C142,60 142,66 148,68" fill="none" stroke="#b8507a" style="stroke-width:3"/>'
        '<ellipse cx="82" cy="76" rx="62" ry="46" fill="url(#pink)" stroke="#b8507a"/>'
        '<path d="M98,30 L100,18 L114,34 Z" fill="url(#pink)" stroke="#b8507a"/>'
        '<ellipse cx="26" cy="80" rx="14" ry="16" fill="url(#rose)" stroke="#b8507a"/>'
        '<ellipse cx="22" cy="76" rx="2.5" ry="4" fill="#a8325a"/><ellipse cx="30" cy="76" rx="2.5" ry="4" fill="#a8325a"/>'
        '<circle cx="48" cy="58" r="4" fill="#2e2420"/><circle cx="47" cy="57" r="1.3" fill="#ffffff"/>'
        '<rect x="70" y="34" width="30" height="6" rx="3" fill="#a8325a"/>'
        '<ellipse class="shine" cx="60" cy="44" rx="14" ry="6" transform="rotate(-20 60 44)" style="opacity:0.5"/>'
        + coin_face(86, 20, 14)
    )
    kit.write("game", "icon_deposit", kit.svg(160, 140, pig))


def item_button():
    on = (
        '<rect x="6" y="8" width="112" height="112" rx="24" fill="#d8c4a4"/>'
        '<rect x="2" y="2" width="112" height="112" rx="24" fill="url(#cream)" stroke="#b8966a"/>'
        '<path d="M10,80 L10,26 C10,16 16,10 26,10 L90,10" fill="none" stroke="#ffffff" stroke-opacity="0.9" style="stroke-width:3"/>'
    )
    off = (
        '<rect x="6" y="8" width="112" height="112" rx="24" fill="#c6c0b8"/>'
        '<rect x="2" y="2" width="112" height="112" rx="24" fill="url(#grey)" stroke="#8e8983"/>'
        '<rect x="2" y="2" width="112" height="112" rx="24" fill="#ffffff" fill-opacity="0.45" stroke="none"/>'
    )
    kit.write("game", "bt_4_on", kit.svg(120, 122, on, slice_=(30, 30, 30, 32)))
    kit.write("game", "bt_4_off", kit.svg(120, 122, off, slice_=(30, 30, 30, 32)))


def shop_pictures():
    box = lambda x, y, w, h, body, lid, ribbon: (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="url(#{body})" stroke="{kit.PALETTE[body][2]}"/>'
        f'<rect x="{x - 6}" y="{y - 14}" width="{w + 12}" height="18" rx="5" fill="url(#{lid})" stroke="{kit.PALETTE[lid][2]}"/>'
        f'<rect x="{x + w / 2 - 7}" y="{y - 14}" width="14" height="{h + 14}" fill="url(#{ribbon})" stroke="{kit.PALETTE[ribbon][2]}"/>'
        f'<path d="M{x + w / 2},{y - 14} C{x + w / 2 - 26},{y - 40} {x + w / 2 - 30},{y - 12} {x + w / 2},{y - 14} Z" fill="url(#{ribbon})" stroke="{kit.PALETTE[ribbon][2]}"/>'
        f'<path d="M{x + w / 2},{y - 14} C{x + w / 2 + 26},{y - 40} {x + w / 2 + 30},{y - 12} {x + w / 2},{y - 14} Z" fill="url(#{ribbon})" stroke="{kit.PALETTE[ribbon][2]}"/>'
        f'<path d="M{x + 6},{y + 8} L{x + 6},{y + h - 8}" stroke="#ffffff" stroke-opacity="0.6" style="stroke-width:3"/>'
    )
    shade = '<ellipse class="shade" cx="80" cy="132" rx="64" ry="7"/>'
    packages = {
        1: shade + box(46, 62, 68, 64, "sky", "blue", "yellow") + coin_face(40, 112, 14) + heart(124, 112, 0.5),
        2: shade + '<g transform="translate(4,4) rotate(-8 40 100)">' + heart(40, 96, 0.55) + '</g>'
           + box(40, 56, 80, 72, "lime", "green", "rose") + coin_face(126, 110, 16) + coin_face(30, 118, 12),
        3: shade + '<path d="M24,128 L136,128 L146,72 L14,72 Z" fill="url(#wood)" stroke="#7a4c22"/>'
           + "".join(coin_face(x, y, 12) for x, y in ((40, 64), (64, 58), (92, 60), (118, 66)))
           + box(56, 30, 48, 40, "purple", "lilac", "gold") + heart(30, 58, 0.45)
           + '<path d="M24,128 L136,128 L146,72 L14,72 Z" fill="none" stroke="#7a4c22"/>'
           + "".join(f'<path d="M{x},76 L{x - 3},126" stroke="#7a4c22" style="stroke-width:1.5"/>' for x in (44, 70, 96, 122))
           + '<path d="M10,74 L150,74 L150,84 L10,84 Z" fill="url(#brown)" stroke="#5a3820"/>',
    }
    for n, body in packages.items():
        kit.write("game", f"image_package_{n}", kit.svg(160, 140, body))

    chest_body = (
        '<path d="M22,70 L138,70 L138,124 C138,128 134,132 130,132 L30,132 C26,132 22,128 22,124 Z" fill="url(#wood)" stroke="#7a4c22"/>'
        '<path d="M22,90 L138,90 M22,110 L138,110" stroke="#7a4c22" fill="none" style="stroke-width:1.5"/>'
        '<rect x="38" y="70" width="12" height="62" fill="url(#gold)" stroke="#a8700e"/>'
        '<rect x="110" y="70" width="12" height="62" fill="url(#gold)" stroke="#a8700e"/>'
        '<rect x="68" y="76" width="24" height="28" rx="4" fill="url(#gold)" stroke="#a8700e"/>'
        '<circle cx="80" cy="87" r="3.5" fill="#5a3820"/><path d="M78.5,88 L81.5,88 L82,97 L78,97 Z" fill="#5a3820"/>'
    )
    closed_lid = (
        '<path d="M18,72 L18,50 C18,30 44,20 80,20 C116,20 142,30 142,50 L142,72 Z" fill="url(#wood)" stroke="#7a4c22"/>'
        '<path d="M36,26 L36,72 M112,26 L112,72" stroke="#a8700e" style="stroke-width:12"/>'
        '<path d="M36,26 L36,72 M112,26 L112,72" stroke="#ffd24a" style="stroke-width:8"/>'
        '<path d="M16,66 L144,66 L144,76 L16,76 Z" fill="url(#gold)" stroke="#a8700e"/>'
        '<path d="M28,50 C30,38 44,32 60,30" fill="none" stroke="#ffffff" stroke-opacity="0.5" style="stroke-width:3"/>'
    )
    open_lid = (
        '<path d="M24,66 L30,16 C32,8 40,4 50,4 L110,4 C120,4 128,8 130,16 L136,66 Z" fill="url(#brown)" stroke="#5a3820"/>'
        '<path d="M32,60 L38,20 L122,20 L128,60 Z" fill="#6a3a1a" stroke="#5a3820"/>'
        '<path d="M40,66 L46,10 M114,10 L120,66" stroke="#a8700e" style="stroke-width:10"/>'
    )
    glow = '<ellipse cx="80" cy="66" rx="56" ry="30" fill="url(#chestglow)"/>'
    glow_defs = ('<radialGradient id="chestglow"><stop offset="0" stop-color="#fff6b0" stop-opacity="1"/>'
                 '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient>')
    treasure = "".join(coin_face(x, y, 11) for x, y in ((54, 64), (78, 58), (102, 64), (66, 70), (92, 70)))
    treasure += f'<path d="{star_path(120, 40, 8, 3)}" fill="#ffffff" stroke="none"/><path d="{star_path(40, 36, 6, 2.5)}" fill="#ffffff" stroke="none"/>'
    kit.write("game", "image_chest_close", kit.svg(160, 140, '<ellipse class="shade" cx="80" cy="134" rx="64" ry="5"/>' + chest_body + closed_lid))
    kit.write("game", "image_chest_open", kit.svg(160, 140, '<ellipse class="shade" cx="80" cy="134" rx="64" ry="5"/>' + open_lid + glow + treasure
                                                  + '<path d="M16,66 L144,66 L144,76 L16,76 Z" fill="url(#gold)" stroke="#a8700e"/>' + chest_body,
                                                  extra_defs=glow_defs))
    present = (
        '<ellipse class="shade" cx="60" cy="112" rx="44" ry="5"/>'
        + box(22, 52, 76, 58, "sky", "blue", "rose").replace("x=\"16\"", "x=\"16\"")
    )
    kit.write("game", "image_present", kit.svg(120, 120, present))


def effects():
    burst = "".join(
        f'<path d="M60,60 L{60 + 52 * math.sin(math.radians(a)):.1f},{60 - 52 * math.cos(math.radians(a)):.1f} '
        f'L{60 + 26 * math.sin(math.radians(a + 15)):.1f},{60 - 26 * math.cos(math.radians(a + 15)):.1f} Z" fill="url(#yellow)" stroke="none"/>'
        for a in range(0, 360, 30)
    )
    kit.write("game", "ef_bomb", kit.svg(120, 120, burst
                                         + '<circle cx="60" cy="60" r="30" fill="url(#orange)" stroke="none"/>'
                                         + '<circle cx="60" cy="60" r="18" fill="#fff6c8" stroke="none"/>'
                                         + "".join(f'<circle cx="{60 + 44 * math.sin(math.radians(a)):.1f}" cy="{60 - 44 * math.cos(math.radians(a)):.1f}" r="6" fill="#ffffff" fill-opacity="0.8"/>' for a in range(15, 360, 60))))
    swirl = (
        '<path d="M60,14 A46,46 0 0 1 106,60" fill="none" stroke="#8cc8ff" style="stroke-width:10" stroke-opacity="0.8"/>'
        '<path d="M60,106 A46,46 0 0 1 14,60" fill="none" stroke="#8cc8ff" style="stroke-width:10" stroke-opacity="0.8"/>'
        '<path d="M92,28 A44,44 0 0 1 92,92" fill="none" stroke="#ffffff" style="stroke-width:4" stroke-opacity="0.8"/>'
        '<path d="M28,92 A44,44 0 0 1 28,28" fill="none" stroke="#ffffff" style="stroke-width:4" stroke-opacity="0.8"/>'
        + "".join(f'<path d="{star_path(x, y, 7, 2.5, 4)}" fill="#ffffff"/>' for x, y in ((60, 60), (36, 40), (84, 82)))
    )
    kit.write("game", "ef_shuffle", kit.svg(120, 120, swirl))
    ring = (
        '<circle cx="60" cy="60" r="40" fill="none" stroke="#ffe57a" style="stroke-width:8" stroke-opacity="0.8"/>'
        '<circle cx="60" cy="60" r="40" fill="none" stroke="#ffffff" style="stroke-width:2"/>'
        + "".join(f'<path d="{star_path(60 + 48 * math.sin(math.radians(a)), 60 - 48 * math.cos(math.radians(a)), 9, 3, 4)}" fill="#fff3a0" stroke="#f0a820" style="stroke-width:1"/>' for a in range(0, 360, 45))
    )
    kit.write("game", "ef_release", kit.svg(120, 120, ring))
    crack = (
        f'<path d="{star_path(60, 60, 40, 18, 8, 10)}" fill="url(#yellow)" stroke="none" fill-opacity="0.9"/>'
        f'<path d="{star_path(60, 60, 24, 12, 8)}" fill="#fffbe0" stroke="none"/>'
        + "".join(f'<path d="M{60 + 30 * math.sin(math.radians(a)):.1f},{60 - 30 * math.cos(math.radians(a)):.1f} '
                  f'L{60 + 44 * math.sin(math.radians(a)):.1f},{60 - 44 * math.cos(math.radians(a)):.1f}" stroke="#ffffff" style="stroke-width:3"/>'
                  for a in range(20, 360, 60))
        + "".join(f'<path d="M0,-7 L7,-2 L5,6 L-4,7 L-7,-1 Z" fill="url(#grey)" stroke="#6e6a64" '
                  f'transform="translate({60 + d * math.sin(math.radians(a)):.1f},{60 - d * math.cos(math.radians(a)):.1f}) rotate({a}) scale({s})"/>'
                  for a, d, s in ((0, 48, 1.0), (55, 50, 0.8), (115, 46, 1.1), (180, 50, 0.9), (235, 47, 1.0), (300, 50, 0.8)))
    )
    kit.write("game", "ef_break", kit.svg(120, 120, crack))


def backdrop():
    # The board's backdrop: a deep green felt of leaves, stretched over the whole screen.
    leaves = []
    for i, (x, y, a, s) in enumerate(
        ((60, 90, 20, 1), (240, 60, -30, 0.8), (420, 130, 60, 1.1), (620, 70, -10, 0.9), (140, 260, 80, 0.9),
         (340, 300, -50, 1), (560, 250, 30, 0.8), (60, 460, -20, 1.1), (260, 500, 40, 0.9), (480, 440, -70, 1),
         (680, 420, 10, 0.9), (160, 680, 60, 1), (380, 660, -20, 1.1), (600, 620, 50, 0.9), (40, 860, -40, 0.9),
         (280, 880, 20, 1), (520, 840, -60, 1.1), (700, 800, 30, 0.8), (140, 1060, -10, 1), (380, 1080, 70, 0.9),
         (620, 1020, -30, 1), (60, 1240, 40, 0.9), (300, 1230, -50, 1.1), (540, 1220, 10, 0.9))
    ):
        leaves.append(
            f'<g transform="translate({x},{y}) rotate({a}) scale({s})" opacity="0.16">'
            '<path d="M0,-40 C22,-24 22,18 0,40 C-22,18 -22,-24 0,-40 Z" fill="#d8f0c8"/>'
            '<path d="M0,-34 L0,36 M0,-10 L12,-20 M0,4 L-12,-8 M0,18 L12,8" stroke="#2f6b4a" fill="none"/></g>'
        )
    body = (
        '<rect width="720" height="1280" fill="url(#felt)"/>' + "".join(leaves)
        + '<rect width="720" height="1280" fill="url(#vignette)"/>'
    )
    defs = ('<linearGradient id="felt" x1="0" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="#4a9a7c"/>'
            '<stop offset="1" stop-color="#2f7a62"/></linearGradient>'
            '<radialGradient id="vignette" cx="0.4" cy="0.35" r="0.85"><stop offset="0.6" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#0a2a20" stop-opacity="0.35"/></radialGradient>')
    kit.write("game", "bg_board", kit.svg(720, 1280, body, extra_defs=defs))


def story_props():
    can = (
        '<path d="M112,44 C124,20 150,26 146,54 C144,66 136,74 126,78" fill="none" stroke="#1d7472" style="stroke-width:12"/>'
        '<path d="M112,44 C124,20 150,26 146,54 C144,66 136,74 126,78" fill="none" stroke="#2fb2b0" style="stroke-width:7"/>'
        '<path d="M56,88 L16,46 L8,50 L4,38 L20,34 L20,40 L64,76 Z" fill="url(#teal)" stroke="#1d7472"/>'
        '<path d="M52,52 L124,52 C130,52 132,56 132,62 L128,124 C128,130 124,132 118,132 L58,132 C52,132 48,130 48,124 L44,62 C44,56 46,52 52,52 Z" fill="url(#teal)" stroke="#1d7472"/>'
        '<path d="M46,52 L130,52 L130,64 L46,64 Z" fill="#2fb2b0" stroke="#1d7472"/>'
        '<ellipse class="hi" cx="62" cy="90" rx="6" ry="20"/>'
        '<circle cx="90" cy="98" r="12" fill="#ffffff" stroke="#1d7472"/><circle cx="90" cy="98" r="5" fill="url(#yellow)" stroke="#b38512"/>'
        + "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="5" fill="#8cc8ff" stroke="#4f86b8" style="stroke-width:1.2"/>' for x, y in ((6, 62), (14, 74), (2, 80)))
    )
    kit.write("story", "image_watering_can", kit.svg(160, 140, can))
    camera = (
        '<rect x="30" y="22" width="30" height="16" rx="4" fill="url(#ink)" stroke="#2e2420"/>'
        '<rect x="106" y="26" width="20" height="10" rx="3" fill="url(#red)" stroke="#9e2a28"/>'
        '<rect x="8" y="34" width="144" height="92" rx="16" fill="url(#steel)" stroke="#637882"/>'
        '<rect x="8" y="56" width="144" height="48" fill="url(#brown)" stroke="#5a3820"/>'
        '<circle cx="80" cy="80" r="36" fill="url(#ink)" stroke="#2e2420"/>'
        '<circle cx="80" cy="80" r="25" fill="url(#navy)" stroke="#1f3266"/>'
        '<circle cx="80" cy="80" r="12" fill="#1f3266"/>'
        '<circle cx="70" cy="70" r="7" class="shine"/>'
        '<rect x="124" y="42" width="18" height="10" rx="3" fill="url(#yellow)" stroke="#b38512"/>'
    )
    kit.write("story", "image_camera", kit.svg(160, 140, camera))


def main():
    coins()
    lives()
    items()
    deposit()
    item_button()
    shop_pictures()
    effects()
    backdrop()
    story_props()


if __name__ == "__main__":
    main()
