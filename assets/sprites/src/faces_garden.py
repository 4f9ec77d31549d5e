"""The first tile design: things of the garden. Each face is drawn in a 64 x 64 box."""
import math

import kit
import tile_body


def petals(n, cx, cy, dist, rx, ry, cls, start=0):
    out = []
    for i in range(n):
        a = start + 360 * i / n
        out.append(
            f'<ellipse class="{cls}" cx="{cx}" cy="{cy - dist}" rx="{rx}" ry="{ry}" '
            f'transform="rotate({a:.1f} {cx} {cy})"/>'
        )
    return "".join(out)


def ring(n, cx, cy, dist, r, cls, start=0):
    out = []
    for i in range(n):
        a = math.radians(start + 360 * i / n)
        out.append(f'<circle class="{cls}" cx="{cx + dist * math.sin(a):.1f}" cy="{cy - dist * math.cos(a):.1f}" r="{r}"/>')
    return "".join(out)


FACES = {}

# 01 sunflower: a ring of long petals round a dark seed head
FACES[1] = (
    petals(14, 32, 32, 18, 5.5, 11, "yellow", 12)
    + petals(14, 32, 32, 16, 5, 10, "gold")
    + '<circle class="brown" cx="32" cy="32" r="12"/>'
    + ring(6, 32, 32, 6.5, 1.4, "brown-dot") + '<circle class="brown-dot" cx="32" cy="32" r="1.6"/>'
    + '<ellipse class="hi" cx="28" cy="27" rx="4" ry="2.5"/>'
)

# 02 tulip: a red cup on a stem with two leaves
FACES[2] = (
    '<path class="leaf" d="M32,62 C18,58 10,46 12,32 C22,36 30,48 32,62 Z"/>'
    '<path class="leaf" d="M32,62 C44,56 52,46 52,34 C42,38 34,50 32,62 Z"/>'
    '<path class="leaf-line" d="M32,36 L32,62" style="stroke-width:3"/>'
    '<path class="red" d="M16,8 L24,16 L32,3 L40,16 L48,8 C52,22 48,38 32,40 C16,38 12,22 16,8 Z"/>'
    '<path class="red-line" d="M24,16 C25,26 28,33 32,38 M40,16 C39,26 36,33 32,38"/>'
    '<ellipse class="hi" cx="21" cy="22" rx="2.5" ry="6"/>'
)

# 03 butterfly: four round wings and a slim body
FACES[3] = (
    '<path class="blue" d="M31,28 C24,10 8,6 5,14 C2,22 10,30 30,32 Z"/>'
    '<path class="blue" d="M33,28 C40,10 56,6 59,14 C62,22 54,30 34,32 Z"/>'
    '<path class="sky" d="M30,33 C18,34 10,42 14,50 C18,56 28,50 31,38 Z"/>'
    '<path class="sky" d="M34,33 C46,34 54,42 50,50 C46,56 36,50 33,38 Z"/>'
    '<circle class="white" cx="14" cy="15" r="3"/><circle class="white" cx="50" cy="15" r="3"/>'
    '<ellipse class="ink" cx="32" cy="33" rx="3" ry="14"/>'
    '<path class="ink-line" d="M31,20 C29,14 26,11 23,10 M33,20 C35,14 38,11 41,10"/>'
)

# 04 four-leaf clover: four hearts meeting at the middle
_heart = ("M0,0 C-5,-6 -16,-10 -16,-19 C-16,-26 -9,-28 -4.5,-26 C-2,-25 0,-22 0,-20 "
          "C0,-22 2,-25 4.5,-26 C9,-28 16,-26 16,-19 C16,-10 5,-6 0,0 Z")
FACES[4] = (
    '<path class="leaf-line" d="M32,32 C34,44 40,54 50,60" style="stroke-width:3.5"/>'
    + "".join(f'<path class="green" d="{_heart}" transform="translate(32,31) rotate({a})"/>' for a in (-45, 45, 135, 225))
    + "".join(f'<path class="green-line" d="M0,-3 L0,-17" transform="translate(32,31) rotate({a})"/>' for a in (-45, 45, 135, 225))
    + '<ellipse class="hi" cx="18" cy="16" rx="4" ry="2.5" transform="rotate(-45 18 16)"/>'
)

# 05 grapes: a hanging bunch
_grapes = [(20, 22), (32, 22), (44, 22), (26, 32), (38, 32), (20, 41), (32, 42), (44, 41), (26, 51), (38, 51), (32, 59)]
FACES[5] = (
    '<path class="leaf" d="M34,14 C38,4 52,4 56,10 C50,16 42,16 34,14 Z"/>'
    '<path class="brown-line" d="M32,17 L32,8 C32,5 30,3 28,3" style="stroke-width:3"/>'
    + "".join(f'<circle class="purple" cx="{x}" cy="{y - 2}" r="6.5"/>' for x, y in _grapes)
    + "".join(f'<circle class="hi" cx="{x - 2}" cy="{y - 4.5}" r="1.6"/>' for x, y in _grapes)
)

# 06 orange: a round fruit with a leaf
FACES[6] = (
    '<circle class="orange" cx="32" cy="36" r="24"/>'
    '<path class="leaf" d="M33,13 C36,4 48,2 52,8 C46,14 40,15 33,13 Z"/>'
    '<path class="brown-line" d="M32,13 L31,9"/>'
    '<circle class="orange-dot" cx="32" cy="14" r="1.6"/>'
    '<circle class="orange-dot" cx="24" cy="40" r="0.9"/><circle class="orange-dot" cx="40" cy="44" r="0.9"/>'
    '<circle class="orange-dot" cx="44" cy="32" r="0.9"/><circle class="orange-dot" cx="30" cy="50" r="0.9"/>'
    '<ellipse class="hi" cx="22" cy="26" rx="6" ry="4" transform="rotate(-35 22 26)"/>'
)

# 07 watering can: a round can with a long spout to the left
FACES[7] = (
    '<path class="teal-line" d="M40,20 C44,8 58,10 56,24 C55,30 52,34 48,36" style="stroke-width:5"/>'
    '<path class="teal" d="M22,38 L5,20 L3,22 L2,16 L9,14 L8,17 L26,32 Z"/>'
    '<path class="teal" d="M18,26 L48,26 C51,26 52,28 52,31 L50,54 C50,57 48,58 45,58 L21,58 C18,58 16,57 16,54 L14,31 C14,28 15,26 18,26 Z"/>'
    '<path class="teal-flat" d="M16,26 L50,26 L50,31 L16,31 Z"/>'
    '<ellipse class="hi" cx="23" cy="40" rx="3" ry="8"/>'
    '<circle class="white" cx="36" cy="44" r="5"/><circle class="yellow-dot" cx="36" cy="44" r="2"/>'
)

# 08 cherry blossom: five notched pink petals
_petal = 'M32,32 C24,26 22,14 28,8 L32,12 L36,8 C42,14 40,26 32,32 Z'
FACES[8] = (
    "".join(f'<path class="pink" d="{_petal}" transform="rotate({a} 32 33) translate(0,-3)"/>' for a in (0, 72, 144, 216, 288))
    + "".join(f'<path class="rose-line" d="M32,30 L32,20" transform="rotate({a} 32 33)"/>' for a in (0, 72, 144, 216, 288))
    + '<circle class="yellow" cx="32" cy="33" r="5"/>'
    + ring(5, 32, 33, 8, 1.3, "gold-dot", 36)
)

# 09 ladybug: a red dome with black spots, seen from above
FACES[9] = (
    '<circle class="ink" cx="32" cy="14" r="9"/>'
    '<circle class="white" cx="28" cy="11" r="2.2"/><circle class="white" cx="36" cy="11" r="2.2"/>'
    '<path class="ink-line" d="M27,7 C24,2 20,2 18,4 M37,7 C40,2 44,2 46,4"/>'
    '<path class="ink-line" d="M10,30 L4,26 M9,42 L3,42 M11,52 L5,56 M54,30 L60,26 M55,42 L61,42 M53,52 L59,56"/>'
    '<ellipse class="red" cx="32" cy="38" rx="22" ry="21"/>'
    '<path class="ink-line" d="M32,18 L32,59"/>'
    '<circle class="ink" cx="22" cy="32" r="4"/><circle class="ink" cx="42" cy="32" r="4"/>'
    '<circle class="ink" cx="20" cy="46" r="3.2"/><circle class="ink" cx="44" cy="46" r="3.2"/>'
    '<circle class="ink" cx="32" cy="52" r="2.4"/>'
    '<ellipse class="hi" cx="20" cy="24" rx="5" ry="3" transform="rotate(-35 20 24)"/>'
)

# 10 snail: a spiral shell on a soft body with eye stalks
FACES[10] = (
    '<path class="lime" d="M6,54 C6,48 12,46 20,46 L48,46 C52,40 52,30 54,22 C56,18 60,20 60,24 C60,32 58,42 56,50 C54,56 50,58 44,58 L10,58 C7,58 6,57 6,54 Z"/>'
    '<path class="lime-line" d="M52,24 L48,10 M57,22 L58,8"/>'
    '<circle class="ink" cx="48" cy="10" r="2.5"/><circle class="ink" cx="58" cy="8" r="2.5"/>'
    '<circle class="orange" cx="28" cy="32" r="19"/>'
    '<path class="orange-line" d="M28,32 C30,30 32,34 29,36 C24,38 22,32 25,28 C30,23 37,28 36,34 C35,42 24,44 19,38 C13,30 18,18 28,16 C38,14 46,22 46,32" style="stroke-width:2.5"/>'
    '<ellipse class="hi" cx="20" cy="22" rx="4" ry="2.5" transform="rotate(-40 20 22)"/>'
)

# 11 mushroom: a spotted red cap on a pale stem
FACES[11] = (
    '<path class="cream" d="M24,36 L40,36 C42,46 44,54 42,58 C40,61 24,61 22,58 C20,54 22,46 24,36 Z"/>'
    '<path class="red" d="M4,38 C4,18 18,6 32,6 C46,6 60,18 60,38 C60,42 56,42 52,42 L12,42 C8,42 4,42 4,38 Z"/>'
    '<circle class="white" cx="20" cy="22" r="5"/><circle class="white" cx="38" cy="15" r="4"/>'
    '<circle class="white" cx="48" cy="30" r="4.5"/><circle class="white" cx="30" cy="32" r="3.5"/>'
    '<circle class="white" cx="12" cy="35" r="2.5"/>'
    '<ellipse class="hi" cx="22" cy="12" rx="6" ry="2.5" transform="rotate(-25 22 12)"/>'
)

# 12 acorn: a nut under a cross-hatched cap
FACES[12] = (
    '<path class="tan" d="M14,28 L50,28 C52,44 44,58 32,62 C20,58 12,44 14,28 Z"/>'
    '<ellipse class="hi" cx="22" cy="40" rx="3" ry="8"/>'
    '<path class="brown" d="M10,30 C8,18 18,10 32,10 C46,10 56,18 54,30 C54,33 52,34 50,34 L14,34 C12,34 10,33 10,30 Z"/>'
    '<path class="brown-line" d="M16,18 L28,33 M24,13 L38,33 M34,11 L48,30 M14,28 L30,12 M22,33 L42,12 M34,33 L50,18"/>'
    '<path class="brown-line" d="M32,10 C32,6 34,3 38,2" style="stroke-width:3.5"/>'
)

# 13 strawberry: a seeded heart with its green crown
_seeds = [(22, 28), (32, 26), (42, 28), (18, 38), (28, 36), (38, 36), (46, 38), (24, 46), (34, 46), (42, 46), (30, 54), (36, 54)]
FACES[13] = (
    '<path class="red" d="M32,62 C18,54 6,40 8,28 C10,18 22,16 32,20 C42,16 54,18 56,28 C58,40 46,54 32,62 Z"/>'
    + "".join(f'<ellipse class="yellow" cx="{x}" cy="{y}" rx="1.3" ry="2" style="stroke-width:1"/>' for x, y in _seeds)
    + '<path class="green" d="M32,22 L22,24 L26,18 L16,14 L28,13 L32,6 L36,13 L48,14 L38,18 L42,24 Z"/>'
    + '<path class="green-line" d="M32,10 L32,2"/>'
    + '<ellipse class="hi" cx="16" cy="30" rx="3" ry="5" transform="rotate(20 16 30)"/>'
)

# 14 carrot: a long tapered root with feathery tops
FACES[14] = (
    '<path class="green" d="M42,20 C40,10 44,2 48,2 C48,8 48,14 46,20 Z"/>'
    '<path class="green" d="M44,22 C50,12 58,10 62,12 C58,18 52,22 46,24 Z"/>'
    '<path class="green" d="M42,22 C36,14 28,12 26,14 C30,20 36,24 42,24 Z"/>'
    '<path class="orange" d="M36,20 C42,18 48,22 48,28 C48,34 30,48 10,60 C8,61 6,59 7,57 C18,40 28,24 36,20 Z"/>'
    '<path class="orange-line" d="M30,30 L36,32 M22,40 L30,42 M16,48 L22,50 M38,24 L43,27"/>'
    '<ellipse class="hi" cx="30" cy="28" rx="2" ry="7" transform="rotate(40 30 28)"/>'
)

# 15 bee: a striped body with see-through wings
FACES[15] = (
    '<ellipse class="sky" cx="24" cy="18" rx="10" ry="14" transform="rotate(-25 24 18)" style="fill-opacity:0.85"/>'
    '<ellipse class="sky" cx="40" cy="18" rx="10" ry="14" transform="rotate(25 40 18)" style="fill-opacity:0.85"/>'
    '<ellipse class="yellow" cx="32" cy="40" rx="22" ry="17"/>'
    '<path class="ink-flat" d="M22,24.5 C26,30 26,50 22,55 L17,53 C21,46 21,30 17,27 Z"/>'
    '<path class="ink-flat" d="M36,23 C40,30 40,50 36,57 L30,57 C34,50 34,30 30,23 Z"/>'
    '<path class="ink" d="M51,30 C55,34 55,46 51,50 L48,48 C50,44 50,36 48,32 Z"/>'
    '<path class="ink" d="M10,40 L3,37 L3,43 Z"/>'
    '<circle class="ink" cx="50" cy="38" r="1.6"/>'
    '<ellipse class="hi" cx="22" cy="32" rx="4" ry="2"/>'
)

# 16 robin: a round little bird with an orange breast
FACES[16] = (
    '<path class="brown" d="M12,38 L2,30 L4,44 Z"/>'
    '<path class="brown" d="M10,40 C10,24 22,14 36,14 C50,14 58,24 58,36 C58,50 46,58 32,58 C20,58 10,50 10,40 Z"/>'
    '<path class="orange" d="M58,36 C58,50 46,58 32,58 C30,50 34,36 48,30 C52,28 58,30 58,36 Z"/>'
    '<path class="brown-flat" d="M18,38 C24,30 34,32 38,40 C30,46 22,46 18,38 Z"/>'
    '<path class="gold" d="M57,24 L64,27 L57,30 Z"/>'
    '<circle class="ink" cx="49" cy="24" r="2.8"/><circle class="shine" cx="48" cy="23" r="1"/>'
    '<path class="brown-line" d="M28,58 L26,63 M36,58 L36,63"/>'
    '<ellipse class="hi" cx="28" cy="20" rx="6" ry="2.5" transform="rotate(-20 28 20)"/>'
)

# 17 maple leaf: a pointed, lobed autumn leaf
FACES[17] = (
    '<path class="orange" d="M32,2 L37,14 L44,10 L42,22 L54,16 L51,26 L62,28 L52,36 L56,42 L40,42 L42,50 L33,46 '
    'L33,60 L31,60 L31,46 L22,50 L24,42 L8,42 L12,36 L2,28 L13,26 L10,16 L22,22 L20,10 L27,14 Z" '
    'style="fill:url(#red)"/>'
    '<path class="red-line" d="M32,46 L32,8 M32,36 L14,28 M32,36 L50,28 M32,40 L20,42 M32,40 L44,42"/>'
)

# 18 flowerpot with a sprout
FACES[18] = (
    '<path class="leaf-line" d="M32,34 L32,20" style="stroke-width:3"/>'
    '<path class="green" d="M32,22 C26,10 14,10 10,14 C14,22 24,26 32,22 Z"/>'
    '<path class="green" d="M32,20 C36,8 48,4 54,8 C50,18 40,22 32,20 Z"/>'
    '<path class="coral" d="M14,40 L50,40 L45,62 L19,62 Z" style="fill:url(#orange)"/>'
    '<rect class="coral" x="10" y="32" width="44" height="10" rx="3" style="fill:url(#orange)"/>'
    '<path class="hi" d="M18,44 L22,44 L24,58 L21,58 Z"/>'
)

# 19 trowel: a pointed metal scoop on a wooden handle
FACES[19] = (
    '<path class="wood" d="M38,26 L54,10 C57,7 61,11 58,14 L42,30 Z"/>'
    '<circle class="wood-dot" cx="54" cy="13" r="1.5"/>'
    '<path class="steel-line" d="M37,27 L41,31" style="stroke-width:4"/>'
    '<path class="steel" d="M36,24 C42,30 42,38 36,44 L12,60 C8,62 2,56 4,52 L20,28 C26,22 32,20 36,24 Z"/>'
    '<path class="steel-line" d="M34,30 L12,54"/>'
    '<path class="hi" d="M20,32 L28,26 L12,50 Z"/>'
)

# 20 birdhouse on a pole
FACES[20] = (
    '<rect class="wood" x="29" y="48" width="6" height="16" rx="1"/>'
    '<path class="wood" d="M14,28 L50,28 L50,52 L14,52 Z"/>'
    '<path class="red" d="M6,30 L32,6 L58,30 L52,32 L32,14 L12,32 Z"/>'
    '<circle class="ink" cx="32" cy="37" r="6"/>'
    '<path class="wood-line" d="M28,47 L36,47" style="stroke-width:3"/>'
    '<path class="hi" d="M18,32 L22,32 L22,48 L18,48 Z"/>'
)

# 21 bird's nest with three blue eggs
FACES[21] = (
    '<ellipse class="sky" cx="20" cy="30" rx="9" ry="12" transform="rotate(-15 20 30)" style="fill:url(#blue)"/>'
    '<ellipse class="sky" cx="44" cy="30" rx="9" ry="12" transform="rotate(15 44 30)" style="fill:url(#blue)"/>'
    '<ellipse class="sky" cx="32" cy="26" rx="9" ry="12" style="fill:url(#blue)"/>'
    '<circle class="navy-dot" cx="29" cy="22" r="1.2"/><circle class="navy-dot" cx="35" cy="29" r="1"/>'
    '<circle class="navy-dot" cx="18" cy="27" r="1"/><circle class="navy-dot" cx="46" cy="33" r="1.2"/>'
    '<ellipse class="hi" cx="29" cy="20" rx="2" ry="4"/>'
    '<path class="wood" d="M4,36 C4,34 6,33 8,33 L56,33 C58,33 60,34 60,36 C60,50 48,60 32,60 C16,60 4,50 4,36 Z"/>'
    '<path class="wood-line" d="M8,40 C20,44 40,44 56,40 M10,48 C22,52 42,52 54,47 M18,55 C26,57 38,57 46,55 M14,37 L24,46 M36,38 L46,48 M26,47 L34,56"/>'
    '<path class="hi" d="M10,38 L16,40 L18,48 L13,46 Z"/>'
)

# 22 pear: a leaning teardrop fruit
FACES[22] = (
    '<path class="lime" d="M30,14 C38,14 40,22 42,28 C46,34 54,40 52,50 C50,60 40,62 30,62 C20,62 10,58 10,48 C10,38 18,34 22,28 C24,20 24,14 30,14 Z" style="fill:url(#yellow)"/>'
    '<path class="brown-line" d="M31,15 C31,10 33,6 36,4" style="stroke-width:3"/>'
    '<path class="leaf" d="M34,10 C38,2 48,2 52,6 C46,12 40,12 34,10 Z"/>'
    '<ellipse class="hi" cx="20" cy="44" rx="3.5" ry="7" transform="rotate(15 20 44)"/>'
    '<circle class="gold-dot" cx="40" cy="48" r="1"/><circle class="gold-dot" cx="30" cy="54" r="1"/>'
)

# 23 cherries: two fruits hanging from one twig
FACES[23] = (
    '<path class="leaf-line" d="M18,42 C20,28 28,14 40,6 M46,40 C44,28 42,16 40,6" style="stroke-width:2.5"/>'
    '<path class="leaf" d="M40,6 C46,0 58,2 62,8 C54,14 46,12 40,6 Z"/>'
    '<circle class="red" cx="18" cy="48" r="13"/><circle class="red" cx="46" cy="46" r="13"/>'
    '<ellipse class="hi" cx="13" cy="43" rx="3.5" ry="2.5" transform="rotate(-35 13 43)"/>'
    '<ellipse class="hi" cx="41" cy="41" rx="3.5" ry="2.5" transform="rotate(-35 41 41)"/>'
)

# 24 frog: a round face with eyes on top
FACES[24] = (
    '<circle class="green" cx="18" cy="18" r="11"/><circle class="green" cx="46" cy="18" r="11"/>'
    '<path class="green" d="M4,40 C4,26 16,20 32,20 C48,20 60,26 60,40 C60,54 48,60 32,60 C16,60 4,54 4,40 Z"/>'
    '<circle class="white" cx="18" cy="18" r="7"/><circle class="white" cx="46" cy="18" r="7"/>'
    '<circle class="ink" cx="19" cy="19" r="3.5"/><circle class="ink" cx="45" cy="19" r="3.5"/>'
    '<path class="dgreen-line" d="M18,40 C24,48 40,48 46,40" style="stroke-width:2.5"/>'
    '<ellipse class="pink-flat" cx="13" cy="42" rx="4" ry="2.5" style="stroke:none;opacity:0.8"/>'
    '<ellipse class="pink-flat" cx="51" cy="42" rx="4" ry="2.5" style="stroke:none;opacity:0.8"/>'
    '<ellipse class="hi" cx="16" cy="30" rx="6" ry="2.5" transform="rotate(-20 16 30)"/>'
)

# 25 wheelbarrow: a tub on one wheel with two handles
FACES[25] = (
    '<path class="wood-line" d="M22,44 L14,58 M40,44 L44,52" style="stroke-width:3"/>'
    '<path class="wood-line" d="M38,36 L62,24" style="stroke-width:4"/>'
    '<path class="green" d="M2,24 L46,24 L40,44 L12,44 Z"/>'
    '<path class="green-flat" d="M2,24 L46,24 L45,28 L3,28 Z"/>'
    '<circle class="ink" cx="44" cy="52" r="9"/><circle class="grey" cx="44" cy="52" r="3.5"/>'
    '<path class="hi" d="M8,30 L14,30 L16,40 L12,40 Z"/>'
)

# 26 caterpillar: a row of round segments that rises to a smiling head
_segments = [(8, 48), (18, 52), (28, 52), (38, 48)]
FACES[26] = (
    "".join(f'<circle class="green" cx="{x}" cy="{y}" r="8"/>' for x, y in _segments)
    + "".join(f'<circle class="hi" cx="{x - 3}" cy="{y - 3}" r="2"/>' for x, y in _segments)
    + '<path class="ink-line" d="M44,16 L40,6 M54,16 L58,6"/><circle class="red" cx="40" cy="6" r="2.5"/><circle class="red" cx="58" cy="6" r="2.5"/>'
    + '<circle class="lime" cx="48" cy="30" r="13"/>'
    + '<circle class="ink" cx="44" cy="27" r="2"/><circle class="ink" cx="53" cy="27" r="2"/>'
    + '<path class="ink-line" d="M44,34 C47,37 51,37 54,34"/>'
)

# 27 garden gnome: a pointed red hat and a white beard
FACES[27] = (
    '<path class="blue" d="M16,48 C16,40 22,38 32,38 C42,38 48,40 48,48 L50,60 L14,60 Z"/>'
    '<path class="skin" d="M22,30 C22,24 26,22 32,22 C38,22 42,24 42,30 L42,34 L22,34 Z"/>'
    '<path class="white" d="M18,32 C22,34 28,36 32,36 C36,36 42,34 46,32 C46,46 40,56 32,58 C24,56 18,46 18,32 Z"/>'
    '<circle class="peach" cx="32" cy="34" r="4"/>'
    '<circle class="ink" cx="27" cy="29" r="1.6"/><circle class="ink" cx="37" cy="29" r="1.6"/>'
    '<path class="red" d="M16,26 C22,16 28,8 36,2 C38,10 44,18 48,26 C40,28 24,28 16,26 Z"/>'
    '<ellipse class="hi" cx="28" cy="16" rx="2" ry="6" transform="rotate(30 28 16)"/>'
)

# 28 hedgehog: a spiky brown back and a pointed face
_spikes = "".join(f"L{32 + 26 * math.cos(math.radians(a)):.1f},{44 - 26 * math.sin(math.radians(a)):.1f} L{32 + 20 * math.cos(math.radians(a + 10)):.1f},{44 - 20 * math.sin(math.radians(a + 10)):.1f} " for a in range(170, 10, -20))
FACES[28] = (
    f'<path class="brown" d="M6,48 {_spikes} L56,48 Z"/>'
    '<path class="tan" d="M36,50 C36,38 44,30 52,32 C58,34 62,44 62,50 C62,56 56,58 48,58 C40,58 36,56 36,50 Z"/>'
    '<circle class="ink" cx="61" cy="49" r="2.4"/><circle class="ink" cx="50" cy="42" r="2"/>'
    '<path class="brown-line" d="M14,58 L14,62 M26,58 L26,62 M40,58 L40,62"/>'
    '<path class="tan-flat" d="M8,50 L36,50 L36,58 L10,58 C8,58 6,56 8,50 Z"/>'
    '<ellipse class="pink-flat" cx="46" cy="48" rx="3" ry="2" style="stroke:none;opacity:0.8"/>'
)

# 29 dragonfly: a long slim body and four long wings
FACES[29] = (
    '<ellipse class="sky" cx="18" cy="20" rx="16" ry="5" transform="rotate(20 18 20)" style="fill-opacity:0.8"/>'
    '<ellipse class="sky" cx="46" cy="20" rx="16" ry="5" transform="rotate(-20 46 20)" style="fill-opacity:0.8"/>'
    '<ellipse class="sky" cx="19" cy="32" rx="14" ry="4.5" transform="rotate(-10 19 32)" style="fill-opacity:0.8"/>'
    '<ellipse class="sky" cx="45" cy="32" rx="14" ry="4.5" transform="rotate(10 45 32)" style="fill-opacity:0.8"/>'
    '<path class="teal" d="M30,26 L34,26 L34.5,60 C34.5,63 29.5,63 29.5,60 Z"/>'
    '<circle class="teal" cx="32" cy="20" r="5"/>'
    '<circle class="ink" cx="28.5" cy="17" r="2.5"/><circle class="ink" cx="35.5" cy="17" r="2.5"/>'
    '<path class="teal-line" d="M30,38 L34,38 M30,46 L34,46 M30,54 L34,54"/>'
)

# 30 rain boot
FACES[30] = (
    '<path class="yellow" d="M16,4 L40,4 L40,40 C50,42 58,46 60,52 L60,60 L10,60 L10,52 C12,44 14,30 16,4 Z"/>'
    '<path class="gold-flat" d="M14,4 L42,4 L42,12 L14,12 Z"/>'
    '<path class="ink-flat" d="M10,56 L60,56 L60,60 C60,62 58,62 56,62 L12,62 C10,62 10,60 10,56 Z"/>'
    '<path class="hi" d="M20,16 L24,16 L22,46 L18,46 Z"/>'
    '<circle class="white" cx="32" cy="26" r="3"/>'
)

# 31 straw hat with a ribbon
FACES[31] = (
    '<ellipse class="tan" cx="32" cy="42" rx="30" ry="14"/>'
    '<path class="tan" d="M14,40 C14,22 20,14 32,14 C44,14 50,22 50,40 C44,44 20,44 14,40 Z"/>'
    '<path class="rose" d="M14,34 C20,38 44,38 50,34 L50,40 C44,44 20,44 14,40 Z"/>'
    '<path class="rose" d="M46,40 L56,52 L50,52 L44,44 Z"/>'
    '<path class="tan-line" d="M22,22 C26,20 38,20 42,22 M18,30 C24,28 40,28 46,30 M10,46 C20,52 44,52 54,46"/>'
    '<ellipse class="hi" cx="24" cy="22" rx="4" ry="2"/>'
)

# 32 gardening glove
FACES[32] = (
    '<path class="pink" d="M18,42 L16,22 C16,18 22,18 22,22 L24,36 L24,12 C24,8 30,8 30,12 L31,34 L32,8 C32,4 38,4 38,8 '
    'L38,34 L41,14 C41,10 47,10 47,14 L45,40 L52,32 C55,29 60,33 57,36 L46,50 C44,52 42,53 40,53 L24,53 C20,53 18,48 18,42 Z"/>'
    '<rect class="teal" x="21" y="50" width="22" height="12" rx="3"/>'
    '<path class="teal-line" d="M25,52 L25,60 M32,52 L32,60 M39,52 L39,60"/>'
    '<ellipse class="hi" cx="27" cy="16" rx="1.5" ry="4"/>'
)

# 33 peas in an open pod
FACES[33] = (
    '<path class="leaf" d="M4,40 C12,22 36,12 60,14 C54,34 30,48 4,40 Z"/>'
    + "".join(f'<circle class="green" cx="{x}" cy="{y}" r="6"/>' for x, y in ((16, 34), (28, 28), (40, 23), (51, 20)))
    + "".join(f'<circle class="hi" cx="{x - 2}" cy="{y - 2}" r="1.6"/>' for x, y in ((16, 34), (28, 28), (40, 23), (51, 20)))
    + '<path class="leaf" d="M4,40 C20,50 44,42 60,14 C58,36 34,56 4,40 Z"/>'
    + '<path class="leaf-line" d="M60,14 C62,10 62,6 58,4" style="stroke-width:2.5"/>'
)

# 34 corn cob in its husk
_kernels = "".join(
    f'<circle class="yellow" cx="{x}" cy="{y}" r="3.2" style="stroke-width:1.2"/>'
    for y in range(12, 48, 7) for x in ((26, 32, 38) if y < 40 else (28, 36))
)
FACES[34] = (
    '<path class="yellow" d="M32,4 C42,4 46,16 44,30 C42,44 38,50 32,50 C26,50 22,44 20,30 C18,16 22,4 32,4 Z"/>'
    + _kernels
    + '<path class="green" d="M32,62 C20,56 12,40 14,20 C22,30 28,42 32,62 Z"/>'
    + '<path class="green" d="M32,62 C44,56 52,40 50,20 C42,30 36,42 32,62 Z"/>'
)

# 35 lavender: three spikes of small buds
def _spike(x, top, lean):
    buds = "".join(
        f'<ellipse class="purple" cx="{x + lean * (i / 6) + s * 2.5:.1f}" cy="{top + i * 5}" rx="3" ry="4" style="stroke-width:1.4"/>'
        for i in range(7) for s in (-1, 1)
    )
    return f'<path class="leaf-line" d="M{x + lean},{top + 30} L{x + lean * 1.6},{64}" style="stroke-width:2.5"/>' + buds


FACES[35] = _spike(18, 8, -4) + _spike(46, 8, 4) + _spike(32, 2, 0) + '<path class="leaf" d="M32,64 C28,54 24,50 18,48 C22,56 26,60 32,64 Z"/>'

# 36 watermelon slice
FACES[36] = (
    '<path class="green" d="M2,22 L62,22 C62,42 48,58 32,58 C16,58 2,42 2,22 Z"/>'
    '<path class="white" d="M6,22 L58,22 C58,38 46,53 32,53 C18,53 6,38 6,22 Z" style="fill:#f4ffe8"/>'
    '<path class="red" d="M9,22 L55,22 C55,36 44,49 32,49 C20,49 9,36 9,22 Z" style="stroke:none"/>'
    + "".join(f'<ellipse class="ink-flat" cx="{x}" cy="{y}" rx="1.5" ry="2.5" style="stroke:none"/>' for x, y in ((20, 30), (32, 34), (44, 30), (26, 40), (38, 40), (32, 26)))
    + '<path class="hi" d="M12,24 L24,24 L16,34 Z"/>'
)


def main():
    for n, motif in FACES.items():
        defs, shapes = tile_body.tile("garden", motif)
        kit.write("tile", f"tile_{n:02d}", kit.svg(90, 90, shapes, extra_defs=defs))


if __name__ == "__main__":
    main()
