"""The home screen: the garden as it grows (bg_01 to bg_07), the tab buttons, the app icon and the logo."""
import math
import random

import kit
import tile_body
from faces_garden import FACES as GARDEN
from pieces import star_path

A = "home"
W, H = 720, 1280
GROUND = 760  # where the lawn meets the fence


def cloud(x, y, s):
    return (
        f'<g transform="translate({x},{y}) scale({s})">'
        '<path d="M-70,20 C-90,20 -92,-8 -66,-8 C-64,-30 -30,-38 -16,-18 C-4,-44 44,-40 44,-10 C70,-14 80,20 56,20 Z" '
        'fill="#ffffff" stroke="#cfe2f0"/>'
        '<path d="M-60,14 L48,14" stroke="#e4eef6" style="stroke-width:4"/></g>'
    )


def tree(x, y, s, blossom=False):
    crown = "pink" if blossom else "green"
    out = (
        f'<g transform="translate({x},{y}) scale({s})">'
        '<path d="M-8,0 L-6,-70 L6,-70 L8,0 Z" fill="url(#wood)" stroke="#7a4c22"/>'
        f'<circle cx="0" cy="-100" r="46" class="{crown}"/>'
        f'<circle cx="-34" cy="-76" r="30" class="{crown}"/><circle cx="34" cy="-78" r="32" class="{crown}"/>'
        '<ellipse cx="-14" cy="-122" rx="16" ry="8" class="hi" style="opacity:0.35"/>'
    )
    if blossom:
        out += "".join(f'<circle cx="{dx}" cy="{dy}" r="5" fill="#ffffff" stroke="#e8507e" style="stroke-width:1"/>'
                       for dx, dy in ((-20, -110), (10, -124), (30, -96), (-40, -80), (0, -86), (24, -70), (-16, -64)))
    return out + "</g>"


def fence(y):
    posts = "".join(
        f'<path d="M{x},{y + 70} L{x},{y + 12} L{x + 12},{y} L{x + 24},{y + 12} L{x + 24},{y + 70} Z" fill="url(#white)" stroke="#b8ad9c"/>'
        for x in range(-6, W, 40)
    )
    return (
        f'<rect x="0" y="{y + 20}" width="{W}" height="10" fill="#f4f0ea" stroke="#b8ad9c"/>'
        f'<rect x="0" y="{y + 48}" width="{W}" height="10" fill="#f4f0ea" stroke="#b8ad9c"/>' + posts
    )


def flower(x, y, kind, s=1.0):
    colours = {"pink": ("pink", "yellow"), "red": ("red", "yellow"), "yellow": ("yellow", "brown"),
               "lilac": ("lilac", "yellow"), "white": ("white", "gold")}
    petal, middle = colours[kind]
    petals = "".join(
        f'<ellipse cx="0" cy="-8" rx="5.5" ry="8" class="{petal}" transform="rotate({a})" style="stroke-width:1.5"/>' for a in range(0, 360, 72)
    )
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<path d="M0,6 L0,30" class="leaf-line" style="stroke-width:3"/>'
            f'<path d="M0,24 C-10,16 -16,20 -18,24 C-10,28 -4,28 0,24 Z" class="leaf" style="stroke-width:1.5"/>'
            f'{petals}<circle r="5" class="{middle}" style="stroke-width:1.5"/></g>')


def tulip(x, y, s=1.0, cls="red"):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            '<path d="M0,0 L0,30" class="leaf-line" style="stroke-width:3"/>'
            '<path d="M0,30 C-10,24 -12,14 -10,8 C-4,12 0,20 0,30 Z" class="leaf" style="stroke-width:1.5"/>'
            f'<path d="M-9,-16 L-4,-11 L0,-18 L4,-11 L9,-16 C11,-6 8,2 0,3 C-8,2 -11,-6 -9,-16 Z" class="{cls}" style="stroke-width:1.5"/></g>')


def sprout(x, y, s=1.0):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            '<path d="M0,0 L0,-14" class="leaf-line" style="stroke-width:3"/>'
            '<path d="M0,-12 C-4,-22 -14,-22 -16,-18 C-12,-12 -4,-10 0,-12 Z" class="green" style="stroke-width:1.5"/>'
            '<path d="M0,-14 C4,-24 14,-24 16,-20 C12,-14 4,-12 0,-14 Z" class="green" style="stroke-width:1.5"/></g>')


def bush(x, y, s=1.0, flowers=False):
    out = (f'<g transform="translate({x},{y}) scale({s})">'
           '<circle cx="-24" cy="-16" r="22" class="leaf"/><circle cx="24" cy="-16" r="22" class="leaf"/>'
           '<circle cx="0" cy="-28" r="28" class="green"/>'
           '<ellipse cx="-8" cy="-42" rx="10" ry="5" class="hi" style="opacity:0.35"/>')
    if flowers:
        out += "".join(f'<circle cx="{dx}" cy="{dy}" r="4.5" fill="url(#rose)" stroke="#a8325a" style="stroke-width:1"/>'
                       for dx, dy in ((-30, -20), (-10, -40), (12, -30), (30, -14), (0, -12), (-18, -6), (22, -40)))
    return out + "</g>"


def butterfly(x, y, s, cls="sky"):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<path d="M0,0 C-6,-16 -22,-18 -22,-8 C-22,0 -10,2 0,2 Z" class="{cls}"/>'
            f'<path d="M0,0 C6,-16 22,-18 22,-8 C22,0 10,2 0,2 Z" class="{cls}"/>'
            f'<path d="M0,2 C-8,4 -16,12 -10,16 C-6,18 -2,10 0,4 Z" class="{cls}"/>'
            f'<path d="M0,2 C8,4 16,12 10,16 C6,18 2,10 0,4 Z" class="{cls}"/>'
            '<ellipse rx="2" ry="8" cy="2" class="ink"/></g>')


def background(stage):
    rng = random.Random(stage * 7 + 1)
    sky = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8ccaf4"/>'
           '<stop offset="0.6" stop-color="#d4ecfa"/><stop offset="1" stop-color="#f4fae8"/></linearGradient>'
           '<linearGradient id="lawn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a8de78"/>'
           '<stop offset="1" stop-color="#6cc04a"/></linearGradient>'
           '<linearGradient id="hills" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b8e098"/>'
           '<stop offset="1" stop-color="#8cc870"/></linearGradient>'
           '<linearGradient id="soil" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b07a4e"/>'
           '<stop offset="1" stop-color="#8a5a36"/></linearGradient>'
           '<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe0"/>'
           '<stop offset="0.3" stop-color="#fff6c0" stop-opacity="0.9"/><stop offset="1" stop-color="#fff6c0" stop-opacity="0"/></radialGradient>')
    out = [f'<rect width="{W}" height="{H}" fill="url(#sky)"/>', '<circle cx="560" cy="180" r="180" fill="url(#sun)"/>']
    out += [cloud(170, 230, 1.1), cloud(520, 420, 0.8), cloud(90, 480, 0.6)]
    out.append(f'<path d="M0,{GROUND - 230} C120,{GROUND - 300} 260,{GROUND - 290} 360,{GROUND - 240} C470,{GROUND - 310} 620,{GROUND - 300} 720,{GROUND - 250} '
               f'L720,{GROUND} L0,{GROUND} Z" fill="#c4e4c8" stroke="#a8cca8"/>')
    for x, y, s in ((90, GROUND - 262, 0.5), (130, GROUND - 268, 0.4), (520, GROUND - 272, 0.45), (560, GROUND - 276, 0.55), (610, GROUND - 270, 0.4)):
        out.append(f'<g transform="translate({x},{y}) scale({s})"><rect x="-3" y="-10" width="6" height="14" fill="#9ab898"/>'
                   '<circle cx="0" cy="-26" r="20" fill="#a8d0a8"/></g>')
    out.append(f'<path d="M0,{GROUND - 170} C140,{GROUND - 250} 300,{GROUND - 230} 420,{GROUND - 180} C520,{GROUND - 230} 640,{GROUND - 250} 720,{GROUND - 200} '
               f'L720,{GROUND} L0,{GROUND} Z" fill="url(#hills)" stroke="#7ab060"/>')
    # trees behind the fence arrive from the third stage, and blossom at the last
    if stage >= 3:
        out.append(tree(70, GROUND - 10, 1.0, blossom=stage >= 7))
    if stage >= 4:
        out.append(tree(650, GROUND - 10, 1.2, blossom=stage >= 6))
    if stage >= 5:
        out.append(tree(560, GROUND - 40, 0.7))
    out.append(fence(GROUND - 60) if stage >= 2 else
               "".join(f'<path d="M{x},{GROUND + 10} L{x},{GROUND - 48} L{x + 12},{GROUND - 60} L{x + 24},{GROUND - 48} L{x + 24},{GROUND + 10} Z" '
                       'fill="url(#white)" stroke="#b8ad9c"/>' for x in (34, 194, 474, 634)))
    out.append(f'<rect x="0" y="{GROUND}" width="{W}" height="{H - GROUND}" fill="url(#lawn)"/>')
    out.append(f'<path d="M0,{GROUND} L{W},{GROUND}" stroke="#5aa840" style="stroke-width:3"/>')
    for i, y in enumerate(range(GROUND + 90, H, 150)):
        out.append(f'<path d="M0,{y} C200,{y - 30} 520,{y + 30} 720,{y} L720,{y + 70} C520,{y + 100} 200,{y + 40} 0,{y + 70} Z" fill="#ffffff" fill-opacity="0.08"/>')
    # grass tufts
    for _ in range(26 + stage * 4):
        x, y = rng.uniform(0, W), rng.uniform(GROUND + 20, H)
        out.append(f'<path d="M{x - 6:.0f},{y:.0f} L{x - 3:.0f},{y - 10:.0f} L{x:.0f},{y:.0f} L{x + 3:.0f},{y - 12:.0f} L{x + 6:.0f},{y:.0f}" '
                   'fill="none" stroke="#4f9a38" style="stroke-width:2"/>')
    # the plot: two beds, left and right of the middle path
    for bx in (40, 480):
        out.append(f'<rect x="{bx}" y="{GROUND + 60}" width="200" height="120" rx="30" fill="url(#soil)" stroke="#6a4226"/>')
        out.append(f'<path d="M{bx + 20},{GROUND + 100} L{bx + 180},{GROUND + 100} M{bx + 20},{GROUND + 140} L{bx + 180},{GROUND + 140}" stroke="#7a4c2e" style="stroke-width:3"/>')
    # stepping stones winding from the bottom to the gate
    for i in range(9):
        t = i / 8
        x = 360 + 70 * math.sin(t * 3.2) * (1 - t * 0.6)
        y = H - 40 - t * (H - GROUND - 60)
        rx, ry = 44 - 26 * t, 16 - 9 * t
        out.append(f'<ellipse cx="{x:.0f}" cy="{y + 4:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="#5aa840" fill-opacity="0.5"/>'
                   f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="url(#grey)" stroke="#8e8983"/>'
                   f'<ellipse cx="{x - rx * 0.3:.0f}" cy="{y - ry * 0.3:.0f}" rx="{rx * 0.4:.0f}" ry="{ry * 0.3:.0f}" fill="#ffffff" fill-opacity="0.4"/>')
    # the garden gate in the fence
    out.append(f'<path d="M330,{GROUND + 6} L330,{GROUND - 70} C330,{GROUND - 96} 410,{GROUND - 96} 410,{GROUND - 70} L410,{GROUND + 6}" '
               'fill="none" stroke="#7a4c22" style="stroke-width:10"/>'
               f'<path d="M330,{GROUND + 6} L330,{GROUND - 70} C330,{GROUND - 96} 410,{GROUND - 96} 410,{GROUND - 70} L410,{GROUND + 6}" '
               'fill="none" stroke="#e0a868" style="stroke-width:6"/>')
    if stage >= 6:
        for a in range(0, 181, 20):
            x = 370 - 40 * math.cos(math.radians(a))
            y = GROUND - 70 - 26 * math.sin(math.radians(a))
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="9" class="leaf" style="stroke-width:1.5"/>'
                       f'<circle cx="{x + 3:.0f}" cy="{y - 2:.0f}" r="5" class="rose" style="stroke-width:1.5"/>')
    if stage == 1:
        # tools waiting by the bare beds
        out.append(f'<g transform="translate(250,{GROUND + 150}) rotate(20)"><rect x="-4" y="-90" width="8" height="70" fill="url(#wood)" stroke="#7a4c22"/>'
                   '<path d="M-14,-22 L14,-22 L12,8 C8,16 -8,16 -12,8 Z" fill="url(#steel)" stroke="#637882"/></g>')
        out.append(f'<g transform="translate(470,{GROUND + 200}) scale(0.5)">'
                   '<path d="M112,44 C124,20 150,26 146,54 C144,66 136,74 126,78" fill="none" stroke="#1d7472" style="stroke-width:12"/>'
                   '<path d="M56,88 L16,46 L8,50 L4,38 L20,34 L20,40 L64,76 Z" fill="url(#teal)" stroke="#1d7472"/>'
                   '<path d="M52,52 L124,52 C130,52 132,56 132,62 L128,124 C128,130 124,132 118,132 L58,132 C52,132 48,130 48,124 L44,62 C44,56 46,52 52,52 Z" fill="url(#teal)" stroke="#1d7472"/></g>')
    beds = [(bx + 30 + i * 35, GROUND + 100 + r * 40) for bx in (40, 480) for r in (0, 1) for i in range(5)]
    if stage == 2:
        for x, y in beds[::2]:
            out.append(sprout(x, y, 0.8))
    elif stage == 3:
        for x, y in beds:
            out.append(sprout(x, y, 1.0))
    elif stage >= 4:
        kinds = ["red", "yellow", "pink", "lilac", "white"]
        for i, (x, y) in enumerate(beds):
            if stage == 4 and i % 2:
                out.append(sprout(x, y, 1.0))
            elif (i + stage) % 3 == 0:
                out.append(tulip(x, y - 8, 1.2, "red" if i % 2 else "pink"))
            else:
                out.append(flower(x, y - 10, kinds[(i + stage) % 5], 1.1))
    # bushes along the fence
    if stage >= 3:
        out.append(bush(250, GROUND + 10, 0.9, flowers=stage >= 5))
    if stage >= 4:
        out.append(bush(490, GROUND + 10, 0.9, flowers=stage >= 5))
    if stage >= 5:
        for x in range(20, W, 60):
            if 280 < x < 460:
                continue
            out.append(flower(x, GROUND + 24, ["pink", "yellow", "white"][x % 3], 0.9))
    if stage >= 6:
        for x, y in ((60, 1100), (120, 1180), (640, 1120), (600, 1200), (250, 1150), (500, 1060)):
            out.append(tulip(x, y, 1.3, "red" if x % 2 else "rose"))
        out.append(butterfly(120, 560, 1.2))
    if stage >= 7:
        for _ in range(24):
            x, y = rng.uniform(10, W - 10), rng.uniform(GROUND + 200, H - 20)
            if 280 < x < 460:
                continue
            out.append(flower(x, y, rng.choice(["pink", "yellow", "lilac", "white", "red"]), rng.uniform(0.8, 1.1)))
        out.append(butterfly(600, 620, 1.0, "pink"))
        out.append(butterfly(260, 900, 0.9, "yellow"))
    return kit.svg(W, H, "".join(out), extra_defs=sky)


def tab_buttons():
    glyphs = {
        "home": '<path d="M40,18 L66,40 L60,40 L60,64 L46,64 L46,50 L34,50 L34,64 L20,64 L20,40 L14,40 Z"/>',
        "shop": '<path d="M20,32 L60,32 L56,66 L24,66 Z"/><path d="M30,34 L30,26 C30,16 50,16 50,26 L50,34" fill="none" style="stroke-width:5"/>',
        "sns": '<path d="M16,22 C16,18 18,16 22,16 L58,16 C62,16 64,18 64,22 L64,48 C64,52 62,54 58,54 L36,54 L24,64 L26,54 L22,54 C18,54 16,52 16,48 Z"/>'
               '<circle cx="30" cy="35" r="3" fill="#ffffff" style="stroke:none"/><circle cx="40" cy="35" r="3" fill="#ffffff" style="stroke:none"/><circle cx="50" cy="35" r="3" fill="#ffffff" style="stroke:none"/>',
        "help": '<path d="M12,22 C22,18 32,18 40,24 C48,18 58,18 68,22 L68,62 C58,58 48,58 40,64 C32,58 22,58 12,62 Z"/>'
                '<path d="M40,26 L40,60" fill="none" stroke="#ffffff" style="stroke-width:3"/>',
    }
    for name, glyph in glyphs.items():
        glyph_on = glyph.replace('fill="#ffffff" style="stroke:none"', 'fill="#f0648e" style="stroke:none"')
        on = (
            '<rect x="4" y="8" width="142" height="128" rx="28" fill="#c84470"/>'
            '<rect x="4" y="4" width="142" height="126" rx="28" fill="url(#tabon)" stroke="#ffffff" style="stroke-width:4"/>'
            f'<g transform="translate(35,8)" fill="#ffffff" stroke="#ffffff">{glyph_on}</g>'
        )
        defs = ('<linearGradient id="tabon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff9cc0"/>'
                '<stop offset="1" stop-color="#f0648e"/></linearGradient>')
        kit.write(A, f"bt_{name}_on", kit.svg(150, 140, on, extra_defs=defs))
        off = f'<g transform="translate(35,20)" fill="#b4a696" stroke="#b4a696">{glyph}</g>'.replace('fill="#ffffff" style="stroke:none"', 'fill="#fffaf0" style="stroke:none"').replace('stroke="#ffffff"', 'stroke="#fffaf0"')
        kit.write(A, f"bt_{name}_off", kit.svg(150, 140, off))


def app_icon():
    defs, shapes = tile_body.body("garden")
    bg = ('<linearGradient id="iconbg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9be06a"/>'
          '<stop offset="1" stop-color="#3f9a3a"/></linearGradient>')
    body = (
        '<rect x="2" y="2" width="124" height="124" rx="28" fill="url(#iconbg)" stroke="#286628"/>'
        '<path d="M10,40 C10,20 20,10 40,10 L88,10" fill="none" stroke="#ffffff" stroke-opacity="0.5" style="stroke-width:4"/>'
        f'<g transform="translate(32,28) rotate(8 45 45)" opacity="0.9">{shapes}</g>'
        f'<g transform="translate(20,20)">{shapes}<g transform="translate({tile_body.CX - 32:.1f},{tile_body.CY - 32:.1f})">{GARDEN[1]}</g></g>'
    )
    kit.write(A, "icon_1", kit.svg(128, 128, body, extra_defs=defs + bg))


def logo():
    # The title emblem: a stack of tiles with a sunflower, leaves and a blank banner for the game's title
    # text, which the title screen lays over the banner in the game's own font.
    defs, shapes = tile_body.body("garden")
    defs2, shapes2 = tile_body.body("sea", prefix="s")
    body = (
        '<path d="M90,150 C60,110 80,60 130,70 C120,110 110,130 90,150 Z" class="leaf"/>'
        '<path d="M390,150 C420,110 400,60 350,70 C360,110 370,130 390,150 Z" class="leaf"/>'
        f'<g transform="translate(120,40) rotate(-12 45 45) scale(1.1)">{shapes2}<g transform="translate(9.5,10)">'
        + '<circle class="orange" cx="32" cy="32" r="0" />' + '</g></g>'
        f'<g transform="translate(262,40) rotate(12 45 45) scale(1.1)">{shapes}</g>'
        f'<g transform="translate(186,10) scale(1.2)">{shapes}<g transform="translate({tile_body.CX - 32:.1f},{tile_body.CY - 32:.1f})">{GARDEN[1]}</g></g>'
        f'<g transform="translate(124,52) rotate(-12 45 45) scale(1.1) translate({tile_body.CX - 32:.1f},{tile_body.CY - 32:.1f}) scale(0.9)">{GARDEN[8]}</g>'
        f'<g transform="translate(268,52) rotate(12 45 45) scale(1.1) translate({tile_body.CX - 32:.1f},{tile_body.CY - 32:.1f}) scale(0.9)">{GARDEN[2]}</g>'
        '<path d="M20,150 L70,140 L70,230 L20,240 L40,192 Z" fill="url(#rose)" stroke="#a8325a"/>'
        '<path d="M460,150 L410,140 L410,230 L460,240 L440,192 Z" fill="url(#rose)" stroke="#a8325a"/>'
        '<path d="M50,130 C170,112 310,112 430,130 L430,218 C310,200 170,200 50,218 Z" fill="url(#pink)" stroke="#a8325a"/>'
        '<path d="M60,140 C170,124 310,124 420,140" fill="none" stroke="#ffffff" stroke-opacity="0.7" style="stroke-width:4"/>'
        + "".join(f'<path d="{star_path(x, y, r, r * 0.35, 4)}" fill="#ffffff"/>' for x, y, r in ((60, 60, 12), (420, 50, 10), (440, 110, 7), (40, 110, 6)))
    )
    kit.write(A, "logo", kit.svg(480, 250, body, extra_defs=defs + defs2))


def main():
    for stage in range(1, 8):
        kit.write(A, f"bg_{stage:02d}", background(stage))
    tab_buttons()
    app_icon()
    logo()


if __name__ == "__main__":
    main()
