"""Expressions, drawn about the head's centre. The eyes are at (-44, 10) and (44, 10)."""
from cast.pen import (INK, MOUTH, RED, ROSE, TEAR, TONGUE, WHITE, YELLOW, box, drop, faint, line, mirrored, moved, oval,
                      shape, star)


def eye(x):
    return oval(x, 10, 12, 16, INK) + oval(x + 4, 3, 4, 5, WHITE)


def wide_eyes(look_x=0, look_y=2):
    return "".join(oval(x, 6, 22, 25, WHITE) + oval(x + look_x, 6 + look_y, 9, 11, INK) for x in (-44, 44))


EYES = eye(-44) + eye(44)
HAPPY_EYES = mirrored(line("M28 14q16-22 32 0"))
SHUT_EYES = mirrored(line("M28 10q16 16 32 0"))
SQUEEZED_EYES = mirrored(line("M60-2l-28 12l28 12"))
HEAVY_EYES = mirrored(shape("M31 6h26q0 20-13 20t-13-20z", INK) + line("M26 5h36", width=7))
SAD_BROWS = mirrored(line("M28-26q14 12 34 12", width=7))
SMILE = line("M-24 54q24 22 48 0")
FROWN = line("M-22 68q22-20 44 0")
WOBBLE = line("M-30 66q10-12 20 0t20 0t20 0", width=8)
GRIN = shape("M-34 44h68q-2 44-34 44t-34-44z", MOUTH) + shape("M-19 80q19-20 38 0q-19 16-38 0z", TONGUE)
TEETH = box(-36, 50, 72, 32, 15, MOUTH) + box(-31, 55, 62, 22, 10, WHITE) + line("M-11 54v24M11 54v24", MOUTH, 3)

FACES = {
    "angry": EYES + mirrored(line("M64-22l-36 14")) + FROWN,
    "asleep": SHUT_EYES + oval(0, 62, 9, 11, MOUTH),
    "blow": SHUT_EYES + mirrored(line("M42 46q-14 16 0 34", width=6)) + oval(0, 64, 10, 10, MOUTH),
    "bored": HEAVY_EYES + line("M-18 62h36"),
    "calm": SHUT_EYES + SMILE,
    "cold": mirrored(oval(76, 46, 21, 14, "#8FD3F7")) + oval(0, 32, 11, 9, TONGUE) + EYES + SAD_BROWS + TEETH,
    "crying": mirrored(line("M48 18v52", TEAR, 16) + line("M28 12q18 10 34 0"))
    + shape("M-24 78q0-32 24-32t24 32z", MOUTH),
    "determined": EYES + mirrored(line("M64-20l-36 10")) + line("M-20 60q22 12 42-6"),
    "disgusted": mirrored(oval(76, 46, 21, 14, "#A6DC7E")) + SQUEEZED_EYES
    + shape("M-14 62h30v16a15 15 0 0 1-30 0z", ROSE) + line("M-28 66q28-16 56 0"),
    "dizzy": mirrored(line("M44 10a5 5 0 0 1 10 0a11 11 0 0 1-22 0a16 16 0 0 1 32-2a21 21 0 0 1-18 22", width=6))
    + WOBBLE + star(-128, -96, 20, YELLOW) + star(132, -84, 16, YELLOW) + star(96, -134, 12, YELLOW),
    "happy": EYES + GRIN,
    "joy": HAPPY_EYES + GRIN + mirrored(line("M50 30v30", TEAR, 14)),
    "laugh": HAPPY_EYES + GRIN,
    "love": mirrored(shape("M44 34q-28-18-28-34a14 14 0 0 1 28-4a14 14 0 0 1 28 4q0 16-28 34z", RED)) + SMILE,
    "hungry": wide_eyes(11) + mirrored(line("M26-30q16-10 36-2", width=7)) + shape("M4 64l26-8l6 16a13 13 0 0 1-26 8z", ROSE)
    + line("M-28 54q28 22 58-2") + moved("translate(-22 78) scale(0.45)", shape("M0-24q16 20 16 30a16 16 0 0 1-32 0q0-10 16-30z", TEAR)),
    "neutral": EYES + line("M-16 60h32"),
    "open": EYES + oval(0, 68, 28, 26, MOUTH) + shape("M-20 86q20-22 40 0q-20 16-40 0z", TONGUE),
    "ouch": SQUEEZED_EYES + TEETH,
    "peek": wide_eyes(10) + line("M-6 62h26"),
    "puzzled": EYES + line("M-60-20h28M28-28q16-14 34-2", width=7) + line("M-16 64l34-8"),
    "sad": EYES + SAD_BROWS + FROWN,
    "scared": wide_eyes() + mirrored(line("M26-36q16 10 38 12", width=7)) + TEETH,
    "shocked": wide_eyes() + oval(0, 66, 16, 21, MOUTH),
    "shy": faint(0.7, mirrored(oval(72, 44, 26, 17, TONGUE))) + EYES + SAD_BROWS + line("M-14 58q14 12 28 0"),
    "smile": EYES + SMILE,
    "smug": HEAVY_EYES + line("M28-20q16-14 34-4", width=7) + line("M-18 62q28 10 48-12"),
    "squint": mirrored(shape("M28 10q16-9 32 0q-16 9-32 0z", INK) + line("M24-10q20-4 40 4", width=7))
    + line("M-14 62q14-8 28 0"),
    "wince": line("M-60 10q16 16 32 0") + line("M-64-14l36 6") + eye(44) + line("M64-22l-36 14") + FROWN,
    "sweating": HEAVY_EYES + SAD_BROWS + oval(0, 66, 20, 14, MOUTH) + box(-12, 66, 24, 24, 11, TONGUE)
    + drop(92, -22) + drop(-94, 4, 0.7),
    "thirsty": wide_eyes(12, 4) + mirrored(line("M28-40q14 12 34 12", width=7)) + oval(0, 66, 20, 14, MOUTH)
    + box(-12, 66, 24, 30, 11, TONGUE) + drop(92, -22) + drop(-94, 4, 0.7),
    "wink": eye(-44) + line("M28 14q16-16 32 0") + line("M-24 56q28 20 52-6"),
    "worried": EYES + SAD_BROWS + WOBBLE,
    "yawn": SHUT_EYES + SAD_BROWS + oval(0, 68, 20, 26, MOUTH) + oval(0, 83, 12, 9, TONGUE),
    "yum": HAPPY_EYES + shape("M4 64l26-8l6 16a13 13 0 0 1-26 8z", ROSE) + line("M-28 54q28 22 58-2"),
}
