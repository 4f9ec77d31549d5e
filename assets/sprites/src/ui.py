"""The screens' shared kit: panels, buttons, ribbon, badges, pointer, sparkles, confetti, spinner, icons.

Stretchable pieces carry a nine-slice border (data-slice, design units) on their root element.
"""
import math

import kit
from goods import coin_face, heart
from pieces import star_path

A = "ui"


def panel(name, w, h, r, fill, line, slice_, lip=0, lip_colour=None, glint=True):
    body = ""
    if lip:
        body += f'<rect x="2" y="{2 + lip}" width="{w - 4}" height="{h - 4 - lip}" rx="{r}" fill="{lip_colour}" stroke="{line}"/>'
    body += f'<rect x="2" y="2" width="{w - 4}" height="{h - 4 - lip}" rx="{r}" fill="{fill}" stroke="{line}"/>'
    if glint:
        body += (f'<path d="M{2 + r},6 L{w - 2 - r},6" stroke="#ffffff" stroke-opacity="0.7" style="stroke-width:3"/>')
    kit.write(A, name, kit.svg(w, h, body, slice_=slice_))


def panels():
    # popup window: cream with a warm rim and a soft lower shadow
    w, h = 200, 200
    body = (
        f'<rect x="6" y="12" width="{w - 12}" height="{h - 16}" rx="40" fill="#3a2410" fill-opacity="0.18"/>'
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 14}" rx="40" fill="#f2e2c4" stroke="#c9a77a"/>'
        f'<rect x="12" y="12" width="{w - 24}" height="{h - 30}" rx="32" fill="url(#cream)" stroke="none"/>'
    )
    kit.write(A, "panel_popup", kit.svg(w, h, body, slice_=(60, 60, 60, 64)))
    panel("panel_card", 100, 80, 20, "#f4e4c8", "#dcc49c", (28, 28, 28, 28), glint=False)
    panel("panel_row", 140, 100, 22, "url(#white)", "#d6c4a6", (32, 32, 32, 36), lip=4, lip_colour="#e2d2b6")
    # counter pill at the top of the home screen
    body = ('<rect x="2" y="6" width="156" height="50" rx="25" fill="#d8c4a4"/>'
            '<rect x="2" y="2" width="156" height="50" rx="25" fill="url(#white)" stroke="#c9b08a"/>')
    kit.write(A, "panel_pill", kit.svg(160, 58, body, slice_=(30, 24, 30, 28)))
    # bar across the top of the puzzle screen and the tab bar at the bottom of home
    body = ('<path d="M0,0 L160,0 L160,110 C160,118 154,124 146,124 L14,124 C6,124 0,118 0,110 Z" fill="#3a2410" fill-opacity="0.12"/>'
            '<path d="M0,0 L160,0 L160,104 C160,112 154,118 146,118 L14,118 C6,118 0,112 0,104 Z" fill="url(#cream)" stroke="none"/>')
    kit.write(A, "panel_bar", kit.svg(160, 126, body, slice_=(40, 40, 40, 46)))
    body = ('<rect x="0" y="0" width="160" height="8" fill="#3a2410" fill-opacity="0.1"/>'
            '<rect x="0" y="6" width="160" height="134" fill="url(#cream)"/>'
            '<path d="M0,7 L160,7" stroke="#e4d2b0"/>')
    kit.write(A, "tab_bar", kit.svg(160, 140, body, slice_=(40, 40, 40, 40)))
    # input field and chat bubbles
    panel("panel_input", 120, 64, 14, "#ffffff", "#c9b08a", (24, 24, 24, 24), glint=False)
    body = ('<path d="M24,4 L116,4 C128,4 136,12 136,24 L136,56 C136,68 128,76 116,76 L30,76 C26,82 18,86 8,86 '
            'C14,80 16,74 14,66 C8,62 4,54 4,46 L4,24 C4,12 12,4 24,4 Z" fill="url(#white)" stroke="#c9b08a"/>')
    kit.write(A, "bubble_friend", kit.svg(140, 90, body, slice_=(36, 30, 30, 40)))
    body = ('<path d="M116,4 L24,4 C12,4 4,12 4,24 L4,56 C4,68 12,76 24,76 L110,76 C114,82 122,86 132,86 '
            'C126,80 124,74 126,66 C132,62 136,54 136,46 L136,24 C136,12 128,4 116,4 Z" fill="url(#lime)" stroke="#6a8e28"/>')
    kit.write(A, "bubble_player", kit.svg(140, 90, body, slice_=(30, 30, 36, 40)))
    # meters of the deposit: frame (filling, then full) and the fill
    for n, (fill, line) in ((1, ("#f4e4c8", "#b8966a")), (2, ("#fff0b0", "#d09a20"))):
        panel(f"meter_frame_{n}", 120, 44, 20, fill, line, (24, 20, 24, 20), glint=False)
    body = ('<rect x="0" y="0" width="100" height="32" rx="16" fill="url(#green)"/>'
            '<rect x="8" y="5" width="84" height="7" rx="3.5" fill="#ffffff" fill-opacity="0.5"/>')
    kit.write(A, "meter_fill", kit.svg(100, 32, body, slice_=(18, 12, 18, 12)))


def glossy_button(name, w, h, top, bottom, lip, line, extra="", slice_=None):
    r = (h - 10) / 2
    body = (
        f'<rect x="3" y="10" width="{w - 6}" height="{h - 12}" rx="{r}" fill="{lip}" stroke="{line}"/>'
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 14}" rx="{r}" fill="url(#{name}g)" stroke="{line}"/>'
        f'<rect x="{r * 0.7:.1f}" y="9" width="{w - 1.4 * r:.1f}" height="{(h - 14) * 0.28:.1f}" rx="{(h - 14) * 0.14:.1f}" fill="#ffffff" fill-opacity="0.45"/>'
        + extra
    )
    defs = (f'<linearGradient id="{name}g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    kit.write(A, name, kit.svg(w, h, body, slice_=slice_ or (r + 6, 30, r + 6, 34), extra_defs=defs))


def buttons():
    glossy_button("button_green", 240, 100, "#8fe06a", "#3fb03c", "#2f8a2e", "#26702a")
    glossy_button("button_secondary", 240, 100, "#fffaf0", "#f0dcb8", "#d2b48a", "#a68150")
    glossy_button("button_pink", 240, 100, "#ffa0c0", "#f0648e", "#c84470", "#a8325a")
    glossy_button("button_grey", 240, 100, "#eeeae6", "#c6c0b8", "#a29a90", "#7c746a")
    glossy_button("button_price", 240, 100, "#8fe06a", "#3fb03c", "#2f8a2e", "#26702a",
                  extra=f'<circle cx="48" cy="45" r="26" fill="#2f8a2e" fill-opacity="0.35"/>' + coin_face(48, 43, 22),
                  slice_=(84, 30, 50, 34))
    # round icon buttons and the small plus beside the counters
    def round_button(name, top, bottom, lip, line, glyph="", d=96):
        c = d / 2
        body = (
            f'<circle cx="{c}" cy="{c + 3}" r="{c - 3}" fill="{lip}" stroke="{line}"/>'
            f'<circle cx="{c}" cy="{c - 1}" r="{c - 5}" fill="url(#{name}g)" stroke="{line}"/>'
            f'<ellipse cx="{c}" cy="{c * 0.55:.1f}" rx="{c * 0.55:.1f}" ry="{c * 0.22:.1f}" fill="#ffffff" fill-opacity="0.4"/>'
            + glyph
        )
        defs = (f'<linearGradient id="{name}g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        kit.write(A, name, kit.svg(d, d, body, extra_defs=defs))

    round_button("button_round", "#fffaf0", "#f0dcb8", "#d2b48a", "#a68150")
    round_button("button_round_pink", "#ffa0c0", "#f0648e", "#c84470", "#a8325a")
    round_button("button_plus", "#8fe06a", "#3fb03c", "#2f8a2e", "#26702a",
                 '<path d="M24,21 L24,31 M14,26 L34,26" stroke="#1f5226" style="stroke-width:9"/>'
                 '<path d="M24,17 L24,31 M17,24 L31,24" stroke="#ffffff" style="stroke-width:6"/>', d=48)
    round_button("button_close", "#ffa0c0", "#f0648e", "#c84470", "#a8325a",
                 '<path d="M23,22 L41,40 M41,22 L23,40" stroke="#ffffff" style="stroke-width:7"/>', d=64)
    # the editor's kind buttons, not chosen and chosen
    panel("bt_tool_off", 100, 100, 18, "url(#white)", "#b8a88e", (26, 26, 26, 26), lip=5, lip_colour="#d8ccb8")
    panel("bt_tool_on", 100, 100, 18, "url(#yellow)", "#b38512", (26, 26, 26, 26), lip=5, lip_colour="#d89a20")
    # switches of the pause dialog's sound rows
    body = ('<rect x="2" y="2" width="96" height="52" rx="26" fill="url(#green)" stroke="#2f7428"/>'
            '<circle cx="72" cy="28" r="21" fill="url(#white)" stroke="#2f7428"/>')
    kit.write(A, "toggle_on", kit.svg(100, 56, body))
    body = ('<rect x="2" y="2" width="96" height="52" rx="26" fill="url(#grey)" stroke="#6e6a64"/>'
            '<circle cx="28" cy="28" r="21" fill="url(#white)" stroke="#6e6a64"/>')
    kit.write(A, "toggle_off", kit.svg(100, 56, body))


def ribbon():
    body = (
        '<path d="M4,50 L80,44 L80,128 L4,134 L26,92 Z" fill="url(#rose)" stroke="#a8325a"/>'
        '<path d="M596,50 L520,44 L520,128 L596,134 L574,92 Z" fill="url(#rose)" stroke="#a8325a"/>'
        '<path d="M60,112 L80,128 L80,112 Z M540,112 L520,128 L520,112 Z" fill="#a8325a"/>'
        '<path d="M60,20 C200,4 400,4 540,20 L540,112 C400,96 200,96 60,112 Z" fill="url(#ribbon)" stroke="#a8325a"/>'
        '<path d="M72,30 C200,16 400,16 528,30" fill="none" stroke="#ffffff" stroke-opacity="0.7" style="stroke-width:4"/>'
        '<path d="M66,104 C200,88 400,88 534,104" fill="none" stroke="#ffffff" stroke-opacity="0.35" style="stroke-width:3"/>'
    )
    defs = ('<linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff9cc0"/>'
            '<stop offset="1" stop-color="#e85a8a"/></linearGradient>')
    kit.write(A, "ribbon", kit.svg(600, 140, body, slice_=(180, 40, 180, 40), extra_defs=defs))


def badges():
    kit.write(A, "badge_count", kit.svg(44, 44, '<circle cx="22" cy="22" r="19" fill="url(#rose)" stroke="#ffffff" style="stroke-width:3"/>'))
    kit.write(A, "badge_dot", kit.svg(26, 26, '<circle cx="13" cy="13" r="10" fill="url(#red)" stroke="#ffffff" style="stroke-width:3"/>'
                                      '<circle cx="10" cy="10" r="3" class="shine"/>'))
    kit.write(A, "badge_check", kit.svg(56, 56, '<circle cx="28" cy="28" r="25" fill="url(#green)" stroke="#ffffff" style="stroke-width:3"/>'
                                        '<path d="M16,29 L25,38 L41,19" fill="none" stroke="#ffffff" style="stroke-width:6"/>'))
    # the counters' label under the home buttons ("3/5")
    body = ('<rect x="2" y="2" width="76" height="32" rx="16" fill="url(#ink)" stroke="#2e2420"/>'
            '<path d="M16,8 L64,8" stroke="#ffffff" stroke-opacity="0.25" style="stroke-width:3"/>')
    kit.write(A, "badge_label", kit.svg(80, 36, body, slice_=(18, 16, 18, 18)))
    # the mark over an item button that still needs buying
    kit.write(A, "badge_buy", kit.svg(40, 40, '<circle cx="20" cy="20" r="17" fill="url(#green)" stroke="#ffffff" style="stroke-width:3"/>'
                                      '<path d="M20,11 L20,29 M11,20 L29,20" stroke="#ffffff" style="stroke-width:5"/>'))


def hand():
    body = (
        '<g transform="rotate(-20 50 60)">'
        '<path d="M36,10 C36,4 46,4 46,10 L46,48 L50,48 L50,40 C50,34 60,34 60,40 L60,50 L63,50 L63,44 C63,38 73,38 73,44 '
        'L73,54 L76,54 L76,50 C76,45 85,45 85,50 L85,76 C85,96 74,108 58,108 C42,108 32,100 26,88 L14,66 C11,60 18,54 24,60 '
        'L36,72 Z" fill="url(#white)" stroke="#6e5a4a" style="stroke-width:3"/>'
        '<path d="M50,48 L50,60 M63,50 L63,62 M76,54 L76,64" stroke="#a89c8c" style="stroke-width:2"/>'
        '<path d="M40,12 L40,40" stroke="#ffffff" style="stroke-width:3"/>'
        '<path d="M34,96 C44,104 64,106 78,96 L80,110 L34,112 Z" fill="url(#sky)" stroke="#4f86b8"/>'
        '</g>'
    )
    kit.write(A, "hand_point", kit.svg(100, 120, body))


def sparkles():
    kit.write(A, "sparkle_star", kit.svg(48, 48, f'<path d="{star_path(24, 24, 22, 5, 4)}" fill="url(#glint)" stroke="none"/>'
                                         '<circle cx="24" cy="24" r="4" fill="#ffffff"/>',
                                         extra_defs='<radialGradient id="glint"><stop offset="0" stop-color="#ffffff"/>'
                                         '<stop offset="1" stop-color="#fff0a0"/></radialGradient>'))
    kit.write(A, "sparkle_glow", kit.svg(64, 64, '<circle cx="32" cy="32" r="30" fill="url(#halo)"/>',
                                         extra_defs='<radialGradient id="halo"><stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
                                         '<stop offset="0.35" stop-color="#fff6c0" stop-opacity="0.8"/><stop offset="1" stop-color="#fff6c0" stop-opacity="0"/></radialGradient>'))
    rays = "".join(
        f'<path d="M256,256 L{256 + 260 * math.sin(math.radians(a - 7)):.1f},{256 - 260 * math.cos(math.radians(a - 7)):.1f} '
        f'L{256 + 260 * math.sin(math.radians(a + 7)):.1f},{256 - 260 * math.cos(math.radians(a + 7)):.1f} Z" fill="url(#ray)"/>'
        for a in range(0, 360, 30)
    )
    kit.write(A, "light_rays", kit.svg(512, 512, rays, extra_defs='<radialGradient id="ray" cx="256" cy="256" r="256" gradientUnits="userSpaceOnUse">'
                                       '<stop offset="0" stop-color="#fff8d8" stop-opacity="0.9"/><stop offset="1" stop-color="#fff8d8" stop-opacity="0"/></radialGradient>'))


def confetti():
    pieces = {
        1: (20, 12, '<rect x="1" y="1" width="18" height="10" rx="2" fill="url(#pink)" stroke="none"/>'),
        2: (16, 16, '<circle cx="8" cy="8" r="7" fill="url(#yellow)"/>'),
        3: (24, 14, '<path d="M2,10 C6,2 10,2 12,7 C14,12 18,12 22,4" fill="none" stroke="#3f8ee8" style="stroke-width:4"/>'),
        4: (18, 18, f'<path d="{star_path(9, 9.5, 8.5, 3.5)}" fill="url(#gold)"/>'),
        5: (16, 14, '<path d="M8,1 L15,13 L1,13 Z" fill="url(#green)"/>'),
        6: (18, 16, heart(9, 8, 0.28, "red").replace('class="red"', 'class="none" style="fill:url(#purple)"')),
    }
    for n, (w, h, body) in pieces.items():
        kit.write(A, f"confetti_{n}", kit.svg(w, h, body))


def spinner():
    dots = "".join(
        f'<circle cx="{48 + 34 * math.sin(math.radians(i * 30)):.1f}" cy="{48 - 34 * math.cos(math.radians(i * 30)):.1f}" '
        f'r="{4 + i * 0.4:.1f}" fill="#ffffff" fill-opacity="{0.2 + i * 0.07:.2f}"/>'
        for i in range(12)
    )
    kit.write(A, "spinner", kit.svg(96, 96, dots))


def icons():
    # white pictograms laid on buttons
    stroke = 'stroke="#ffffff" fill="none" style="stroke-width:7"'
    glyphs = {
        "icon_pause": '<rect x="14" y="12" width="10" height="32" rx="4" fill="#ffffff"/><rect x="32" y="12" width="10" height="32" rx="4" fill="#ffffff"/>',
        "icon_back": f'<path d="M34,10 L16,28 L34,46" {stroke}/>',
        "icon_close": f'<path d="M14,14 L42,42 M42,14 L14,42" {stroke}/>',
        "icon_settings": ("".join(f'<rect x="24" y="4" width="8" height="12" rx="2" fill="#ffffff" transform="rotate({a} 28 28)"/>' for a in range(0, 360, 45))
                          + '<circle cx="28" cy="28" r="15" fill="#ffffff"/><circle cx="28" cy="28" r="6" fill="#8a7a6a"/>'),
        "icon_mail": ('<rect x="6" y="12" width="44" height="32" rx="5" fill="#ffffff"/>'
                      '<path d="M8,15 L28,30 L48,15" fill="none" stroke="#8a7a6a" style="stroke-width:3"/>'),
        "icon_lock": ('<path d="M18,26 L18,18 C18,8 38,8 38,18 L38,26" fill="none" stroke="#ffffff" style="stroke-width:6"/>'
                      '<rect x="12" y="24" width="32" height="26" rx="6" fill="#ffffff"/><circle cx="28" cy="36" r="4" fill="#8a7a6a"/>'),
        "icon_calendar": ('<rect x="8" y="10" width="40" height="38" rx="6" fill="#ffffff"/><rect x="8" y="10" width="40" height="10" rx="4" fill="#ffd0dc"/>'
                          + "".join(f'<rect x="{13 + (i % 4) * 8}" y="{25 + (i // 4) * 8}" width="5" height="5" rx="1" fill="#c8b8a8"/>' for i in range(8))),
        "icon_bgm_on": ('<path d="M22,40 L22,12 L44,8 L44,36" fill="none" stroke="#ffffff" style="stroke-width:4"/>'
                        '<ellipse cx="17" cy="41" rx="7" ry="5.5" fill="#ffffff"/><ellipse cx="39" cy="37" rx="7" ry="5.5" fill="#ffffff"/>'),
        "icon_bgm_off": ('<path d="M22,40 L22,12 L44,8 L44,36" fill="none" stroke="#ffffff" stroke-opacity="0.55" style="stroke-width:4"/>'
                         '<ellipse cx="17" cy="41" rx="7" ry="5.5" fill="#ffffff" fill-opacity="0.55"/><ellipse cx="39" cy="37" rx="7" ry="5.5" fill="#ffffff" fill-opacity="0.55"/>'
                         '<path d="M8,8 L48,48" stroke="#ffffff" style="stroke-width:5"/>'),
        "icon_se_on": ('<path d="M8,22 L18,22 L30,10 L30,46 L18,34 L8,34 Z" fill="#ffffff"/>'
                       '<path d="M36,20 C40,24 40,32 36,36 M42,14 C50,22 50,34 42,42" fill="none" stroke="#ffffff" style="stroke-width:4"/>'),
        "icon_se_off": ('<path d="M8,22 L18,22 L30,10 L30,46 L18,34 L8,34 Z" fill="#ffffff" fill-opacity="0.55"/>'
                        '<path d="M38,20 L50,36 M50,20 L38,36" stroke="#ffffff" style="stroke-width:4"/>'),
        "icon_heart_small": heart(28, 28, 0.8, "none").replace('class="none"', 'fill="#ffffff"'),
    }
    for name, body in glyphs.items():
        kit.write(A, name, kit.svg(56, 56, body))


def calendar_and_gauge():
    # login bonus: the stamp on days already received and the frame round today
    stamp = (
        '<circle cx="40" cy="40" r="34" fill="none" stroke="#e8507e" stroke-opacity="0.85" style="stroke-width:5"/>'
        + "".join(f'<ellipse cx="40" cy="26" rx="7" ry="11" fill="#e8507e" fill-opacity="0.85" transform="rotate({a} 40 40)"/>' for a in range(0, 360, 72))
        + '<circle cx="40" cy="40" r="7" fill="#ffffff" fill-opacity="0.9"/>'
    )
    kit.write(A, "stamp_received", kit.svg(80, 80, f'<g transform="rotate(-12 40 40)">{stamp}</g>'))
    body = ('<rect x="4" y="4" width="92" height="112" rx="18" fill="none" stroke="#ffe06a" stroke-opacity="0.6" style="stroke-width:8"/>'
            '<rect x="4" y="4" width="92" height="112" rx="18" fill="none" stroke="#f0a820" style="stroke-width:4"/>')
    kit.write(A, "frame_today", kit.svg(100, 120, body, slice_=(26, 26, 26, 26)))
    # the continue offer's countdown: a ring that empties as its fill amount falls
    kit.write(A, "gauge_back", kit.svg(160, 160, '<circle cx="80" cy="80" r="70" fill="none" stroke="#e6ddd2" style="stroke-width:16"/>'
                                       '<circle cx="80" cy="80" r="78" fill="none" stroke="#c9b08a"/><circle cx="80" cy="80" r="62" fill="none" stroke="#c9b08a"/>'))
    kit.write(A, "gauge_fill", kit.svg(160, 160, '<circle cx="80" cy="80" r="70" fill="none" stroke="url(#green)" style="stroke-width:14"/>'
                                       '<path d="M30,40 A64,64 0 0 1 80,16" fill="none" stroke="#ffffff" stroke-opacity="0.5" style="stroke-width:4"/>'))


def main():
    calendar_and_gauge()
    panels()
    buttons()
    ribbon()
    badges()
    hand()
    sparkles()
    confetti()
    spinner()
    icons()


if __name__ == "__main__":
    main()
