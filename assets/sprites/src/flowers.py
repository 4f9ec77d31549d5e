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

# 01 sunflower
FLOWERS[1] = ("sunflower",
    stem("M100,196 C98,160 102,120 100,80", 5)
    + leaf(100, 150, -60, 50, 18) + leaf(100, 128, 58, 46, 16)
    + ring(22, 100, 72, pointed(26, 34, 8, "yellow"), 8) + ring(22, 100, 72, pointed(24, 30, 7, "gold"))
    + '<circle class="brown" cx="100" cy="72" r="28"/>'
    + "".join(f'<circle class="brown-dot" cx="{100 + r * math.cos(a * 2.4):.1f}" cy="{72 + r * math.sin(a * 2.4):.1f}" r="1.8"/>'
              for a, r in ((i, 3 + i * 0.95) for i in range(26)))
    + '<ellipse class="hi" cx="90" cy="60" rx="9" ry="4" transform="rotate(-25 90 60)" style="opacity:0.3"/>',
    (100, 72, 62))

# 02 tulip
FLOWERS[2] = ("tulip",
    stem("M100,196 L100,100", 4)
    + '<path class="leaf" d="M100,196 C70,186 56,150 60,110 C80,126 96,160 100,196 Z"/>'
    + '<path class="leaf" d="M100,196 C128,180 144,150 142,118 C120,130 104,160 100,196 Z"/>'
    + '<path class="red" d="M70,42 C66,70 74,104 100,108 C126,104 134,70 130,42 C122,50 112,56 100,60 C88,56 78,50 70,42 Z"/>'
    + '<path class="red" d="M100,24 C84,40 80,70 88,102 C94,106 106,106 112,102 C120,70 116,40 100,24 Z" style="fill:url(#rose)"/>'
    + '<path class="red" d="M70,42 C76,70 84,92 98,106 C82,104 70,92 68,70 C67,60 68,50 70,42 Z"/>'
    + '<ellipse class="hi" cx="94" cy="56" rx="4" ry="16" style="opacity:0.4"/>',
    (100, 66, 44))

# 03 rose
_spiral = ("M100,62 C106,58 110,64 106,68 C100,74 90,68 92,60 C94,50 108,48 114,56 C122,66 116,80 104,82 "
           "C88,84 78,72 80,58 C82,44 96,36 110,40")
FLOWERS[3] = ("rose",
    stem("M100,196 C96,160 104,130 100,96", 4)
    + '<path d="M98,150 L92,146 M102,124 L108,120" stroke="#286628" style="stroke-width:2"/>'
    + leaf(98, 160, -55, 40, 16, "dgreen") + leaf(102, 138, 55, 36, 14, "dgreen")
    + '<path class="red" d="M62,64 C58,90 76,108 100,108 C124,108 142,90 138,64 C128,74 112,76 100,74 C88,76 72,74 62,64 Z"/>'
    + '<path class="red" d="M66,52 C60,30 82,20 100,26 C118,20 140,30 134,52 C134,76 118,92 100,92 C82,92 66,76 66,52 Z" style="fill:url(#rose)"/>'
    + f'<path class="red-line" d="{_spiral}" style="stroke-width:2.5"/>'
    + '<path class="red-line" d="M70,62 C76,80 90,88 100,88 M130,62 C124,80 112,88 100,88"/>'
    + '<ellipse class="hi" cx="84" cy="38" rx="8" ry="4" transform="rotate(-30 84 38)" style="opacity:0.35"/>',
    (100, 64, 46))

# 04 daisy
FLOWERS[4] = ("daisy",
    stem("M100,196 C104,160 96,120 100,90", 3)
    + leaf(102, 170, 50, 34, 10) + leaf(100, 150, -50, 30, 9)
    + ring(20, 100, 72, oval(14, 40, 6, "white"))
    + '<circle class="yellow" cx="100" cy="72" r="17"/>'
    + dots([(96, 66), (104, 68), (98, 76), (106, 76), (92, 72)], 1.6, "gold-dot"),
    (100, 72, 58))

# 05 cherry blossom on a branch
def _blossom(x, y, s, turn):
    return (f'<g transform="translate({x},{y}) scale({s}) rotate({turn})">'
            + ring(5, 0, 0, notched(3, 22, 11, "pink"))
            + ring(5, 0, 0, '<path class="rose-line" d="M0,-4 L0,-12"/>')
            + '<circle class="yellow" cx="0" cy="0" r="5"/></g>')


FLOWERS[5] = ("cherry blossom",
    '<path class="wood" d="M20,190 C50,150 80,120 120,96 C140,84 160,60 170,30 L176,32 C168,64 150,92 126,106 C90,128 60,156 30,194 Z" style="fill:url(#brown)"/>'
    '<path class="wood" d="M96,118 C96,100 90,84 80,70 L84,68 C96,82 102,100 102,116 Z" style="fill:url(#brown)"/>'
    + leaf(140, 84, 60, 26, 9) + leaf(60, 150, -70, 24, 8)
    + _blossom(80, 64, 1.15, 10) + _blossom(130, 92, 1.0, -20) + _blossom(166, 36, 0.85, 30)
    + _blossom(52, 144, 0.8, 0)
    + '<circle class="pink" cx="112" cy="58" r="7"/><circle class="pink" cx="152" cy="66" r="6"/>',
    (96, 74, 56))

# 06 morning glory on a vine
FLOWERS[6] = ("morning glory",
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

# 07 hydrangea: a ball of small four-petalled florets
_florets = [(100 + r * math.cos(2 * math.pi * i / n + r), 72 + r * 0.92 * math.sin(2 * math.pi * i / n + r))
            for r, n in ((42, 16), (29, 11), (15, 6), (0, 1)) for i in range(n)]
FLOWERS[7] = ("hydrangea",
    stem("M100,196 L100,110", 4)
    + leaf(100, 160, -62, 58, 24, "leaf") + leaf(100, 150, 62, 56, 24, "leaf")
    + '<ellipse cx="100" cy="72" rx="52" ry="48" fill="#7f74c8" stroke="#553390"/>'
    + "".join(f'<g transform="translate({x:.1f},{y:.1f}) rotate({(i * 37) % 90})">'
              + "".join(f'<ellipse class="{["lilac", "sky", "purple", "lilac"][i % 4]}" cx="0" cy="-6.5" rx="6" ry="7" transform="rotate({a})"/>' for a in (0, 90, 180, 270))
              + '<circle cx="0" cy="0" r="2.2" fill="#ffffff" stroke="none"/></g>' for i, (x, y) in enumerate(_florets)),
    (100, 72, 54))

# 08 lily
FLOWERS[8] = ("lily",
    stem("M100,196 C98,160 102,130 100,100", 4)
    + leaf(100, 170, -40, 44, 9) + leaf(100, 150, 40, 44, 9) + leaf(100, 130, -30, 36, 8)
    + ring(6, 100, 72, pointed(4, 54, 13, "white"), 30)
    + ring(6, 100, 72, '<path class="pink-line" d="M0,-8 L0,-40" style="stroke-width:2"/>' + dots([(-3, -22), (3, -30), (-2, -36)], 1.4, "rose-dot"), 30)
    + ring(6, 100, 72, '<path d="M0,0 L0,-22" stroke="#5cb040" style="stroke-width:1.5"/><ellipse class="orange" cx="0" cy="-24" rx="2.5" ry="4"/>', 0)
    + '<circle class="lime" cx="100" cy="72" r="6"/>',
    (100, 72, 60))

# 09 lavender
def _spike(x, top, lean):
    return (stem(f"M{x + lean * 0.3:.0f},196 L{x + lean},{top + 60}", 2.5)
            + "".join(f'<ellipse class="purple" cx="{x + lean + s * 4 - lean * (i / 12):.1f}" cy="{top + i * 5}" rx="4.5" ry="6"/>'
                      for i in range(12) for s in (-1, 1)))


FLOWERS[9] = ("lavender",
    _spike(70, 40, -14) + _spike(130, 40, 14) + _spike(100, 18, 0)
    + leaf(96, 196, -20, 50, 6, rib=False) + leaf(104, 196, 22, 50, 6, rib=False),
    (100, 60, 56))

# 10 iris
FLOWERS[10] = ("iris",
    stem("M100,196 L100,110", 4)
    + leaf(96, 196, -12, 100, 9) + leaf(104, 196, 14, 90, 9)
    + '<path class="purple" d="M100,88 C80,86 54,96 48,118 C46,128 58,130 66,122 C76,110 90,100 100,96 Z"/>'
    + '<path class="purple" d="M100,88 C120,86 146,96 152,118 C154,128 142,130 134,122 C124,110 110,100 100,96 Z"/>'
    + '<path class="purple" d="M100,96 C92,110 90,130 100,140 C110,130 108,110 100,96 Z" style="fill:url(#navy)"/>'
    + '<path class="lilac" d="M100,88 C86,70 78,46 92,30 C98,36 100,50 100,60 C100,50 102,36 108,30 C122,46 114,70 100,88 Z"/>'
    + '<path class="lilac" d="M100,88 C82,80 64,62 70,44 C80,50 90,66 100,88 Z"/>'
    + '<path class="lilac" d="M100,88 C118,80 136,62 130,44 C120,50 110,66 100,88 Z"/>'
    + '<path d="M64,112 C72,104 84,98 96,96 M136,112 C128,104 116,98 104,96" fill="none" stroke="#ffd24a" style="stroke-width:4"/>',
    (100, 84, 56))

# 11 pansy
FLOWERS[11] = ("pansy",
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

# 12 cosmos
FLOWERS[12] = ("cosmos",
    stem("M100,196 C108,160 94,120 100,96", 2.5)
    + "".join(f'<path d="M100,{y} L{100 + s * 22},{y - 18} M{100 + s * 10},{y - 8} L{100 + s * 16},{y - 24}" stroke="#3f9a3a" style="stroke-width:2"/>'
              for y in (176, 150, 128) for s in (-1, 1))
    + ring(8, 100, 70, notched(12, 42, 16, "pink"), 10)
    + ring(8, 100, 70, '<path class="rose-line" d="M0,-14 L0,-40"/>', 10)
    + '<circle class="yellow" cx="100" cy="70" r="14"/>'
    + dots([(96, 66), (104, 66), (100, 74), (94, 72), (106, 73)], 1.6, "gold-dot"),
    (100, 70, 58))

# 13 dandelion, with a seed head beside it
FLOWERS[13] = ("dandelion",
    stem("M92,196 C90,160 96,120 92,96", 3) + stem("M112,196 C120,160 140,110 146,70", 2)
    + '<path class="leaf" d="M100,196 L60,180 L74,176 L46,160 L66,160 L50,140 L74,150 L80,170 Z"/>'
    + '<path class="leaf" d="M104,196 L140,180 L128,176 L152,162 L132,162 L146,146 L124,154 L118,172 Z"/>'
    + "".join(f'<path d="M146,70 L{146 + 26 * math.cos(math.radians(a)):.1f},{70 + 26 * math.sin(math.radians(a)):.1f}" stroke="#c8c0b4" style="stroke-width:1"/>'
              f'<circle cx="{146 + 27 * math.cos(math.radians(a)):.1f}" cy="{70 + 27 * math.sin(math.radians(a)):.1f}" r="2.5" fill="#ffffff" stroke="#c8c0b4" style="stroke-width:1"/>'
              for a in range(0, 360, 20))
    + ring(28, 88, 74, pointed(8, 30, 4, "yellow"))
    + ring(20, 88, 74, pointed(4, 20, 4, "gold"), 9)
    + '<circle class="gold" cx="88" cy="74" r="6"/>',
    (92, 74, 46))

# 14 daffodil
FLOWERS[14] = ("daffodil",
    stem("M100,196 C100,160 100,130 104,100", 4)
    + leaf(98, 196, -14, 96, 8) + leaf(104, 196, 18, 86, 8)
    + ring(6, 100, 70, pointed(6, 44, 17, "yellow"), 0)
    + '<path class="orange" d="M82,58 C82,86 118,86 118,58 L122,54 C122,46 78,46 78,54 Z"/>'
    + '<ellipse class="orange" cx="100" cy="56" rx="22" ry="9"/>'
    + '<ellipse cx="100" cy="56" rx="14" ry="5" fill="#e06810" stroke="none"/>'
    + '<path class="orange-line" d="M80,56 L82,52 L86,55 L90,51 L95,55 L100,51 L105,55 L110,51 L114,55 L118,52 L120,56"/>',
    (100, 68, 52))

# 15 poppy
FLOWERS[15] = ("poppy",
    stem("M100,196 C92,160 108,130 100,104", 2.5)
    + '<path d="M100,150 L88,142 M100,130 L112,122" stroke="#286628" style="stroke-width:1.5"/>'
    + leaf(98, 186, -70, 38, 9) + leaf(102, 178, 66, 34, 8)
    + '<path class="red" d="M100,84 C70,100 44,84 46,58 C48,36 72,30 100,44 Z"/>'
    + '<path class="red" d="M100,84 C130,100 156,84 154,58 C152,36 128,30 100,44 Z"/>'
    + '<path class="red" d="M100,70 C70,70 60,40 74,24 C84,14 100,20 100,30 C100,20 116,14 126,24 C140,40 130,70 100,70 Z" style="fill:url(#coral)"/>'
    + '<path class="red-line" d="M62,58 C74,62 86,62 96,56 M138,58 C126,62 114,62 104,56"/>'
    + '<circle class="ink" cx="100" cy="60" r="13"/>'
    + ring(10, 100, 60, '<circle cx="0" cy="-17" r="2" fill="#2e2420"/>')
    + '<circle class="lime" cx="100" cy="60" r="5"/>',
    (100, 58, 54))

# 16 carnation
FLOWERS[16] = ("carnation",
    stem("M100,196 C100,160 98,130 100,110", 3)
    + leaf(100, 170, -70, 34, 5, rib=False) + leaf(100, 150, 70, 34, 5, rib=False)
    + '<path class="leaf" d="M86,116 L88,86 L112,86 L114,116 C112,122 88,122 86,116 Z"/>'
    + '<path class="leaf-line" d="M94,88 L94,116 M106,88 L106,116"/>'
    + "".join(f'<path class="{cls}" d="{d}"/>' for cls, d in (
        ("pink", "M52,70 L58,60 L56,50 L66,46 L70,36 L82,38 L90,28 L100,34 L110,28 L118,38 L130,36 L134,46 L144,50 L142,60 L148,70 L138,78 L136,90 L120,88 L110,96 L100,90 L90,96 L80,88 L64,90 L62,78 Z"),
        ("rose", "M66,72 L72,62 L70,54 L80,52 L84,44 L94,46 L100,40 L106,46 L116,44 L120,52 L130,54 L128,62 L134,72 L124,78 L112,78 L100,84 L88,78 L76,78 Z"),
        ("pink", "M80,70 L86,60 L94,60 L100,52 L106,60 L114,60 L120,70 L110,74 L100,72 L90,74 Z")))
    + '<path class="rose-line" d="M70,84 L80,76 M130,84 L120,76 M100,88 L100,78"/>',
    (100, 64, 52))

# 17 hibiscus
FLOWERS[17] = ("hibiscus",
    stem("M60,196 C70,160 80,130 96,100", 3)
    + leaf(72, 162, -60, 40, 18, "dgreen") + leaf(150, 150, 40, 44, 20, "dgreen")
    + ring(5, 100, 74, rounded(6, 54, 26, "red"), 20)
    + ring(5, 100, 74, '<path class="red-line" d="M0,-10 L0,-46 M0,-20 L-8,-34 M0,-20 L8,-34"/>', 20)
    + '<circle cx="100" cy="74" r="14" fill="#9e1a28" stroke="none"/>'
    + '<path d="M100,74 C110,60 122,46 132,36" fill="none" stroke="#9e2a28" style="stroke-width:5"/>'
    + '<path d="M100,74 C110,60 122,46 132,36" fill="none" stroke="#ffd8e0" style="stroke-width:3"/>'
    + dots([(130, 32), (136, 36), (134, 28), (126, 30), (138, 42)], 3.5, "yellow"),
    (100, 70, 60))

# 18 lily of the valley
FLOWERS[18] = ("lily of the valley",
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
    (116, 76, 46))

# 19 camellia
FLOWERS[19] = ("camellia",
    '<path class="wood" d="M100,196 C100,160 100,130 100,110" fill="none" style="stroke:#5a3820;stroke-width:5"/>'
    + leaf(100, 150, -70, 50, 20, "dgreen") + leaf(100, 136, 70, 50, 20, "dgreen")
    + ring(6, 100, 76, rounded(4, 40, 22, "red"), 0)
    + ring(6, 100, 76, rounded(2, 28, 16, "rose"), 30)
    + '<circle class="yellow" cx="100" cy="76" r="14"/>'
    + ring(12, 100, 76, '<path d="M0,-4 L0,-12" stroke="#f0a820" style="stroke-width:2"/><circle cx="0" cy="-13" r="2" fill="#ffe06a"/>'),
    (100, 76, 48))

# 20 chrysanthemum
FLOWERS[20] = ("chrysanthemum",
    stem("M100,196 L100,110", 3)
    + leaf(100, 170, -60, 36, 14, "leaf") + leaf(100, 150, 60, 34, 13, "leaf")
    + ring(28, 100, 74, pointed(16, 40, 4.5, "orange"), 6)
    + ring(24, 100, 74, pointed(10, 32, 4.5, "gold"))
    + ring(18, 100, 74, pointed(4, 22, 4, "yellow"), 10)
    + '<circle class="yellow" cx="100" cy="74" r="7"/>',
    (100, 74, 58))

# 21 bellflower
def _bell(x, y, turn, s=1.0):
    return (f'<g transform="translate({x},{y}) rotate({turn}) scale({s})">'
            '<path class="purple" d="M-14,0 C-16,-20 -10,-30 0,-30 C10,-30 16,-20 14,0 L18,6 L8,4 L0,10 L-8,4 L-18,6 Z" style="fill:url(#lilac)"/>'
            '<path class="purple-line" d="M-6,-26 L-6,2 M6,-26 L6,2"/>'
            '<path d="M0,-30 L0,-36" stroke="#3f9a3a" style="stroke-width:2"/></g>')


FLOWERS[21] = ("bellflower",
    stem("M100,196 C100,140 96,90 100,30", 3)
    + leaf(100, 176, -55, 30, 10) + leaf(100, 160, 55, 30, 10)
    + '<path d="M99,120 C90,114 80,110 72,112 M100,90 C110,84 118,80 128,82 M99,60 C92,56 86,52 80,54" fill="none" stroke="#3f9a3a" style="stroke-width:2"/>'
    + _bell(68, 140, 30, 1.2) + _bell(132, 110, -35, 1.2) + _bell(74, 82, 25) + _bell(124, 56, -20, 0.9) + _bell(100, 44, 180, 0.7),
    (100, 92, 58))

# 22 dahlia
FLOWERS[22] = ("dahlia",
    stem("M100,196 L100,120", 4)
    + leaf(100, 170, -62, 42, 17, "dgreen") + leaf(100, 150, 62, 42, 17, "dgreen")
    + ring(16, 100, 72, rounded(22, 30, 9, "coral"), 0)
    + ring(14, 100, 72, rounded(12, 24, 8, "peach"), 12)
    + ring(10, 100, 72, rounded(4, 18, 7, "pink"), 6)
    + '<circle class="yellow" cx="100" cy="72" r="6"/>',
    (100, 72, 56))
