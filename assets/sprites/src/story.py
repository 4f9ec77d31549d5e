"""The story screens: flowers and their icons, sprouts and the seed, photo backgrounds, friends, heroine."""
import math

import kit
from flowers import FLOWERS, leaf, stem
from pieces import star_path

A = "story"


def flower_pictures():
    for n, (_, fragment, (hx, hy, hr)) in FLOWERS.items():
        kit.write(A, f"image_flower{n:02d}_l", kit.svg(400, 400, f'<g class="w1" transform="scale(2)">{fragment}</g>'))
        # the icon shows the bloom on a round badge
        s = 36 / hr
        clip = '<clipPath id="badge"><circle cx="48" cy="48" r="42"/></clipPath>'
        body = (
            '<circle cx="48" cy="50" r="44" fill="#d8c4a4"/>'
            '<circle cx="48" cy="48" r="44" fill="url(#cream)" stroke="#b8966a"/>'
            f'<g clip-path="url(#badge)"><g class="w3" transform="translate(48,{48 + 4}) scale({s:.3f}) translate({-hx},{-hy})">{fragment}</g></g>'
            '<circle cx="48" cy="48" r="44" fill="none" stroke="#b8966a"/>'
        )
        kit.write(A, f"icon_flower{n:02d}", kit.svg(96, 96, body, extra_defs=clip))


def pot():
    return ('<path class="coral" d="M60,150 L140,150 L130,196 L70,196 Z" style="fill:url(#orange)"/>'
            '<rect class="coral" x="54" y="140" width="92" height="16" rx="4" style="fill:url(#orange)"/>'
            '<ellipse cx="100" cy="142" rx="40" ry="5" fill="#6a4226"/>'
            '<path d="M66,160 L72,160 L76,190 L71,190 Z" class="hi"/>')


SPROUTS = {
    # 1: a first pair of leaves
    1: pot() + stem("M100,142 C100,130 100,120 100,110", 3)
       + '<path class="green" d="M100,112 C90,92 66,90 58,100 C68,114 88,118 100,112 Z"/>'
       + '<path class="green" d="M100,110 C110,88 136,86 144,96 C134,112 112,116 100,110 Z"/>'
       + '<path class="green-line" d="M98,110 L70,100 M102,108 L132,96"/>',
    # 2: a taller plant with a bud
    2: pot() + stem("M100,142 C98,110 104,80 100,50", 3)
       + leaf(100, 126, -60, 40, 14, "green") + leaf(100, 104, 60, 38, 13, "green") + leaf(100, 80, -55, 28, 10, "green")
       + '<path class="leaf" d="M100,56 C90,44 92,26 100,18 C108,26 110,44 100,56 Z"/>'
       + '<path class="pink" d="M100,40 C96,32 96,24 100,18 C104,24 104,32 100,40 Z"/>',
    # 3: the seed, on a hand of soil
    3: '<ellipse cx="100" cy="150" rx="70" ry="22" fill="url(#brown)" stroke="#5a3820"/>'
       '<ellipse cx="100" cy="144" rx="56" ry="12" fill="#a87448" stroke="none"/>'
       '<path class="wood" d="M100,86 C122,86 132,104 128,120 C124,136 110,144 100,144 C90,144 76,136 72,120 C68,104 78,86 100,86 Z" style="fill:url(#tan)"/>'
       '<path class="wood-line" d="M100,90 C94,104 94,126 100,140"/>'
       '<ellipse class="hi" cx="86" cy="104" rx="5" ry="10" transform="rotate(20 86 104)"/>'
       + "".join(f'<path d="{star_path(x, y, 7, 2.5, 4)}" fill="#fff6b0" stroke="none"/>' for x, y in ((56, 80), (146, 70), (140, 116))),
}


def sprouts():
    for n, fragment in SPROUTS.items():
        kit.write(A, f"image_sprite{n:02d}_l", kit.svg(400, 400, f'<g class="w1" transform="scale(2)">{fragment}</g>'))
        body = ('<circle cx="48" cy="50" r="44" fill="#d8c4a4"/>'
                '<circle cx="48" cy="48" r="44" fill="url(#cream)" stroke="#b8966a"/>'
                f'<g class="w3" transform="translate(6,6) scale(0.42)">{fragment}</g>')
        kit.write(A, f"icon_sprite{n:02d}", kit.svg(96, 96, body))


def photo_backgrounds():
    def grad(id_, top, bottom):
        return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')

    def bokeh(points, colour):
        return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" fill-opacity="0.35"/>' for x, y, r in points)

    cloud = lambda x, y, s: (f'<g transform="translate({x},{y}) scale({s})"><path d="M-60,16 C-80,16 -80,-8 -58,-8 C-56,-28 -26,-34 -14,-16 '
                             'C-4,-38 38,-34 38,-8 C60,-12 68,16 48,16 Z" fill="#ffffff" stroke="#d6e6f2"/></g>')
    B = {
        1: (grad("p", "#7cc4f4", "#d8f0ff"), '<rect width="400" height="400" fill="url(#p)"/>' + cloud(90, 90, 1) + cloud(310, 170, 0.8) + cloud(180, 320, 1.2)),
        2: (grad("p", "#ffb27a", "#ffe6b0"), '<rect width="400" height="400" fill="url(#p)"/><circle cx="200" cy="300" r="90" fill="#fff0c0" fill-opacity="0.8"/>'
            '<path d="M0,320 C100,290 300,290 400,320 L400,400 L0,400 Z" fill="#e0905a"/>'),
        3: (grad("p", "#c8eca0", "#7cc85a"), '<rect width="400" height="400" fill="url(#p)"/>'
            + bokeh(((60, 80, 40), (320, 60, 50), (260, 300, 60), (80, 320, 36), (180, 160, 24)), "#ffffff")),
        4: (grad("p", "#f8ecd8", "#e8d2b0"), '<rect width="400" height="400" fill="url(#p)"/>'
            '<rect x="40" y="30" width="320" height="220" rx="10" fill="#bfe4fa" stroke="#b8966a" style="stroke-width:8"/>'
            '<path d="M200,30 L200,250 M40,140 L360,140" stroke="#b8966a" style="stroke-width:6"/>'
            '<rect x="0" y="290" width="400" height="110" fill="url(#wood)"/><path d="M0,290 L400,290" stroke="#7a4c22" style="stroke-width:4"/>'),
        5: (grad("p", "#e89a78", "#c8704e"), '<rect width="400" height="400" fill="url(#p)"/>'
            + "".join(f'<rect x="{x + (20 if (y // 40) % 2 else 0)}" y="{y}" width="76" height="36" rx="4" fill="#d8805c" stroke="#b0583a"/>'
                      for y in range(0, 400, 40) for x in range(-40, 400, 80))),
        6: (grad("p", "#2c3870", "#6a5aa8"), '<rect width="400" height="400" fill="url(#p)"/><circle cx="310" cy="80" r="36" fill="#fff6c8"/>'
            '<circle cx="324" cy="70" r="32" fill="#3a4080"/>'
            + "".join(f'<path d="{star_path(x, y, r, r * 0.4, 4)}" fill="#fff6c8"/>' for x, y, r in ((60, 60, 8), (140, 120, 5), (220, 50, 6), (90, 200, 4), (350, 200, 6), (260, 150, 4), (40, 300, 5), (330, 320, 4)))),
        7: (grad("p", "#ffd0e0", "#ffa8c4"), '<rect width="400" height="400" fill="url(#p)"/>'
            + bokeh(((70, 70, 50), (330, 110, 40), (300, 320, 70), (90, 300, 44), (200, 200, 30)), "#ffffff")),
        8: (grad("p", "#a8dcf4", "#f0faff"), '<rect width="400" height="400" fill="url(#p)"/>'
            '<path d="M0,200 L60,120 L120,170 L200,90 L280,160 L340,110 L400,170 L400,240 L0,240 Z" fill="#8cb8d8" stroke="#6a94b8"/>'
            '<rect x="0" y="240" width="400" height="160" fill="#6cb4e0"/>'
            + "".join(f'<path d="M{x},{y} L{x + 40},{y}" stroke="#ffffff" stroke-opacity="0.6" style="stroke-width:3"/>' for x, y in ((40, 270), (220, 300), (120, 340), (300, 370)))),
        9: (grad("p", "#bfe8ff", "#e8f8ff"), '<rect width="400" height="400" fill="url(#p)"/><rect y="300" width="400" height="100" fill="#8cd070"/>'
            + "".join(f'<path d="M{x},340 L{x},150 L{x + 20},130 L{x + 40},150 L{x + 40},340 Z" fill="url(#white)" stroke="#b8ad9c"/>' for x in range(0, 400, 56))
            + '<rect x="0" y="190" width="400" height="16" fill="#f4f0ea" stroke="#b8ad9c"/><rect x="0" y="270" width="400" height="16" fill="#f4f0ea" stroke="#b8ad9c"/>'),
        10: (grad("p", "#fff8ee", "#ffeede"), '<rect width="400" height="400" fill="url(#p)"/>'
             + "".join(f'<circle cx="{x + (25 if (y // 50) % 2 else 0)}" cy="{y}" r="9" fill="#ff9cb8" fill-opacity="0.7"/>' for y in range(0, 420, 50) for x in range(0, 420, 50))),
        11: (grad("p", "#9cd0f4", "#e6f4ff"), '<rect width="400" height="400" fill="url(#p)"/>'
             '<path d="M0,300 L110,120 L160,180 L240,70 L400,300 Z" fill="#8ca8c8" stroke="#6a84a4"/>'
             '<path d="M240,70 L270,112 L256,108 L240,120 L226,104 L212,110 Z" fill="#ffffff"/><path d="M110,120 L128,150 L110,144 L94,148 Z" fill="#ffffff"/>'
             '<path d="M0,290 C120,260 280,260 400,290 L400,400 L0,400 Z" fill="#8cd070" stroke="#5aa840"/>'),
        12: (grad("p", "#bfe8ff", "#f4fbff"), '<rect width="400" height="400" fill="url(#p)"/>'
             + "".join(f'<path d="M-20,400 A220,220 0 0 1 420,400" fill="none" stroke="{c}" style="stroke-width:22" transform="translate(0,{i * 22})"/>'
                       for i, c in enumerate(("#ff8a80", "#ffc46a", "#fff07a", "#9be06a", "#8cc8ff", "#b79af0")))
             + cloud(70, 360, 1.1) + cloud(340, 370, 1.0)),
    }
    for n, (defs, body) in B.items():
        kit.write(A, f"image_flower_bg{n:02d}", kit.svg(400, 400, body, extra_defs=defs))


def message_icon():
    body = ('<circle cx="48" cy="50" r="44" fill="#d8c4a4"/><circle cx="48" cy="48" r="44" fill="url(#cream)" stroke="#b8966a"/>'
            '<path d="M20,30 C20,26 22,24 26,24 L70,24 C74,24 76,26 76,30 L76,60 C76,64 74,66 70,66 L44,66 L30,78 L32,66 L26,66 C22,66 20,64 20,60 Z" fill="url(#lime)" stroke="#6a8e28"/>'
            '<path d="M48,58 C40,52 34,48 34,42 C34,38 37,35 41,35 C44,35 46,37 48,40 C50,37 52,35 55,35 C59,35 62,38 62,42 C62,48 56,52 48,58 Z" fill="url(#rose)" stroke="#a8325a"/>')
    kit.write(A, "icon_message_1", kit.svg(96, 96, body))


# People are drawn as round portraits in a 128 box: background, shoulders, face, hair, and what marks each one.
def portrait(bg, skin, hair_back, hair_front, clothes, extra="", eyes="ink", cheeks=True):
    clip = '<clipPath id="round"><circle cx="64" cy="64" r="60"/></clipPath>'
    face = (
        f'<ellipse cx="64" cy="66" rx="30" ry="32" class="{skin}"/>'
        f'<circle cx="52" cy="68" r="4" class="{eyes}"/><circle cx="76" cy="68" r="4" class="{eyes}"/>'
        '<circle cx="50.5" cy="66.5" r="1.4" class="shine"/><circle cx="74.5" cy="66.5" r="1.4" class="shine"/>'
        '<path d="M58,82 C61,86 67,86 70,82" fill="none" stroke="#8a4a3a"/>'
    )
    if cheeks:
        face += ('<ellipse cx="44" cy="78" rx="5" ry="3" fill="#ff9cb0" fill-opacity="0.6"/>'
                 '<ellipse cx="84" cy="78" rx="5" ry="3" fill="#ff9cb0" fill-opacity="0.6"/>')
    body = (
        f'<circle cx="64" cy="64" r="62" fill="url(#{bg})" stroke="{kit.PALETTE[bg][2]}"/>'
        f'<g clip-path="url(#round)">{hair_back}'
        f'<path d="M16,128 C18,104 38,96 64,96 C90,96 110,104 112,128 Z" class="{clothes}"/>'
        f'{face}{hair_front}{extra}</g>'
        f'<circle cx="64" cy="64" r="62" fill="none" stroke="{kit.PALETTE[bg][2]}"/>'
    )
    return kit.svg(128, 128, body, extra_defs=clip)


def people():
    # the heroine: a young gardener in a straw hat
    kit.write(A, "image_heroine", portrait(
        "lime", "skin",
        '<path d="M28,60 C26,98 40,110 50,104 L78,104 C88,110 102,98 100,60 Z" class="brown"/>',
        '<path d="M34,62 C34,40 48,34 64,34 C80,34 94,40 94,62 C86,52 76,48 64,50 C52,48 42,52 34,62 Z" class="brown"/>'
        '<ellipse cx="64" cy="40" rx="52" ry="12" class="tan"/>'
        '<path d="M38,40 C38,20 50,14 64,14 C78,14 90,20 90,40 C80,44 48,44 38,40 Z" class="tan"/>'
        '<path d="M38,36 C50,40 78,40 90,36 L90,40 C78,44 50,44 38,40 Z" class="rose"/>',
        "green", '<path d="M52,102 L64,112 L76,102" fill="none" stroke="#ffffff" style="stroke-width:3"/>'))
    friends = {
        # 1 Mina, the heroine's friend: a pink bob with a flower clip
        1: ("pink", "skin", '<path d="M30,60 C28,90 36,98 46,96 L82,96 C92,98 100,90 98,60 Z" class="rose"/>',
            '<path d="M32,66 C30,42 46,32 64,32 C82,32 98,42 96,66 C90,54 80,50 70,52 C64,44 52,46 44,52 C38,54 34,60 32,66 Z" class="rose"/>'
            '<circle cx="88" cy="48" r="7" class="yellow"/>', "white", ""),
        # 2 Yuri of the flower shop: hair in a bun, a flower behind the ear, a green apron
        2: ("peach", "skin", '<circle cx="64" cy="30" r="14" class="wood"/>',
            '<path d="M34,66 C32,44 46,36 64,36 C82,36 96,44 94,66 C88,54 78,48 64,48 C50,48 40,54 34,66 Z" class="wood"/>'
            '<circle cx="36" cy="56" r="6" class="red"/><circle cx="36" cy="56" r="2" class="yellow"/>',
            "leaf", '<path d="M44,104 L44,128 M84,104 L84,128" stroke="#ffffff" style="stroke-width:3"/>'),
        # 3 Sota of the cafe by the station: short dark hair, a brown apron over a white shirt
        3: ("sand", "peach", "",
            '<path d="M34,62 C30,38 46,28 64,28 C84,28 98,40 94,62 C90,50 84,46 74,48 L64,42 L56,48 C48,46 38,52 34,62 Z" class="brown"/>',
            "white", '<path d="M40,106 C50,102 78,102 88,106 L92,128 L36,128 Z" class="brown"/>'
                     '<path d="M54,100 L64,108 L74,100" fill="none" stroke="#a89c8c" style="stroke-width:2"/>'),
        # 4 Riko the photography student: a beret and round glasses
        4: ("sky", "skin", '<path d="M30,60 C26,96 34,110 44,110 L84,110 C94,110 102,96 98,60 Z" class="ink"/>',
            '<path d="M34,64 C32,44 46,36 64,36 C82,36 96,44 94,64 C86,56 76,52 64,52 C52,52 42,56 34,64 Z" class="ink"/>'
            '<ellipse cx="60" cy="36" rx="32" ry="12" class="red"/><circle cx="60" cy="24" r="3" class="red"/>',
            "yellow", '<circle cx="52" cy="68" r="9" fill="none" stroke="#2e2420" style="stroke-width:2.5"/>'
                      '<circle cx="76" cy="68" r="9" fill="none" stroke="#2e2420" style="stroke-width:2.5"/><path d="M61,68 L67,68" stroke="#2e2420" style="stroke-width:2.5"/>'
                      '<path d="M30,104 L98,128" stroke="#2e2420" style="stroke-width:3"/>'),
        # 5 Yu, the little boy next door: a cap on backwards, freckles
        5: ("yellow", "peach", "", '<path d="M36,62 L38,46 L46,50 L50,38 L58,44 L64,34 L72,44 L80,38 L82,50 L90,46 L92,62 C86,56 76,54 64,54 C52,54 42,56 36,62 Z" class="orange"/>',
            "red", '<path d="M34,46 C36,28 50,22 64,22 C78,22 92,28 94,46 Z" class="teal"/><path d="M36,44 L14,40 L16,48 L38,48 Z" class="teal"/>'
                   '<circle cx="46" cy="76" r="1.2" class="brown-dot"/><circle cx="50" cy="79" r="1.2" class="brown-dot"/>'
                   '<circle cx="82" cy="76" r="1.2" class="brown-dot"/><circle cx="78" cy="79" r="1.2" class="brown-dot"/>'),
        # 6 Grandma, who taught the heroine to garden: grey hair in a bun, glasses, a shawl
        6: ("lilac", "peach", '<circle cx="64" cy="28" r="13" class="grey"/>',
            '<path d="M32,68 C30,44 44,34 64,34 C84,34 98,44 96,68 C92,54 80,46 64,46 C48,46 36,54 32,68 Z" class="grey"/>'
            '<ellipse cx="52" cy="68" rx="9" ry="7" fill="none" stroke="#94683a" style="stroke-width:2"/>'
            '<ellipse cx="76" cy="68" rx="9" ry="7" fill="none" stroke="#94683a" style="stroke-width:2"/><path d="M61,68 L67,68" stroke="#94683a" style="stroke-width:2"/>',
            "purple", '<path d="M24,110 C40,100 88,100 104,110 L64,128 Z" class="rose"/>'),
    }
    for n, (bg, skin, back, front, clothes, extra) in friends.items():
        kit.write(A, f"icon_ch_{n:02d}", portrait(bg, skin, back, front, clothes, extra))
    clip = '<clipPath id="round"><circle cx="64" cy="64" r="60"/></clipPath>'
    mob = ('<circle cx="64" cy="64" r="62" fill="url(#grey)" stroke="#6e6a64"/>'
           '<g clip-path="url(#round)"><circle cx="64" cy="56" r="24" fill="#ffffff" fill-opacity="0.7"/>'
           '<path d="M20,128 C22,100 40,88 64,88 C88,88 106,100 108,128 Z" fill="#ffffff" fill-opacity="0.7"/></g>')
    kit.write(A, "icon_mob", kit.svg(128, 128, mob, extra_defs=clip))


def main():
    flower_pictures()
    sprouts()
    photo_backgrounds()
    message_icon()
    people()


if __name__ == "__main__":
    main()
