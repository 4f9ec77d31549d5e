"""The story's 22 flowers, each drawn in a 200 x 200 box (stem at the bottom, bloom above)."""
import math


def stem(d, width=3):
    return (f'<path d="{d}" fill="none" stroke="#286628" style="stroke-width:{width + 2}"/>'
            f'<path d="{d}" fill="none" stroke="#5cb040" style="stroke-width:{width}"/>')


def leaf(x, y, angle, length, width, cls="leaf", rib=True):
    shape = (f'<path class="{cls}" d="M0,0 C{width},{-length * 0.3:.1f} {width},{-length * 0.7:.1f} 0,{-length} '
             f'C{-width},{-length * 0.7:.1f} {-width},{-length * 0.3:.1f} 0,0 Z"/>')
    if rib:
        shape += f'<path class="{cls}-line" d="M0,-2 L0,{-length * 0.85:.1f}"/>'
    return f'<g transform="translate({x},{y}) rotate({angle})">{shape}</g>'


def ring(n, cx, cy, petal, start=0):
    """n copies of a petal drawn pointing up from (0, 0), turned about (cx, cy)."""
    return "".join(f'<g transform="translate({cx},{cy}) rotate({start + 360 * i / n:.1f})">{petal}</g>' for i in range(n))


def oval(r0, length, width, cls):
    return f'<ellipse class="{cls}" cx="0" cy="{-(r0 + length / 2):.1f}" rx="{width}" ry="{length / 2:.1f}"/>'


def pointed(r0, length, width, cls):
    return (f'<path class="{cls}" d="M0,{-r0} C{width},{-r0 - length * 0.3:.1f} {width * 0.8:.1f},{-r0 - length * 0.75:.1f} 0,{-r0 - length} '
            f'C{-width * 0.8:.1f},{-r0 - length * 0.75:.1f} {-width},{-r0 - length * 0.3:.1f} 0,{-r0} Z"/>')


def rounded(r0, length, width, cls):
    return (f'<path class="{cls}" d="M0,{-r0} C{width * 1.3:.1f},{-r0 - length * 0.2:.1f} {width * 1.2:.1f},{-r0 - length:.1f} 0,{-r0 - length} '
            f'C{-width * 1.2:.1f},{-r0 - length:.1f} {-width * 1.3:.1f},{-r0 - length * 0.2:.1f} 0,{-r0} Z"/>')


def notched(r0, length, width, cls):
    top = -r0 - length
    return (f'<path class="{cls}" d="M0,{-r0} C{width},{-r0 - length * 0.3:.1f} {width * 1.1:.1f},{top + 4:.1f} {width * 0.9:.1f},{top + 1:.1f} '
            f'L{width * 0.4:.1f},{top + 4:.1f} L0,{top:.1f} L{-width * 0.4:.1f},{top + 4:.1f} L{-width * 0.9:.1f},{top + 1:.1f} '
            f'C{-width * 1.1:.1f},{top + 4:.1f} {-width},{-r0 - length * 0.3:.1f} 0,{-r0} Z"/>')


def dots(points, r, cls):
    return "".join(f'<circle class="{cls}" cx="{x}" cy="{y}" r="{r}"/>' for x, y in points)


FLOWERS = {}

# 01 tulip
FLOWERS[1] = ("tulip",
    stem("M100,196 L100,100", 4)
    + '<path class="leaf" d="M100,196 C70,186 56,150 60,110 C80,126 96,160 100,196 Z"/>'
    + '<path class="leaf" d="M100,196 C128,180 144,150 142,118 C120,130 104,160 100,196 Z"/>'
    + '<path class="red" d="M70,42 C66,70 74,104 100,108 C126,104 134,70 130,42 C122,50 112,56 100,60 C88,56 78,50 70,42 Z"/>'
    + '<path class="red" d="M100,24 C84,40 80,70 88,102 C94,106 106,106 112,102 C120,70 116,40 100,24 Z" style="fill:url(#rose)"/>'
    + '<path class="red" d="M70,42 C76,70 84,92 98,106 C82,104 70,92 68,70 C67,60 68,50 70,42 Z"/>'
    + '<ellipse class="hi" cx="94" cy="56" rx="4" ry="16" style="opacity:0.4"/>',
    (100, 66, 44))


# 02 pansy
FLOWERS[2] = ("pansy",
    stem("M100,196 C96,170 104,140 100,120", 3)
    + leaf(100, 180, -60, 36, 14) + leaf(100, 166, 60, 34, 13)
    + '<ellipse class="purple" cx="78" cy="50" rx="28" ry="26" style="fill:url(#navy)"/>'
    + '<ellipse class="purple" cx="122" cy="50" rx="28" ry="26" style="fill:url(#navy)"/>'
    + '<ellipse class="lilac" cx="66" cy="84" rx="26" ry="22"/><ellipse class="lilac" cx="134" cy="84" rx="26" ry="22"/>'
    + '<path class="yellow" d="M100,72 C128,72 140,96 130,114 C122,126 78,126 70,114 C60,96 72,72 100,72 Z"/>'
    + '<path d="M100,80 C112,86 116,96 100,106 C84,96 88,86 100,80 Z" fill="#553390" stroke="none"/>'
    + '<path d="M82,92 L72,86 M118,92 L128,86 M92,100 L86,110 M108,100 L114,110" stroke="#553390" style="stroke-width:2"/>'
    + '<circle class="gold" cx="100" cy="80" r="4"/>',
    (100, 78, 56))


# 03 sweet pea: ruffled winged blooms on a curling stem
def _pea(x, y, s, cls, turn=0):
    return (f'<g transform="translate({x},{y}) scale({s}) rotate({turn})">'
            f'<path class="{cls}" d="M0,4 C-22,4 -30,-20 -18,-30 C-10,-36 -4,-30 0,-26 C4,-30 10,-36 18,-30 C30,-20 22,4 0,4 Z"/>'
            f'<path class="{cls}-line" d="M-14,-20 C-8,-16 -4,-10 -2,-2 M14,-20 C8,-16 4,-10 2,-2"/>'
            f'<path class="{cls}" d="M0,6 C-10,6 -14,-4 -8,-10 C-4,-12 4,-12 8,-10 C14,-4 10,6 0,6 Z" style="fill:#ffffff;fill-opacity:0.6"/>'
            '<path d="M-6,8 L0,14 L6,8 Z" fill="#5cb040" stroke="#286628" style="stroke-width:1"/></g>')


FLOWERS[3] = ("sweet pea",
    stem("M100,196 C96,160 108,130 100,96 C94,80 100,64 110,56", 3)
    + leaf(100, 168, -55, 30, 8) + leaf(101, 146, 60, 28, 8)
    + '<path d="M102,120 C116,116 126,124 122,132 C118,138 112,132 116,128 M98,92 C84,90 76,98 80,104 C84,108 88,102 84,100" '
      'fill="none" stroke="#3f9a3a" style="stroke-width:1.5"/>'
    + _pea(112, 52, 1.2, "pink", 10) + _pea(76, 72, 1.05, "lilac", -18) + _pea(130, 90, 0.9, "rose", 24),
    (104, 66, 46))


# 04 daisy
FLOWERS[4] = ("daisy",
    stem("M100,196 C104,160 96,120 100,90", 3)
    + leaf(102, 170, 50, 34, 10) + leaf(100, 150, -50, 30, 9)
    + ring(20, 100, 72, oval(14, 40, 6, "white"))
    + '<circle class="yellow" cx="100" cy="72" r="17"/>'
    + dots([(96, 66), (104, 68), (98, 76), (106, 76), (92, 72)], 1.6, "gold-dot"),
    (100, 72, 58))


# 05 nemophila: a low cluster of sky-blue cups with white hearts
def _nemo(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            + ring(5, 0, 0, rounded(0, 20, 12, "sky"))
            + ring(5, 0, 0, '<path class="blue-line" d="M0,-8 L0,-17"/><circle cx="0" cy="-6" r="1.2" fill="#22569e"/>', 36)
            + '<circle cx="0" cy="0" r="7" fill="#ffffff" stroke="#8cc4f0"/><circle class="ink" cx="0" cy="0" r="2"/></g>')


FLOWERS[5] = ("nemophila",
    stem("M70,196 C72,170 66,150 60,130", 2) + stem("M100,196 C100,160 102,130 100,96", 2) + stem("M130,196 C128,170 136,150 142,128", 2)
    + "".join(leaf(x, y, a, 18, 6, "green") for x, y, a in ((66, 160, -60), (102, 140, 55), (134, 162, 60), (98, 170, -50)))
    + _nemo(100, 74, 1.5) + _nemo(58, 118, 1.1) + _nemo(144, 116, 1.15),
    (100, 90, 56))


# 06 lily of the valley
FLOWERS[6] = ("lily of the valley",
    '<path class="leaf" d="M90,196 C50,170 46,100 70,60 C86,100 96,150 90,196 Z"/>'
    + '<path class="green" d="M104,196 C150,176 160,120 140,80 C120,110 106,150 104,196 Z"/>'
    + '<path d="M96,196 C96,120 110,60 150,36" fill="none" stroke="#286628" style="stroke-width:4"/>'
    + '<path d="M96,196 C96,120 110,60 150,36" fill="none" stroke="#5cb040" style="stroke-width:2"/>'
    + "".join(
        f'<path d="M{x},{y} C{x + 4},{y + 4} {x + 4},{y + 8} {x + 2},{y + 12}" fill="none" stroke="#3f9a3a" style="stroke-width:1.5"/>'
        f'<path class="white" d="M{x - 9},{y + 30} C{x - 10},{y + 16} {x - 6},{y + 10} {x + 2},{y + 10} C{x + 10},{y + 10} {x + 14},{y + 16} {x + 13},{y + 30} '
        f'L{x + 8},{y + 26} L{x + 2},{y + 31} L{x - 4},{y + 26} Z"/>'
        for x, y in ((100, 96), (106, 70), (118, 50), (134, 38)))
    + '<circle class="white" cx="150" cy="38" r="5"/>',
    (122, 92, 44))


# 07 rose
_spiral = ("M100,62 C106,58 110,64 106,68 C100,74 90,68 92,60 C94,50 108,48 114,56 C122,66 116,80 104,82 "
           "C88,84 78,72 80,58 C82,44 96,36 110,40")
FLOWERS[7] = ("rose",
    stem("M100,196 C96,160 104,130 100,96", 4)
    + '<path d="M98,150 L92,146 M102,124 L108,120" stroke="#286628" style="stroke-width:2"/>'
    + leaf(98, 160, -55, 40, 16, "dgreen") + leaf(102, 138, 55, 36, 14, "dgreen")
    + '<path class="red" d="M62,64 C58,90 76,108 100,108 C124,108 142,90 138,64 C128,74 112,76 100,74 C88,76 72,74 62,64 Z"/>'
    + '<path class="red" d="M66,52 C60,30 82,20 100,26 C118,20 140,30 134,52 C134,76 118,92 100,92 C82,92 66,76 66,52 Z" style="fill:url(#rose)"/>'
    + f'<path class="red-line" d="{_spiral}" style="stroke-width:2.5"/>'
    + '<path class="red-line" d="M70,62 C76,80 90,88 100,88 M130,62 C124,80 112,88 100,88"/>'
    + '<ellipse class="hi" cx="84" cy="38" rx="8" ry="4" transform="rotate(-30 84 38)" style="opacity:0.35"/>',
    (100, 64, 46))


# 08 lavender
def _spike(x, top, lean):
    return (stem(f"M{x + lean * 0.3:.0f},196 L{x + lean},{top + 60}", 2.5)
            + "".join(f'<ellipse class="purple" cx="{x + lean + s * 4 - lean * (i / 12):.1f}" cy="{top + i * 5}" rx="4.5" ry="6"/>'
                      for i in range(12) for s in (-1, 1)))


FLOWERS[8] = ("lavender",
    _spike(70, 40, -14) + _spike(130, 40, 14) + _spike(100, 18, 0)
    + leaf(96, 196, -20, 50, 6, rib=False) + leaf(104, 196, 22, 50, 6, rib=False),
    (100, 60, 56))


# 09 hydrangea: a ball of small four-petalled florets
_florets = [(100 + r * math.cos(2 * math.pi * i / n + r), 72 + r * 0.92 * math.sin(2 * math.pi * i / n + r))
            for r, n in ((42, 16), (29, 11), (15, 6), (0, 1)) for i in range(n)]
FLOWERS[9] = ("hydrangea",
    stem("M100,196 L100,110", 4)
    + leaf(100, 160, -62, 58, 24, "leaf") + leaf(100, 150, 62, 56, 24, "leaf")
    + '<ellipse cx="100" cy="72" rx="52" ry="48" fill="#7f74c8" stroke="#553390"/>'
    + "".join(f'<g transform="translate({x:.1f},{y:.1f}) rotate({(i * 37) % 90})">'
              + "".join(f'<ellipse class="{["lilac", "sky", "purple", "lilac"][i % 4]}" cx="0" cy="-6.5" rx="6" ry="7" transform="rotate({a})"/>' for a in (0, 90, 180, 270))
              + '<circle cx="0" cy="0" r="2.2" fill="#ffffff" stroke="none"/></g>' for i, (x, y) in enumerate(_florets)),
    (100, 72, 54))


# 10 sunflower
FLOWERS[10] = ("sunflower",
    stem("M100,196 C98,160 102,120 100,80", 5)
    + leaf(100, 150, -60, 50, 18) + leaf(100, 128, 58, 46, 16)
    + ring(22, 100, 72, pointed(26, 34, 8, "yellow"), 8) + ring(22, 100, 72, pointed(24, 30, 7, "gold"))
    + '<circle class="brown" cx="100" cy="72" r="28"/>'
    + "".join(f'<circle class="brown-dot" cx="{100 + r * math.cos(a * 2.4):.1f}" cy="{72 + r * math.sin(a * 2.4):.1f}" r="1.8"/>'
              for a, r in ((i, 3 + i * 0.95) for i in range(26)))
    + '<ellipse class="hi" cx="90" cy="60" rx="9" ry="4" transform="rotate(-25 90 60)" style="opacity:0.3"/>',
    (100, 72, 62))


# 11 morning glory on a vine
FLOWERS[11] = ("morning glory",
    '<path d="M40,196 C40,150 70,150 70,120 C70,96 50,90 60,70" fill="none" stroke="#286628" style="stroke-width:4"/>'
    '<path d="M40,196 C40,150 70,150 70,120 C70,96 50,90 60,70" fill="none" stroke="#5cb040" style="stroke-width:2"/>'
    + "".join(f'<path class="leaf" d="M{x},{y} C{x - 18},{y - 6} {x - 18},{y - 28} {x},{y - 22} C{x + 18},{y - 28} {x + 18},{y - 6} {x},{y} Z" transform="rotate({r} {x} {y})"/>'
              for x, y, r in ((44, 176, -30), (70, 134, 20), (56, 98, -20)))
    + '<path class="blue" d="M100,124 C102,110 106,100 104,96 L120,96 C118,100 118,110 110,124 Z" style="fill:url(#sky)"/>'
    + '<path class="blue" d="M96,128 L104,116 L116,128 Z" style="fill:url(#leaf)"/>'
    + '<circle class="blue" cx="112" cy="70" r="46" style="fill:url(#navy)"/>'
    + '<circle cx="112" cy="70" r="40" fill="url(#blue)" stroke="none"/>'
    + ring(5, 112, 70, '<path d="M0,-10 L-5,-40 L0,-42 L5,-40 Z" fill="#ffffff" fill-opacity="0.8" stroke="none"/>', 18)
    + '<circle cx="112" cy="70" r="12" fill="#ffffff" stroke="#c8e0ff"/><circle class="yellow" cx="112" cy="70" r="4"/>'
    + '<path d="M70,30 C80,26 90,26 98,32" fill="none" stroke="#5cb040" style="stroke-width:2"/>',
    (112, 70, 48))


# 12 hibiscus
FLOWERS[12] = ("hibiscus",
    stem("M60,196 C70,160 80,130 96,100", 3)
    + leaf(72, 162, -60, 40, 18, "dgreen") + leaf(150, 150, 40, 44, 20, "dgreen")
    + ring(5, 100, 74, rounded(6, 54, 26, "red"), 20)
    + ring(5, 100, 74, '<path class="red-line" d="M0,-10 L0,-46 M0,-20 L-8,-34 M0,-20 L8,-34"/>', 20)
    + '<circle cx="100" cy="74" r="14" fill="#9e1a28" stroke="none"/>'
    + '<path d="M100,74 C110,60 122,46 132,36" fill="none" stroke="#9e2a28" style="stroke-width:5"/>'
    + '<path d="M100,74 C110,60 122,46 132,36" fill="none" stroke="#ffd8e0" style="stroke-width:3"/>'
    + dots([(130, 32), (136, 36), (134, 28), (126, 30), (138, 42)], 3.5, "yellow"),
    (100, 70, 60))


# 13 cosmos
FLOWERS[13] = ("cosmos",
    stem("M100,196 C108,160 94,120 100,96", 2.5)
    + "".join(f'<path d="M100,{y} L{100 + s * 22},{y - 18} M{100 + s * 10},{y - 8} L{100 + s * 16},{y - 24}" stroke="#3f9a3a" style="stroke-width:2"/>'
              for y in (176, 150, 128) for s in (-1, 1))
    + ring(8, 100, 70, notched(12, 42, 16, "pink"), 10)
    + ring(8, 100, 70, '<path class="rose-line" d="M0,-14 L0,-40"/>', 10)
    + '<circle class="yellow" cx="100" cy="70" r="14"/>'
    + dots([(96, 66), (104, 66), (100, 74), (94, 72), (106, 73)], 1.6, "gold-dot"),
    (100, 70, 58))


# 14 dahlia
FLOWERS[14] = ("dahlia",
    stem("M100,196 L100,120", 4)
    + leaf(100, 170, -62, 42, 17, "dgreen") + leaf(100, 150, 62, 42, 17, "dgreen")
    + ring(16, 100, 72, rounded(22, 30, 9, "coral"), 0)
    + ring(14, 100, 72, rounded(12, 24, 8, "peach"), 12)
    + ring(10, 100, 72, rounded(4, 18, 7, "pink"), 6)
    + '<circle class="yellow" cx="100" cy="72" r="6"/>',
    (100, 72, 56))


# 15 balloon flower: open five-pointed stars and a puffed-up bud
def _star_flower(x, y, s, turn=0):
    return (f'<g transform="translate({x},{y}) scale({s}) rotate({turn})">'
            + ring(5, 0, 0, pointed(0, 30, 15, "purple"))
            + ring(5, 0, 0, '<path class="navy-line" d="M0,-4 L0,-24"/>')
            + '<circle class="lilac" cx="0" cy="0" r="6"/><path d="M0,0 L-3,-4 M0,0 L3,-4 M0,0 L0,4" stroke="#ffffff" style="stroke-width:1.5"/></g>')


FLOWERS[15] = ("balloon flower",
    stem("M100,196 C100,150 96,110 100,60", 3)
    + leaf(100, 176, -55, 30, 10) + leaf(100, 156, 55, 30, 10) + leaf(100, 130, -60, 26, 9)
    + '<path d="M100,110 C114,104 126,100 134,90 M99,84 C88,78 78,70 74,60" fill="none" stroke="#3f9a3a" style="stroke-width:2"/>'
    + _star_flower(100, 54, 1.25, 8) + _star_flower(68, 66, 0.85, -12)
    + '<path class="purple" d="M134,90 C120,88 116,70 124,60 C128,54 140,54 144,60 C152,70 148,88 134,90 Z" style="fill:url(#lilac)"/>'
    + '<path class="purple-line" d="M134,58 L134,88 M126,62 C124,72 126,82 132,89 M142,62 C144,72 142,82 136,89"/>',
    (96, 60, 50))


# 16 marigold: an orange ruffled pom-pom over feathery leaves
FLOWERS[16] = ("marigold",
    stem("M100,196 L100,110", 3.5)
    + "".join(f'<path d="M100,{y} L{100 + s * 30},{y - 16}" stroke="#286628" style="stroke-width:2"/>'
              + "".join(f'<ellipse class="leaf" cx="{100 + s * 8 * k}" cy="{y - 4.3 * k:.1f}" rx="2.5" ry="5" transform="rotate({s * 55} {100 + s * 8 * k} {y - 4.3 * k:.1f})" style="stroke-width:0.8"/>' for k in (1, 2, 3))
              for y in (176, 150) for s in (-1, 1))
    + ring(18, 100, 76, notched(18, 26, 10, "orange"), 0)
    + ring(14, 100, 76, notched(9, 24, 9, "gold"), 12)
    + ring(9, 100, 76, notched(2, 16, 8, "orange"), 5)
    + '<circle class="gold" cx="100" cy="76" r="5"/>',
    (100, 76, 48))


# 17 chrysanthemum
FLOWERS[17] = ("chrysanthemum",
    stem("M100,196 L100,110", 3)
    + leaf(100, 170, -60, 36, 14, "leaf") + leaf(100, 150, 60, 34, 13, "leaf")
    + ring(28, 100, 74, pointed(16, 40, 4.5, "rose"), 6)
    + ring(24, 100, 74, pointed(10, 32, 4.5, "pink"))
    + ring(18, 100, 74, pointed(4, 22, 4, "lilac"), 10)
    + '<circle class="yellow" cx="100" cy="74" r="7"/>',
    (100, 74, 58))


# 18 cyclamen: swept-back petals like little flames over marbled heart leaves
def _cyclamen(x, y, s, turn):
    return (f'<g transform="translate({x},{y}) rotate({turn}) scale({s})">'
            '<path class="rose" d="M0,0 C-4,-14 -16,-24 -16,-44 C-8,-38 -2,-28 0,-16 Z"/>'
            '<path class="pink" d="M0,0 C4,-14 16,-24 16,-44 C8,-38 2,-28 0,-16 Z" style="fill:url(#rose)"/>'
            '<path class="rose" d="M0,0 C-4,-16 -4,-34 0,-50 C4,-34 4,-16 0,0 Z"/>'
            '<path d="M-5,4 C-3,0 3,0 5,4 C3,8 -3,8 -5,4 Z" fill="#8a1a48" stroke="#a8325a" style="stroke-width:1"/></g>')


FLOWERS[18] = ("cyclamen",
    stem("M90,196 C88,160 80,120 74,84", 2) + stem("M104,196 C104,150 106,110 110,70", 2) + stem("M116,196 C122,160 132,130 140,104", 2)
    + "".join(f'<path class="dgreen" d="M{x},{y} C{x - 26},{y - 8} {x - 26},{y - 38} {x},{y - 28} C{x + 26},{y - 38} {x + 26},{y - 8} {x},{y} Z" transform="rotate({r} {x} {y})"/>'
              f'<path d="M{x - 12},{y - 18} C{x - 6},{y - 26} {x + 6},{y - 26} {x + 12},{y - 18}" fill="none" stroke="#b8dca0" style="stroke-width:2"/>'
              for x, y, r in ((70, 196, -25), (130, 196, 25), (100, 192, 0)))
    + _cyclamen(74, 84, 1.0, -10) + _cyclamen(110, 70, 1.15, 5) + _cyclamen(140, 104, 0.9, 18),
    (106, 58, 50))


# 19 poinsettia: red star-shaped bracts round a yellow heart
FLOWERS[19] = ("poinsettia",
    stem("M100,196 L100,120", 4)
    + ring(5, 100, 80, pointed(30, 56, 16, "dgreen"), 36)
    + ring(6, 100, 80, pointed(8, 56, 15, "red"), 0)
    + ring(6, 100, 80, '<path class="red-line" d="M0,-12 L0,-56 M0,-30 L-6,-40 M0,-30 L6,-40"/>', 0)
    + ring(5, 100, 80, pointed(4, 34, 11, "coral"), 30)
    + dots([(96, 76), (104, 76), (100, 83), (94, 82), (106, 82), (100, 72)], 2.6, "yellow")
    + '<circle cx="100" cy="78" r="1.6" fill="#5cb040"/>',
    (100, 80, 60))


# 20 Christmas rose: white flowers that bloom with their heads bowed
def _hellebore(x, y, s, turn):
    # seen from below and to the side, so the open face is tilted towards the ground
    return (f'<g transform="translate({x},{y}) rotate({turn}) scale({s},{s * 0.72:.2f})">'
            + ring(5, 0, 0, rounded(2, 26, 15, "white"), 18)
            + ring(5, 0, 0, '<path class="pink-line" d="M0,-6 L0,-22"/>', 18)
            + '<circle cx="0" cy="0" r="9" fill="#c8e08a" stroke="#6a8e28"/>'
            + ring(12, 0, 0, '<circle cx="0" cy="-10" r="2.2" fill="#ffe06a" stroke="#b38512" style="stroke-width:0.8"/>')
            + '</g>')


FLOWERS[20] = ("Christmas rose",
    stem("M100,196 C100,130 90,70 70,72 C62,74 60,84 62,92", 3) + stem("M102,196 C108,150 130,96 148,104 C154,108 154,116 150,122", 2.5)
    + "".join(f'<g transform="translate(100,190) rotate({a})">' + leaf(0, 0, 0, 44, 9, "dgreen") + '</g>' for a in (-70, -40, 40, 70))
    + _hellebore(64, 108, 1.25, 25) + _hellebore(146, 134, 0.95, -30),
    (72, 110, 40))


# 21 daffodil
FLOWERS[21] = ("daffodil",
    stem("M100,196 C100,160 100,130 104,100", 4)
    + leaf(98, 196, -14, 96, 8) + leaf(104, 196, 18, 86, 8)
    + ring(6, 100, 70, pointed(6, 44, 17, "yellow"), 0)
    + '<path class="orange" d="M82,58 C82,86 118,86 118,58 L122,54 C122,46 78,46 78,54 Z"/>'
    + '<ellipse class="orange" cx="100" cy="56" rx="22" ry="9"/>'
    + '<ellipse cx="100" cy="56" rx="14" ry="5" fill="#e06810" stroke="none"/>'
    + '<path class="orange-line" d="M80,56 L82,52 L86,55 L90,51 L95,55 L100,51 L105,55 L110,51 L114,55 L118,52 L120,56"/>',
    (100, 68, 52))


# 22 primrose: a posy of yellow heart-petalled flowers in a rosette of leaves
def _primula(x, y, s):
    heart = ('<path class="yellow" d="M0,-4 C-12,-8 -16,-20 -12,-28 C-8,-34 -2,-32 0,-26 C2,-32 8,-34 12,-28 C16,-20 12,-8 0,-4 Z"/>')
    return (f'<g transform="translate({x},{y}) scale({s})">' + ring(5, 0, 0, heart)
            + '<circle cx="0" cy="0" r="7" class="gold"/><circle cx="0" cy="0" r="2.5" fill="#5cb040"/></g>')


FLOWERS[22] = ("primrose",
    "".join(f'<g transform="translate(100,194) rotate({a})">'
            f'<path class="leaf" d="M0,0 C18,-20 16,-56 0,-70 C-16,-56 -18,-20 0,0 Z"/>'
            f'<path class="leaf-line" d="M0,-4 L0,-60 M0,-20 L-8,-30 M0,-20 L8,-30 M0,-40 L-6,-48 M0,-40 L6,-48"/></g>' for a in (-60, -25, 25, 60))
    + stem("M100,190 L100,120", 2) + stem("M100,190 C90,160 76,140 66,128", 2) + stem("M100,190 C110,160 124,140 134,126", 2)
    + _primula(100, 90, 1.35) + _primula(64, 122, 1.0) + _primula(136, 120, 1.05),
    (100, 106, 56))
