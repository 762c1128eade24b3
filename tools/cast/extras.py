"""Hats, costumes and the like, added to a name with "+". Later ones are drawn over earlier ones."""
from dataclasses import dataclass, field

from cast.pen import (AMBER, BLUE, BROWN, DEEP_BLUE, GREEN, GREY, INK, NAVY, ORANGE, PINK, PURPLE, RED, ROSE, SNOW, TAN,
                      TEAR, WHITE, YELLOW, box, darker, discs, dots, faint, line, mirrored, moved, oval, shape, soft,
                      star)

HAIR = "currentColor"


@dataclass(frozen=True)
class Extra:
    """`hat`, `face` and `chin` are drawn about the head's centre and stay below y = -186; the rest in the picture."""
    hat: str = ""
    face: str = ""  # Over the expression.
    chin: str = ""  # Under the expression.
    body: str = ""
    collar: str = ""  # Over the body and the neck.
    back: str = ""
    torso: str = ""  # The top's outline, in its colour, in place of the usual one.
    ground: str = ""
    covers_hair: bool = False
    changes: dict = field(default_factory=dict)  # To the fields of the Person.


def hat(*elements):
    return Extra(hat="".join(elements), covers_hair=True)


def top(colour):
    return Extra(changes={"top": colour})


DOME = "M-116-56q4-84 116-84t116 84z"
BOW_TIE = mirrored(soft("M240 332l30-14v28z", RED, 4), 240) + oval(240, 332, 9, 10, darker(RED, 0.25))
SHIRT_FRONT = shape("M206 298h68l-34 96z", WHITE)
COAT = "#E4E9F5"


def belt(colour):
    return box(172, 424, 136, 26, 4, colour) + box(222, 419, 36, 36, 8, YELLOW) + box(232, 429, 16, 16, 3, colour)


def beard(colour):
    """Has a gap for the mouth."""
    return shape("M-114 16q14 46 52 36q62-30 124 0q38 10 52-36q10 118-114 124q-124-6-114-124z"
                 "M-40 62q0 30 40 30t40-30q0-16-40-16t-40 16z", colour)


def garlic(x, y):
    """A bulb of garlic, about 40 across, with its tip up."""
    return (soft(f"M{x} {y - 22}q-4 10-20 18q-8 8-4 18q6 8 24 8t24-8q4-10-4-18q-16-8-20-18z", "#FFF4DE", 3)
            + line(f"M{x - 8} {y + 18}q-4-14 8-30M{x + 8} {y + 18}q4-14-8-30", "#EBD9B6", 3))


GARLIC_STRING = line("M196 312q40 70 100 124", "#C9B48A", 5) + "".join(
    garlic(x, y) for x, y in ((206, 330), (230, 364), (258, 394), (288, 420)))


EXTRAS = {
    "apron": Extra(body=line("M212 340l-6-36M268 340l6-36", WHITE, 10) + soft("M208 340h64l6 56l18 88h-112l18-88z", WHITE, 6)
                   + line("M174 404h132", WHITE, 10) + shape("M216 428h48v14a24 22 0 0 1-48 0z", PINK)),
    "away": Extra(face=oval(0, 0, 120, 112, HAIR)),  # Seen from behind: the hair hides the face.
    "backpack": Extra(back=box(136, 316, 130, 140, 40, ORANGE), body=mirrored(line("M200 304q6 50-20 96", ORANGE, 14), 240)),
    "bandage": Extra(face=moved("translate(62 -40) rotate(-24)", box(-34, -13, 68, 26, 12, "#FFF1DC"),
                                box(-12, -13, 24, 26, 0, "#F3CFA0"))),
    "beanie": hat(dots(24, WHITE, (0, -156)), shape(DOME, BLUE), box(-122, -80, 244, 42, 20, DEEP_BLUE)),
    "beard": Extra(chin=beard(HAIR)),
    "bib": Extra(collar=shape("M190 304h100q6 84-50 84t-50-84z", WHITE) + star(240, 358, 14, BLUE)),
    "blindfold": Extra(face=box(-120, -18, 240, 54, 16, RED) + soft("M116 8l40-24l4 24zM116 10l40 16l-14 18z", RED)),
    "blue": top(BLUE),
    "bow": Extra(hat=moved("translate(70 -92) rotate(24)", mirrored(soft("M0 0l40-22v44z", ROSE, 7)),
                           dots(14, darker(ROSE, 0.25), (0, 0)))),
    "bowtie": Extra(collar=BOW_TIE),
    "burglar": Extra(chin=mirrored(oval(46, 8, 50, 34, NAVY) + oval(44, 10, 22, 22, WHITE)) + box(-116, -4, 30, 20, 4, NAVY)
                     + box(86, -4, 30, 20, 4, NAVY), body=line("M180 346h120M180 384h120M180 422h120", WHITE, 16),
                     changes={"top": NAVY, "legs": INK}),
    "cap": hat(shape(DOME, RED), dots(10, darker(RED), (0, -140)), box(-118, -68, 290, 26, 13, darker(RED, 0.22))),
    "cape": Extra(back=soft("M190 310h100q56 110 76 236q-126 26-252 0q20-126 76-236z", RED, 8),
                  body=star(240, 376, 30, YELLOW)),
    "chefhat": hat(shape(discs(50, (-70, -128), (70, -128)) + discs(56, (0, -130)), WHITE),
                   box(-96, -120, 192, 60, 0, WHITE), box(-104, -88, 208, 38, 12, COAT),
                   line("M-40-104v-22M40-104v-22", COAT, 8)),
    "chocolate": Extra(chin=shape("M-48 44q48 44 96 0q8 36-48 52q-56-16-48-52z", BROWN)
                       + dots(8, BROWN, (58, 26), (-62, 74), (40, 96))),
    "clown": Extra(face=oval(0, 30, 24, 22, RED) + faint(0.5, oval(-7, 22, 7, 5, WHITE)),
                   hat=moved("translate(40 -96) rotate(16)", box(-40, -64, 80, 56, 10, GREEN), box(-62, -14, 124, 20, 10,
                                                                                                  darker(GREEN, 0.25)),
                             dots(12, YELLOW, (26, -40))),
                   body=dots(13, YELLOW, (200, 356), (258, 342), (282, 398), (222, 420), (250, 386)),
                   collar=dots(17, WHITE, (192, 306), (216, 318), (240, 322), (264, 318), (288, 306))
                   + dots(7, ROSE, (216, 318), (264, 318)), changes={"top": RED}),
    "cowboyhat": hat(shape("M-84-70q0-96 44-92q40 16 80 0q44-4 44 92z", TAN), box(-84, -96, 168, 24, 0, BROWN),
                     shape("M-166-100q40 24 166 22q126 2 166-22q0 60-166 56q-166 4-166-56z", darker(TAN))),
    "crown": Extra(hat=soft("M-66-90l-14-68l44 30l36-46l36 46l44-30l-14 68z", YELLOW) + box(-74, -102, 148, 22, 9, AMBER)
                   + dots(10, ROSE, (0, -124))),
    "detective": Extra(hat=shape(DOME, TAN) + line("M-50-66q0-44 20-66M50-66q0-44-20-66M-88-96h176", darker(TAN, 0.25), 6)
                       + box(-144, -68, 288, 24, 12, BROWN), covers_hair=True,
                       body=shape("M172 420h136l12 84h-160z", TAN) + SHIRT_FRONT + belt(BROWN),
                       changes={"top": TAN, "legs": NAVY}),
    "doctor": Extra(body=soft("M178 420h124l8 80h-140z", COAT, 6) + shape("M208 298h64l-32 84z", TEAR)
                    + line("M240 384v118", darker(COAT), 4),
                    collar=line("M204 308q-12 66 8 80M276 308q14 40 2 62", NAVY, 7) + dots(14, NAVY, (214, 396))
                    + dots(7, GREY, (214, 396)), changes={"top": COAT, "legs": DEEP_BLUE}),
    "firefighter": Extra(hat=shape(DOME, RED) + box(-146, -68, 292, 26, 13, darker(RED, 0.22)) + star(0, -102, 24, YELLOW),
                         covers_hair=True, body=box(172, 400, 136, 20, 0, YELLOW) + line("M240 320v134", YELLOW, 10),
                         changes={"top": NAVY, "legs": NAVY}),
    "freckles": Extra(chin=mirrored(dots(3.5, TAN, (62, 40), (76, 36), (74, 50)))),
    "glasses": Extra(face=line(discs(31, (-44, 10), (44, 10)) + "M-13 6q13-9 26 0", width=7)),
    "green": top(GREEN),
    "hardhat": hat(shape(DOME, YELLOW), box(-18, -148, 36, 84, 12, AMBER), box(-134, -68, 268, 26, 13, AMBER)),
    "headphones": Extra(hat=line("M-124 0q-6-128 124-128t124 128", NAVY, 16) + mirrored(box(102, -26, 44, 88, 22, ROSE))),
    "hero": Extra(face=shape("M-118-20q0-22 24-22h188q24 0 24 22v30q0 24-24 24q-40 0-70-16q-24 12-48 0q-30 16-70 16"
                             "q-24 0-24-24zM-74 10a30 24 0 1 0 60 0a30 24 0 1 0-60 0zM14 10a30 24 0 1 0 60 0a30 24 0 1 0-60 0z",
                             PURPLE),
                  back=soft("M186 306h108q40 70 86 248l-30-16l-34 26l-40-26l-36 26l-40-26l-34 26l-30-26l-30 16q46-178 80-248z",
                            ORANGE, 8),
                  body=oval(240, 368, 34, 34, YELLOW) + shape("M226 388q-8-40 38-50q8 44-38 50z", darker(GREEN, 0.3)) + belt(ORANGE),
                  changes={"top": GREEN, "legs": DEEP_BLUE, "shoes": ORANGE}),
    "hunter": Extra(hat=shape("M-72-70l12-72h120l12 72z", darker(BROWN, 0.45)) + box(-74, -94, 148, 20, 0, darker(RED, 0.3))
                    + oval(0, -66, 176, 22, darker(BROWN, 0.55)), covers_hair=True,
                    body=shape("M172 420h136l26 136h-188z", BROWN) + line("M240 330v224", darker(BROWN, 0.3), 5)
                    + box(172, 424, 136, 22, 4, INK),
                    collar=mirrored(shape("M210 304l30 58l-10 16l-34-66z", darker(BROWN, 0.25)), 240)
                    + GARLIC_STRING, changes={"top": BROWN, "legs": NAVY}),
    "keeper": Extra(hat=shape(DOME, darker(GREEN, 0.25)) + box(-124, -70, 248, 26, 13, darker(GREEN, 0.45))
                    + oval(0, -102, 18, 18, YELLOW) + oval(0, -102, 8, 8, AMBER), covers_hair=True,
                    body=star(282, 356, 15, YELLOW), changes={"top": GREEN}),
    "lipstick": Extra(face=shape("M-30 60q14-14 30-4q16-10 30 4q-12 24-30 24t-30-24z", ROSE)
                      + shape("M-22 62q22 6 44 0", darker(ROSE, 0.3)) + faint(0.45, mirrored(oval(78, 38, 20, 12, ROSE)))),
    "magician": Extra(hat=box(-76, -174, 152, 110, 14, INK) + box(-76, -106, 152, 30, 0, ROSE)
                      + box(-130, -80, 260, 28, 14, INK), covers_hair=True,
                      back=soft("M190 310h100q50 100 66 216h-232q16-116 66-216z", ROSE, 8),
                      body=SHIRT_FRONT, collar=BOW_TIE, changes={"top": NAVY, "legs": INK}),
    "moustache": Extra(face=shape("M0 36q-26-14-44 12q26 10 44-2q18 12 44 2q-18-26-44-12z", HAIR)),
    "muddy": Extra(chin=faint(0.75, oval(-70, 52, 26, 18, BROWN), oval(60, -28, 22, 13, BROWN), dots(8, BROWN, (82, 56))),
                   body=faint(0.75, oval(216, 380, 26, 20, BROWN), oval(270, 426, 22, 16, BROWN))),
    "orange": top(ORANGE),
    "overalls": Extra(body=line("M206 304v60M274 304v60", DEEP_BLUE, 14) + box(196, 356, 88, 90, 12, DEEP_BLUE)
                      + box(172, 416, 136, 60, 16, DEEP_BLUE) + dots(6, YELLOW, (208, 370), (272, 370)),
                      changes={"legs": DEEP_BLUE}),
    "partyhat": Extra(hat=moved("rotate(14)", soft("M-44-100l44-66l44 66q-44 12-88 0z", PURPLE),
                                dots(7, YELLOW, (-18, -110), (20, -112), (0, -136)), dots(13, ROSE, (0, -172)))),
    "pearls": Extra(collar=dots(8, WHITE, (204, 316), (214, 330), (230, 338), (250, 338), (266, 330), (276, 316))),
    "pink": top(PINK),
    "pirate": Extra(hat=shape("M-156-52q10-50 56-56q30-62 100-62t100 62q46 6 56 56q-156-20-312 0z", INK)
                    + line("M-24-132l48 40M24-132l-48 40", WHITE, 10), covers_hair=True,
                    face=line("M-96-44l204 76", width=6) + oval(44, 12, 26, 24, INK),
                    body=line("M180 350h120M180 388h120", WHITE, 16) + belt(INK), changes={"top": RED, "legs": NAVY}),
    "police": Extra(hat=soft("M-104-76l-20-40q124-66 248 0l-20 40z", DEEP_BLUE, 8) + box(-112, -84, 224, 26, 6, NAVY)
                    + shape("M-104-60h208q-20 28-104 28t-104-28z", INK) + star(0, -114, 22, YELLOW), covers_hair=True,
                    body=soft("M240 322l9 60l-9 12l-9-12z", NAVY, 3) + star(280, 356, 14, YELLOW) + belt(INK),
                    changes={"top": DEEP_BLUE, "legs": NAVY}),
    "purple": top(PURPLE),
    "pyjamas": Extra(body=dots(8, WHITE, (204, 350), (244, 366), (280, 344), (212, 408), (272, 402), (242, 436)),
                     changes={"top": "#9DB7F5", "legs": "#9DB7F5", "shoes": PINK}),
    "red": top(RED),
    "santa": Extra(chin=beard(WHITE), body=line("M240 320v130", WHITE, 22) + box(166, 448, 148, 24, 12, WHITE) + belt(INK),
                   changes={"top": RED, "legs": RED, "hair": SNOW}),
    "santahat": hat(shape("M-108-70q20-104 120-104q96 0 136 92l-22 12q-14-26-32-32l14 32z", RED),
                    box(-124, -86, 248, 44, 22, WHITE), dots(24, WHITE, (144, -64))),
    "scarf": Extra(collar=box(256, 316, 38, 104, 10, darker(RED)) + box(256, 384, 38, 12, 0, WHITE)
                   + box(180, 290, 120, 44, 22, RED)),
    "round": Extra(torso="M240 298c-56 0-74 8-78 30q-56 44-50 108q6 52 60 62h136q54-10 60-62q6-64-50-108q-4-22-78-30z",
                   body=faint(0.18, line("M180 352q16 14 34 16M300 352q-16 14-34 16M190 480q50 14 100 0", INK, 5))
                   + dots(6, "#FFFFFF", (240, 372), (240, 416)) + faint(0.5, dots(6, INK, (240, 458)))),
    "shadow": Extra(ground=faint(0.12, oval(240, 620, 130, 19, INK))),
    "star": Extra(body=star(240, 366, 18, YELLOW)),  # The cape's emblem, small, pinned on the chest.
    "suit": Extra(body=SHIRT_FRONT + soft("M240 324l8 50l-8 14l-8-14z", RED, 3), changes={"top": NAVY, "legs": NAVY}),
    "sunglasses": Extra(face=mirrored(shape("M10-14h72q4 56-36 56t-36-56z", INK) + faint(0.4, line("M30 14l14-16", WHITE, 6)))
                        + line("M-108-10h216")),
    "sunhat": hat(shape("M-92-70q4-82 92-82t92 82z", YELLOW), box(-92, -94, 184, 24, 4, ROSE),
                  oval(0, -62, 166, 20, AMBER)),
    "wizardhat": hat(soft("M-86-72q40-84 96-106q40-4 62 22l-30 2q24 34 44 82z", PURPLE), star(0, -114, 18, YELLOW),
                     oval(0, -62, 156, 20, darker(PURPLE, 0.25))),
    "yellow": top(YELLOW),
}
