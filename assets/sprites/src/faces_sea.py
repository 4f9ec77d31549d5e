"""The second tile design: the seaside. Each face is drawn in a 64 x 64 box."""
import math

import kit
import tile_body

FACES = {}

# m01 clownfish: an orange fish with white bands
FACES[1] = (
    '<path class="orange" d="M50,32 L62,20 C64,28 64,36 62,44 Z"/>'
    '<path class="orange" d="M4,32 C8,18 22,12 34,12 C46,12 54,22 54,32 C54,42 46,52 34,52 C22,52 8,46 4,32 Z"/>'
    '<path class="white" d="M20,16 C26,24 26,40 20,48 C17,47 15,45 13,44 C18,36 18,28 14,20 C16,18 18,17 20,16 Z"/>'
    '<path class="white" d="M36,12 C41,22 41,42 36,52 L31,52 C35,42 35,22 31,12 Z"/>'
    '<path class="orange" d="M26,12 C30,6 38,4 42,8 L38,13 Z"/>'
    '<circle class="white" cx="12" cy="28" r="4"/><circle class="ink" cx="12" cy="28" r="2.2"/>'
    '<ellipse class="hi" cx="28" cy="20" rx="5" ry="2"/>'
)

# m02 scallop shell: a ribbed fan
_ribs = "".join(
    f'<path class="peach-line" d="M32,56 L{32 + 26 * math.sin(math.radians(a)):.1f},{34 - 26 * math.cos(math.radians(a)):.1f}"/>'
    for a in (-56, -34, -12, 12, 34, 56)
)
FACES[2] = (
    '<path class="peach" d="M22,56 L42,56 L46,62 L18,62 Z"/>'
    '<path class="peach" d="M32,56 L8,46 C2,30 10,10 32,8 C54,10 62,30 56,46 Z"/>'
    + _ribs
    + '<path class="peach-line" d="M8,46 C14,42 20,42 24,46 C28,42 36,42 40,46 C44,42 50,42 56,46"/>'
    + '<ellipse class="hi" cx="22" cy="20" rx="6" ry="3" transform="rotate(-35 22 20)"/>'
)

# m03 wave: a curling breaker with foam
FACES[3] = (
    '<path class="blue" d="M2,58 L2,42 C4,20 22,6 40,8 C54,10 62,22 58,32 C54,40 44,40 42,32 C40,26 46,24 48,28 '
    'C50,20 42,16 36,18 C26,22 22,36 28,46 C34,54 48,56 62,50 L62,58 Z"/>'
    '<path class="white" d="M40,8 C54,10 62,22 58,32 C56,36 52,38 48,37 C54,32 56,24 50,18 C46,14 42,12 40,8 Z"/>'
    '<path class="sky-line" d="M10,46 C14,36 18,30 24,24 M8,54 L20,54"/>'
    '<circle class="white" cx="58" cy="44" r="2.5"/><circle class="white" cx="52" cy="46" r="1.5"/>'
)

# m04 crab: a red shell with raised claws
FACES[4] = (
    '<path class="red-line" d="M14,44 L4,50 M14,50 L6,58 M50,44 L60,50 M50,50 L58,58" style="stroke-width:3"/>'
    '<path class="red-line" d="M18,34 L12,20 M46,34 L52,20" style="stroke-width:3.5"/>'
    '<path class="red" d="M12,22 C4,20 2,10 8,6 L12,14 L16,8 C20,12 18,20 12,22 Z"/>'
    '<path class="red" d="M52,22 C60,20 62,10 56,6 L52,14 L48,8 C44,12 46,20 52,22 Z"/>'
    '<ellipse class="red" cx="32" cy="42" rx="22" ry="15"/>'
    '<path class="red-line" d="M26,30 L24,22 M38,30 L40,22"/>'
    '<circle class="white" cx="24" cy="21" r="4"/><circle class="ink" cx="24" cy="21" r="2"/>'
    '<circle class="white" cx="40" cy="21" r="4"/><circle class="ink" cx="40" cy="21" r="2"/>'
    '<path class="red-line" d="M26,46 C29,49 35,49 38,46"/>'
    '<ellipse class="hi" cx="22" cy="36" rx="5" ry="2.5" transform="rotate(-20 22 36)"/>'
)

# m05 octopus: a round head and curling arms
FACES[5] = (
    '<path class="purple" d="M10,40 C6,48 2,52 2,56 C6,58 10,54 14,48 Z"/>'
    '<path class="purple" d="M54,40 C58,48 62,52 62,56 C58,58 54,54 50,48 Z"/>'
    '<path class="purple" d="M18,44 C16,52 12,58 16,62 C20,62 24,54 26,46 Z"/>'
    '<path class="purple" d="M46,44 C48,52 52,58 48,62 C44,62 40,54 38,46 Z"/>'
    '<path class="purple" d="M29,46 C29,54 28,60 32,62 C36,60 35,54 35,46 Z"/>'
    '<path class="purple" d="M8,30 C8,14 18,4 32,4 C46,4 56,14 56,30 C56,42 46,48 32,48 C18,48 8,42 8,30 Z"/>'
    '<circle class="white" cx="24" cy="30" r="5"/><circle class="ink" cx="25" cy="31" r="2.5"/>'
    '<circle class="white" cx="40" cy="30" r="5"/><circle class="ink" cx="39" cy="31" r="2.5"/>'
    '<path class="purple-line" d="M28,40 C30,42 34,42 36,40"/>'
    '<ellipse class="hi" cx="22" cy="14" rx="6" ry="3" transform="rotate(-25 22 14)"/>'
)

# m06 whale: a blue whale blowing a spout
FACES[6] = (
    '<path class="sky-line" d="M22,18 C22,12 18,8 14,8 M22,18 C22,12 26,8 30,8 M22,18 L22,6" style="stroke-width:2.5"/>'
    '<path class="blue" d="M4,40 C4,28 14,22 26,22 C40,22 48,32 52,40 C54,36 56,30 62,26 C62,34 60,40 56,44 C60,48 62,52 62,56 C56,54 52,50 50,48 '
    'C44,54 36,58 26,58 C12,58 4,52 4,40 Z"/>'
    '<path class="sky" d="M6,44 C12,52 28,54 44,50 C38,56 32,58 26,58 C14,58 8,52 6,44 Z"/>'
    '<circle class="ink" cx="16" cy="36" r="2.5"/>'
    '<path class="navy-line" d="M10,44 C14,46 18,46 22,44"/>'
    '<ellipse class="hi" cx="18" cy="28" rx="7" ry="2.5" transform="rotate(-10 18 28)"/>'
)

# m07 seahorse: an upright body, a long snout and a curled tail
FACES[7] = (
    '<path class="orange" d="M24,24 L13,21 L15,30 L24,34 Z"/>'
    '<path class="none" d="M32,46 C26,54 28,62 36,61 C41,60 40,54 36,55" style="stroke:#a8700e;stroke-width:8"/>'
    '<path class="none" d="M32,46 C26,54 28,62 36,61 C41,60 40,54 36,55" style="stroke:#f6b830;stroke-width:4"/>'
    '<path class="gold" d="M28,6 C34,2 42,4 43,10 L56,12 L56,18 L43,18 C44,22 42,26 40,28 C48,32 50,42 44,48 '
    'C40,52 34,52 30,48 C26,44 28,40 26,36 C22,30 20,24 22,16 C22,12 24,8 28,6 Z"/>'
    '<path class="gold-line" d="M36,33 L43,34 M35,39 L46,40 M34,45 L42,46"/>'
    '<path class="orange" d="M28,6 L26,1 L31,4 L33,0 L35,4 Z"/>'
    '<circle class="white" cx="36" cy="11" r="3.2"/><circle class="ink" cx="36.5" cy="11" r="1.7"/>'
    '<ellipse class="hi" cx="27" cy="14" rx="2" ry="5"/>'
)

# m08 jellyfish: a dome with trailing ribbons
FACES[8] = (
    '<path class="pink-line" d="M18,36 C14,44 20,50 16,60 M28,38 C26,46 30,52 28,62 M36,38 C38,46 34,52 36,62 M46,36 C50,44 44,50 48,60" style="stroke-width:3"/>'
    '<path class="pink" d="M8,34 C8,16 18,6 32,6 C46,6 56,16 56,34 C52,38 48,34 44,38 C40,34 36,38 32,36 C28,38 24,34 20,38 C16,34 12,38 8,34 Z"/>'
    '<circle class="rose-dot" cx="20" cy="22" r="3"/><circle class="rose-dot" cx="32" cy="18" r="3.5"/><circle class="rose-dot" cx="44" cy="22" r="3"/>'
    '<ellipse class="hi" cx="22" cy="14" rx="6" ry="3" transform="rotate(-30 22 14)"/>'
)

# m09 anchor
FACES[9] = (
    '<circle class="navy" cx="32" cy="10" r="6" style="fill:none;stroke-width:4;stroke:#34509a"/>'
    '<path class="navy" d="M29,16 L35,16 L35,54 L29,54 Z"/>'
    '<rect class="navy" x="18" y="20" width="28" height="6" rx="3"/>'
    '<path class="navy" d="M6,36 L12,30 L14,38 C16,48 24,54 32,54 C40,54 48,48 50,38 L52,30 L58,36 L54,36 '
    'C54,50 44,60 32,60 C20,60 10,50 10,36 Z"/>'
    '<path class="hi" d="M30,18 L31.5,18 L31.5,50 L30,50 Z"/>'
)

# m10 sailboat: two sails over a hull
FACES[10] = (
    '<path class="wood-line" d="M30,6 L30,46" style="stroke-width:3"/>'
    '<path class="white" d="M28,8 L28,42 L6,42 Z"/>'
    '<path class="red" d="M34,14 L56,42 L34,42 Z"/>'
    '<path class="red" d="M30,4 L40,7 L30,10 Z"/>'
    '<path class="wood" d="M2,46 L62,46 L54,58 L10,58 Z" style="fill:url(#navy)"/>'
    '<path class="sky-line" d="M2,62 C8,58 12,62 18,60 C24,58 28,62 34,60 C40,58 44,62 50,60 C54,58 58,62 62,60"/>'
    '<path class="hi" d="M24,16 L24,38 L14,38 Z"/>'
)

# m11 lighthouse: a banded tower with a lamp
FACES[11] = (
    '<path class="yellow" d="M14,12 L8,6 M50,12 L56,6 M12,20 L4,20 M52,20 L60,20" style="fill:none;stroke:#f7c22a;stroke-width:3"/>'
    '<path class="red" d="M22,12 L32,4 L42,12 Z"/>'
    '<rect class="yellow" x="24" y="12" width="16" height="12" rx="2"/>'
    '<rect class="ink" x="20" y="24" width="24" height="4" rx="1"/>'
    '<path class="white" d="M22,28 L42,28 L46,60 L18,60 Z"/>'
    '<path class="red" d="M23,36 L41,36 L42,44 L22,44 Z"/><path class="red" d="M21,52 L43,52 L44,60 L20,60 Z"/>'
    '<path class="hi" d="M24,30 L27,30 L24,58 L21,58 Z"/>'
)

# m12 sea turtle: a patterned shell and four flippers
FACES[12] = (
    '<ellipse class="green" cx="12" cy="18" rx="9" ry="5" transform="rotate(-35 12 18)"/>'
    '<ellipse class="green" cx="52" cy="18" rx="9" ry="5" transform="rotate(35 52 18)"/>'
    '<ellipse class="green" cx="14" cy="50" rx="8" ry="4.5" transform="rotate(35 14 50)"/>'
    '<ellipse class="green" cx="50" cy="50" rx="8" ry="4.5" transform="rotate(-35 50 50)"/>'
    '<ellipse class="green" cx="32" cy="8" rx="7" ry="7"/>'
    '<circle class="ink" cx="29" cy="6" r="1.3"/><circle class="ink" cx="35" cy="6" r="1.3"/>'
    '<ellipse class="wood" cx="32" cy="35" rx="20" ry="23"/>'
    '<path class="wood-line" d="M32,22 L40,28 L40,40 L32,46 L24,40 L24,28 Z M32,22 L32,13 M40,28 L50,24 M40,40 L50,46 M32,46 L32,57 M24,40 L14,46 M24,28 L14,24"/>'
    '<ellipse class="hi" cx="24" cy="20" rx="5" ry="2.5" transform="rotate(-30 24 20)"/>'
)

# m13 pufferfish: a round spiky fish
_spines = "".join(
    f'<path class="gold-line" d="M{30 + 20 * math.cos(math.radians(a)):.1f},{34 + 20 * math.sin(math.radians(a)):.1f} '
    f'L{30 + 27 * math.cos(math.radians(a)):.1f},{34 + 27 * math.sin(math.radians(a)):.1f}"/>'
    for a in range(0, 360, 30) if not 150 < a < 210
)
FACES[13] = (
    _spines
    + '<path class="gold" d="M4,34 L-1,24 L-1,44 Z" transform="translate(2,0)"/>'
    + '<circle class="yellow" cx="32" cy="34" r="21"/>'
    + '<path class="white" d="M14,42 C20,54 44,54 50,42 C44,48 20,48 14,42 Z" style="fill:#fffbe6"/>'
    + '<circle class="white" cx="44" cy="28" r="6"/><circle class="ink" cx="46" cy="28" r="3"/>'
    + '<ellipse class="peach-flat" cx="52" cy="38" rx="3.5" ry="2.5" style="stroke-width:1.5"/>'
    + '<circle class="gold-dot" cx="26" cy="24" r="1.4"/><circle class="gold-dot" cx="20" cy="32" r="1.4"/><circle class="gold-dot" cx="30" cy="32" r="1.4"/>'
    + '<ellipse class="hi" cx="24" cy="20" rx="5" ry="2.5" transform="rotate(-30 24 20)"/>'
)

# m14 coral: a branching pink coral on a rock
FACES[14] = (
    '<path class="coral" d="M30,58 L30,40 C30,32 22,30 20,22 C19,18 20,12 22,10 C26,12 26,18 26,22 C28,26 30,28 31,32 '
    'L33,26 C34,18 40,14 42,6 C46,8 46,14 44,20 C42,26 38,30 36,36 C40,32 46,32 50,26 C52,22 56,22 56,26 C54,32 46,38 38,42 L36,58 Z"/>'
    '<path class="coral" d="M28,44 C22,42 14,40 10,34 C8,30 10,28 12,28 C16,32 22,36 28,38 Z"/>'
    '<path class="grey" d="M8,62 C8,56 16,52 32,52 C48,52 56,56 56,62 Z"/>'
    '<circle class="shine" cx="22" cy="12" r="1.6"/><circle class="shine" cx="42" cy="9" r="1.6"/><circle class="shine" cx="54" cy="26" r="1.4"/>'
)

# m15 oyster with a pearl
FACES[15] = (
    '<path class="lilac" d="M4,30 C6,12 20,4 32,4 C44,4 58,12 60,30 Z"/>'
    '<path class="lilac-line" d="M12,28 C14,18 22,10 32,8 M52,28 C50,18 42,10 32,8 M24,29 C24,20 28,12 32,8 M40,29 C40,20 36,12 32,8"/>'
    '<path class="lilac" d="M4,34 L60,34 C58,50 46,60 32,60 C18,60 6,50 4,34 Z"/>'
    '<path class="pink-flat" d="M10,36 L54,36 C52,46 44,52 32,52 C20,52 12,46 10,36 Z" style="stroke:none;opacity:0.7"/>'
    '<circle class="white" cx="32" cy="38" r="9"/>'
    '<circle class="shine" cx="29" cy="35" r="3"/>'
)

# m16 penguin
FACES[16] = (
    '<ellipse class="ink" cx="32" cy="36" rx="20" ry="25"/>'
    '<path class="white" d="M32,20 C24,20 20,28 20,40 C20,52 26,58 32,58 C38,58 44,52 44,40 C44,28 40,20 32,20 Z"/>'
    '<path class="ink" d="M12,34 C6,40 6,48 10,50 C12,44 14,40 16,38 Z"/><path class="ink" d="M52,34 C58,40 58,48 54,50 C52,44 50,40 48,38 Z"/>'
    '<circle class="white" cx="25" cy="22" r="3.5"/><circle class="ink" cx="25.5" cy="22.5" r="1.8"/>'
    '<circle class="white" cx="39" cy="22" r="3.5"/><circle class="ink" cx="38.5" cy="22.5" r="1.8"/>'
    '<path class="orange" d="M28,28 L36,28 L32,34 Z"/>'
    '<ellipse class="orange" cx="24" cy="61" rx="6" ry="2.5"/><ellipse class="orange" cx="40" cy="61" rx="6" ry="2.5"/>'
    '<ellipse class="hi" cx="22" cy="14" rx="5" ry="2" transform="rotate(-25 22 14)" style="opacity:0.35"/>'
)

# m17 sand bucket with a spade
FACES[17] = (
    '<path class="wood-line" d="M46,36 L56,4" style="stroke-width:3.5"/>'
    '<path class="yellow" d="M44,34 L52,30 L54,42 C54,46 48,46 46,42 Z" style="fill:url(#steel)"/>'
    '<path class="ink-line" d="M12,26 C12,10 44,10 44,26" style="stroke-width:2.5"/>'
    '<path class="sky" d="M8,24 L48,24 L42,60 L14,60 Z" style="fill:url(#blue)"/>'
    '<rect class="blue" x="6" y="22" width="44" height="8" rx="3" style="fill:url(#sky)"/>'
    '<path class="yellow" d="M28,36 L30,42 L36,42 L31,46 L33,52 L28,48 L23,52 L25,46 L20,42 L26,42 Z"/>'
    '<path class="hi" d="M14,32 L18,32 L20,56 L17,56 Z"/>'
)

# m18 sandcastle with a flag
FACES[18] = (
    '<path class="red-line" d="M32,4 L32,18"/><path class="red" d="M32,4 L42,7 L32,10 Z"/>'
    '<path class="sand" d="M24,18 L40,18 L40,14 L36,14 L36,18 M24,18 L24,14 L28,14 L28,18 M24,18 L40,18 L40,36 L24,36 Z"/>'
    '<path class="sand" d="M4,60 L4,34 L8,34 L8,30 L12,30 L12,34 L16,34 L16,30 L20,30 L20,34 L44,34 L44,30 L48,30 L48,34 L52,34 L52,30 L56,30 L56,34 L60,34 L60,60 Z"/>'
    '<path class="wood" d="M27,60 L27,50 C27,46 37,46 37,50 L37,60 Z"/>'
    '<path class="sand-line" d="M10,44 L16,44 M46,44 L54,44 M12,52 L18,52 M44,52 L50,52"/>'
    '<rect class="ink" x="29" y="24" width="6" height="6" rx="1"/>'
)

# m19 beach umbrella
FACES[19] = (
    '<path class="wood-line" d="M32,22 L40,62" style="stroke-width:3"/>'
    '<path class="white" d="M4,30 C6,16 18,6 32,6 C46,6 58,16 60,30 C56,26 52,26 48,30 C44,26 36,26 32,30 C28,26 20,26 16,30 C12,26 8,26 4,30 Z"/>'
    '<path class="red" d="M16,30 C14,20 22,8 32,6 C26,12 24,22 24,28 C22,27 18,27 16,30 Z"/>'
    '<path class="red" d="M48,30 C50,20 42,8 32,6 C38,12 40,22 40,28 C42,27 46,27 48,30 Z"/>'
    '<path class="sand" d="M8,62 C16,56 48,56 56,62 Z"/>'
    '<ellipse class="hi" cx="14" cy="18" rx="4" ry="2" transform="rotate(-40 14 18)"/>'
)

# m20 flip-flops
_sole = 'M0,0 C8,0 12,8 12,20 C12,34 10,46 6,50 C3,53 -3,53 -6,50 C-10,46 -12,34 -12,20 C-12,8 -8,0 0,0 Z'
FACES[20] = (
    f'<path class="coral" d="{_sole}" transform="translate(20,8) rotate(-10)"/>'
    f'<path class="teal" d="{_sole}" transform="translate(44,10) rotate(10)"/>'
    '<path class="ink-line" d="M18,14 C10,20 8,26 10,30 M18,14 C24,18 28,24 28,28" style="stroke-width:3"/>'
    '<path class="ink-line" d="M45,16 C38,20 36,26 38,30 M45,16 C52,22 54,28 54,32" style="stroke-width:3"/>'
    '<circle class="ink" cx="18" cy="14" r="2"/><circle class="ink" cx="45" cy="16" r="2"/>'
)

# m21 beach ball
FACES[21] = (
    '<circle class="white" cx="32" cy="32" r="27"/>'
    '<path class="red" d="M32,5 C20,12 16,22 18,32 L32,32 Z"/>'
    '<path class="blue" d="M32,5 C44,12 48,22 46,32 L32,32 Z"/>'
    '<path class="yellow" d="M18,32 C16,44 22,54 32,59 L32,32 Z"/>'
    '<path class="green" d="M46,32 C48,44 42,54 32,59 L32,32 Z"/>'
    '<circle class="white" cx="32" cy="32" r="5"/>'
    '<circle class="none" cx="32" cy="32" r="27" style="stroke:#6e6a64"/>'
    '<ellipse class="hi" cx="20" cy="18" rx="6" ry="3" transform="rotate(-40 20 18)"/>'
)

# m22 surfboard
FACES[22] = (
    '<path class="sky" d="M32,2 C44,12 48,32 44,50 C42,58 38,62 32,62 C26,62 22,58 20,50 C16,32 20,12 32,2 Z" style="fill:url(#teal)"/>'
    '<path class="white" d="M26,8 L38,8 L40,14 L24,14 Z M21,20 L43,20 L44,26 L20,26 Z" style="stroke:none;fill:#ffffff"/>'
    '<path class="gold" d="M32,30 L35,38 L43,38 L37,43 L39,51 L32,46 L25,51 L27,43 L21,38 L29,38 Z"/>'
    '<path class="hi" d="M24,30 L27,30 L27,52 L25,52 Z"/>'
)

# m23 swim ring
FACES[23] = (
    '<circle class="red" cx="32" cy="32" r="27"/>'
    '<path class="white" d="M13,13 L22,22 L22,22 C18,26 17,30 17,32 L5,32 C5,24 8,18 13,13 Z"/>'
    '<path class="white" d="M51,51 L42,42 C46,38 47,34 47,32 L59,32 C59,40 56,46 51,51 Z"/>'
    '<path class="white" d="M51,13 L42,22 C38,18 34,17 32,17 L32,5 C40,5 46,8 51,13 Z" style="fill:url(#white)"/>'
    '<path class="white" d="M13,51 L22,42 C26,46 30,47 32,47 L32,59 C24,59 18,56 13,51 Z"/>'
    '<circle class="cream" cx="32" cy="32" r="13" style="fill:url(#sky)"/>'
    '<ellipse class="hi" cx="18" cy="16" rx="6" ry="3" transform="rotate(-45 18 16)"/>'
)

# m24 a message in a bottle
FACES[24] = (
    '<path class="teal" d="M40,6 L50,16 L46,20 C50,28 48,36 42,42 L26,58 C22,62 14,62 8,56 C2,50 2,42 6,38 L22,22 C28,16 36,14 44,18 L36,10 Z" style="fill-opacity:0.75"/>'
    '<path class="wood" d="M41,3 L53,15 L49,19 L37,7 Z"/>'
    '<path class="sand" d="M14,40 L30,24 L40,34 L24,50 Z"/>'
    '<path class="tan-line" d="M22,38 L30,30 M24,42 L34,32 M28,44 L34,38"/>'
    '<path class="hi" d="M12,42 L24,30 L26,32 L14,44 Z"/>'
)

# m25 ship's wheel
_spokes = "".join(
    f'<path class="wood" d="M-2.5,-29 L2.5,-29 L2,-10 L-2,-10 Z" transform="translate(32,32) rotate({a})"/>' for a in range(0, 360, 45)
)
FACES[25] = (
    _spokes
    + '<circle class="none" cx="32" cy="32" r="20" style="stroke:#7a4c22;stroke-width:9"/>'
    + '<circle class="none" cx="32" cy="32" r="20" style="stroke:#d08a48;stroke-width:6"/>'
    + '<circle class="wood" cx="32" cy="32" r="7"/><circle class="wood-dot" cx="32" cy="32" r="2.5"/>'
    + '<path class="none" d="M16,22 A20,20 0 0 1 24,14" style="stroke:#ffffff;stroke-opacity:0.6;stroke-width:2"/>'
)

# m26 seagull in flight
FACES[26] = (
    '<path class="white" d="M2,24 C12,18 22,20 30,32 C34,26 42,16 60,14 C50,22 44,32 40,40 C36,44 28,44 24,40 C20,32 12,26 2,24 Z"/>'
    '<path class="grey" d="M2,24 C10,21 16,22 20,26 C14,26 8,26 2,24 Z M60,14 C54,15 50,18 46,22 C52,20 56,18 60,14 Z"/>'
    '<ellipse class="white" cx="32" cy="40" rx="12" ry="7"/>'
    '<circle class="white" cx="44" cy="36" r="6"/>'
    '<path class="gold" d="M49,36 L58,38 L49,40 Z"/>'
    '<circle class="ink" cx="46" cy="35" r="1.5"/>'
    '<path class="grey" d="M20,40 L12,44 L20,44 Z"/>'
)

# m27 shrimp: a curled, banded body
FACES[27] = (
    '<path class="coral-line" d="M46,14 C54,8 60,10 62,4 M44,12 C48,4 56,2 58,0" style="stroke-width:1.8"/>'
    '<path class="coral" d="M48,14 C58,20 60,36 52,46 C44,56 30,58 22,54 L16,60 L10,52 L18,48 C30,50 40,44 42,36 C44,28 40,22 34,20 Z"/>'
    '<path class="coral-line" d="M40,18 C46,22 48,28 46,34 M50,22 C52,28 50,36 46,42 M52,34 C48,42 42,46 36,48 M30,50 L28,56"/>'
    '<path class="coral-line" d="M32,52 L34,60 M40,48 L44,56 M46,42 L52,50"/>'
    '<circle class="ink" cx="46" cy="18" r="2"/>'
    '<ellipse class="hi" cx="52" cy="28" rx="1.8" ry="5"/>'
)

# m28 squid: a pointed mantle and long tentacles
FACES[28] = (
    '<path class="pink-line" d="M22,40 C18,50 22,56 16,62 M28,42 C28,52 30,56 28,62 M36,42 C36,52 34,56 36,62 M42,40 C46,50 42,56 48,62" style="stroke-width:3"/>'
    '<path class="pink" d="M32,2 C40,8 46,18 46,30 L46,42 L18,42 L18,30 C18,18 24,8 32,2 Z" style="fill:url(#rose)"/>'
    '<path class="rose" d="M20,12 L10,18 L20,24 Z M44,12 L54,18 L44,24 Z"/>'
    '<circle class="white" cx="25" cy="34" r="4"/><circle class="ink" cx="25" cy="34" r="2"/>'
    '<circle class="white" cx="39" cy="34" r="4"/><circle class="ink" cx="39" cy="34" r="2"/>'
    '<ellipse class="hi" cx="26" cy="16" rx="2" ry="6" transform="rotate(20 26 16)"/>'
)

# m29 palm tree on a little island
_frond = 'M0,0 C8,-10 22,-12 30,-6 C24,-6 18,-4 14,0 C10,-2 4,-2 0,0 Z'
FACES[29] = (
    '<path class="sand" d="M4,60 C10,52 54,52 60,60 Z"/>'
    '<path class="wood" d="M30,56 C32,44 32,30 28,18 L34,18 C38,30 38,44 36,56 Z"/>'
    '<path class="wood-line" d="M30,48 L36,47 M30,38 L36,37 M29,28 L35,27"/>'
    + "".join(f'<path class="leaf" d="{_frond}" transform="translate(31,18) rotate({a}) scale({s})"/>' for a, s in ((-10, 1), (-170, -1), (30, 0.9), (150, -0.9), (-60, 0.8)))
    + '<circle class="brown" cx="28" cy="22" r="3.5"/><circle class="brown" cx="35" cy="22" r="3.5"/>'
)

# m30 snorkel mask
FACES[30] = (
    '<path class="yellow" d="M52,52 L52,10 C52,6 58,6 58,10 L58,52 C58,58 52,62 46,60" style="fill:none;stroke:#f7c22a;stroke-width:5"/>'
    '<path class="ink-line" d="M6,28 C2,28 2,36 6,36 M50,28 C54,28 54,36 50,36" style="stroke-width:3"/>'
    '<path class="teal" d="M8,20 L48,20 C52,20 52,24 52,26 L50,40 C49,44 46,46 42,46 L34,46 C32,42 24,42 22,46 L14,46 C10,46 7,44 6,40 L4,26 C4,22 5,20 8,20 Z"/>'
    '<path class="sky" d="M11,25 L27,25 L27,40 L14,40 C12,40 11,38 10,36 Z M29,25 L45,25 L46,36 C45,38 44,40 42,40 L29,40 Z" style="fill-opacity:0.9"/>'
    '<path class="shine" d="M13,27 L18,27 L14,35 Z M31,27 L36,27 L32,35 Z"/>'
)

# m31 cone shell: a stepped spire over a tapering, patterned body
FACES[31] = (
    '<path class="sand" d="M32,2 L38,8 L36,9 L41,14 L23,14 L28,9 L26,8 Z"/>'
    '<path class="sand" d="M14,20 C14,14 50,14 50,20 C50,36 42,50 32,62 C22,50 14,36 14,20 Z"/>'
    '<path class="brown" d="M20,24 L26,28 L22,32 Z M30,22 L36,26 L32,30 Z M40,24 L45,27 L42,31 Z M18,36 L24,38 L22,42 Z '
    'M28,34 L34,38 L30,42 Z M38,36 L43,38 L40,43 Z M26,46 L31,48 L28,52 Z M34,46 L38,48 L35,52 Z" style="stroke-width:1.2"/>'
    '<path class="sand-line" d="M14,20 C20,23 44,23 50,20"/>'
    '<path class="hi" d="M18,24 L20,24 L26,48 L24,48 Z"/>'
)

# m32 starfish
_star = " ".join(
    f"{'M' if i == 0 else 'L'}{32 + (29 if i % 2 == 0 else 12) * math.sin(math.radians(i * 36)):.1f},"
    f"{34 - (29 if i % 2 == 0 else 12) * math.cos(math.radians(i * 36)):.1f}"
    for i in range(10)
)
FACES[32] = (
    f'<path class="orange" d="{_star} Z" style="stroke-width:2;stroke-linejoin:round"/>'
    + "".join(f'<circle class="sand" cx="{32 + d * math.sin(math.radians(a)):.1f}" cy="{34 - d * math.cos(math.radians(a)):.1f}" r="1.6" style="stroke-width:1"/>'
              for a in range(0, 360, 72) for d in (8, 15, 21))
    + '<circle class="sand" cx="32" cy="34" r="2.5" style="stroke-width:1"/>'
    + '<ellipse class="hi" cx="26" cy="22" rx="2" ry="6" transform="rotate(20 26 22)"/>'
)

# m33 submarine with a periscope
FACES[33] = (
    '<path class="yellow-line" d="M30,20 L30,8 L38,8" style="stroke-width:3.5"/>'
    '<rect class="yellow" x="22" y="16" width="20" height="12" rx="4"/>'
    '<path class="yellow" d="M4,40 C4,30 12,26 24,26 L44,26 C54,26 58,32 58,40 C58,48 54,54 44,54 L24,54 C12,54 4,50 4,40 Z"/>'
    '<path class="gold" d="M58,34 L63,30 L63,50 L58,46 Z"/>'
    + "".join(f'<circle class="sky" cx="{x}" cy="40" r="5"/><circle class="shine" cx="{x - 1.5}" cy="38.5" r="1.5"/>' for x in (18, 32, 46))
    + '<circle class="white" cx="10" cy="14" r="3" style="fill-opacity:0.6"/><circle class="white" cx="14" cy="6" r="2" style="fill-opacity:0.6"/>'
    + '<ellipse class="hi" cx="18" cy="30" rx="6" ry="2"/>'
)

# m34 kelp: tall wavy blades
FACES[34] = (
    '<path class="leaf" d="M22,62 C14,50 26,42 18,30 C12,20 20,10 18,2 C28,12 24,22 28,32 C34,44 24,52 28,62 Z"/>'
    '<path class="green" d="M34,62 C40,52 32,42 40,32 C46,24 42,14 46,6 C52,18 48,26 46,34 C42,44 46,54 42,62 Z"/>'
    '<path class="dgreen" d="M10,62 C6,54 12,46 8,38 C14,44 16,52 16,62 Z"/>'
    '<path class="dgreen" d="M48,62 C50,56 54,50 56,44 C60,50 58,56 56,62 Z"/>'
    '<circle class="white" cx="52" cy="20" r="3" style="fill-opacity:0.7"/><circle class="white" cx="56" cy="12" r="2" style="fill-opacity:0.7"/>'
)

# m35 compass
FACES[35] = (
    '<circle class="gold" cx="32" cy="6" r="4" style="fill:none;stroke:#a8700e;stroke-width:3"/>'
    '<circle class="gold" cx="32" cy="34" r="26"/>'
    '<circle class="white" cx="32" cy="34" r="20" style="fill:#fffbef"/>'
    '<path class="ink-line" d="M32,16 L32,19 M32,49 L32,52 M14,34 L17,34 M47,34 L50,34"/>'
    '<path class="red" d="M32,18 L37,34 L27,34 Z"/>'
    '<path class="steel" d="M32,50 L37,34 L27,34 Z"/>'
    '<circle class="gold" cx="32" cy="34" r="3"/>'
    '<ellipse class="hi" cx="18" cy="20" rx="5" ry="2.5" transform="rotate(-40 18 20)"/>'
)

# m36 ice lolly: two colours on a stick, half eaten
FACES[36] = (
    '<rect class="wood" x="28" y="44" width="8" height="18" rx="4"/>'
    '<path class="rose" d="M16,18 C16,8 22,4 32,4 C42,4 48,8 48,18 L48,42 C48,46 46,48 42,48 L22,48 C18,48 16,46 16,42 Z"/>'
    '<path class="yellow" d="M16,26 L48,26 L48,36 L16,36 Z" style="stroke:none"/>'
    '<path class="none" d="M16,18 C16,8 22,4 32,4 C42,4 48,8 48,18 L48,42 C48,46 46,48 42,48 L22,48 C18,48 16,46 16,42 Z" style="stroke:#a8325a"/>'
    '<path class="hi" d="M21,10 L25,9 L25,42 L21,42 Z"/>'
)


def main():
    for n, motif in FACES.items():
        defs, shapes = tile_body.tile("sea", motif)
        kit.write("tile", f"tile_m{n:02d}", kit.svg(90, 90, shapes, extra_defs=defs))


if __name__ == "__main__":
    main()
