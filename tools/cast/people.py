"""Who there is. Hair is drawn about the head's centre; the head is 232 wide and 216 high."""
from dataclasses import dataclass

from cast.pen import (AMBER, BLUE, BROWN, DEEP_BLUE, GREEN, GREY, INK, NAVY, ORANGE, PINK, PURPLE, RED, ROSE, YELLOW,
                      discs)


@dataclass(frozen=True)
class Hairstyle:
    front: str = ""
    back: str = ""


@dataclass(frozen=True)
class Person:
    skin: tuple[str, str]  # The colour and its shade.
    hair: str
    hairstyle: str
    top: str
    legs: str | None = None  # Trousers; without them the top is a dress.
    shoes: str = INK
    wears: tuple[str, ...] = ()  # Extras that are always on.
    head_scale: float = 1
    body_scale: float = 1


FAIR, WARM, OLIVE = ("#FFD7B5", "#F3B98F"), ("#F6C9A0", "#E3AB7E"), ("#E5B17E", "#CE9660")
BRONZE, DEEP = ("#C68A5E", "#A96F48"), ("#9C6644", "#80502F")
ADULT = 0.92

PARTED = "M-117 8q-10-122 117-122t117 122q-34-26-117-78q-83 52-117 78z"
SWEPT = "M-118 14q-8-128 118-128t118 128q-22-30-40-76q-70 56-196 76z"
FRINGE = "M-118 12q-10-126 118-126t118 126q-12-22-18-52q-100-14-200 0q-6 30-18 52z"

HAIRSTYLES = {
    "bald": Hairstyle(back="M-138-30a34 42 0 1 0 68 0a34 42 0 1 0-68 0M70-30a34 42 0 1 0 68 0a34 42 0 1 0-68 0"),
    "bob": Hairstyle(SWEPT, "M-134 10q-4-132 134-132t134 132q4 70-4 92q-6 16-40 16h-180q-34 0-40-16q-8-22-4-92z"),
    "bun": Hairstyle("M-118 10q-10-124 118-124t118 124q-10-30-26-48q-64 0-92-36q-28 36-92 36q-16 18-26 48z",
                     discs(46, (0, -122))),
    "buns": Hairstyle(PARTED, discs(46, (-96, -92), (96, -92))),
    "curl": Hairstyle("M-6-80q-30-14-22-42q10-26 40-18q20 8 14 26q-10-14-24-10q-20 10-8 44z"),
    "curls": Hairstyle(discs(36, (-92, -50), (-60, -82), (-20, -96), (20, -96), (60, -82), (92, -50)),
                       discs(40, (-104, -24), (-96, -72), (-56, -106), (0, -116), (56, -106), (96, -72), (104, -24))),
    "long": Hairstyle(PARTED, "M-130 0q0-124 130-124t130 124q0 60 10 130q4 44-50 44h-180q-54 0-50-44q10-70 10-130z"),
    "pigtails": Hairstyle(FRINGE, "M-96-56q-62-8-58 66q2 44-6 66q54 4 64-66zM96-56q62-8 58 66q-2 44 6 66q-54 4-64-66z"),
    "ponytail": Hairstyle(SWEPT, "M-60-100q-60-56-98 0q-18 34-10 84q4 34-10 56q66-4 70-90z"),
    "quiff": Hairstyle("M-116 4q-14-84 40-104q30-36 100-30q40 2 66-8q6 26-6 44q40 30 32 98q-10-40-30-60"
                       "q-80 16-168-4q-24 22-34 64z"),
    "short": Hairstyle("M-116 4q-12-120 116-120t116 120q-10-44-32-62q-84-16-168 0q-22 18-32 62z"),
    "spiky": Hairstyle("M-116 4q-8-50 6-76l-12-26l34-2l4-32l36 14l20-30l28 26l32-24l16 30l38-12l2 32l32 4l-10 26"
                       "q12 26 6 70q-12-40-32-56l-28 10l-22-16l-34 16l-32-16l-24 16l-28-10q-20 16-32 56z"),
    "tuft": Hairstyle("M-116 4q-14-112 88-118q10-26 40-26q-8 12-4 22q24-20 50-10q-14 8-14 18q82 22 72 114"
                      "q-14-44-40-60q-60 32-150 6q-30 18-42 54z"),
}

PEOPLE = {
    "baby": Person(FAIR, "#B5733A", "curl", YELLOW, YELLOW, shoes=AMBER, wears=("bib",), body_scale=0.66),
    "bruno": Person(WARM, BROWN, "short", RED, NAVY, wears=("beard",), head_scale=ADULT),
    "dad": Person(DEEP, "#212121", "short", AMBER, DEEP_BLUE, head_scale=ADULT),
    "grandma": Person(WARM, GREY, "bun", "#E0679B", wears=("glasses", "pearls"), head_scale=ADULT),
    "grandpa": Person(WARM, GREY, "bald", GREEN, "#6D4534", wears=("glasses", "moustache"), head_scale=ADULT),
    "juno": Person(BRONZE, INK, "buns", ROSE),
    "ken": Person(OLIVE, INK, "quiff", "#14B8B0", NAVY, head_scale=ADULT),
    "mei": Person(WARM, "#212121", "pigtails", "#14B8B0"),
    "milo": Person(FAIR, "#6D4534", "tuft", BLUE, NAVY),
    "mum": Person(FAIR, "#D3583E", "bob", PURPLE, head_scale=ADULT),
    "ollie": Person(FAIR, ORANGE, "spiky", GREEN, DEEP_BLUE, wears=("freckles",)),
    "pia": Person(FAIR, "#F5BE3C", "ponytail", PINK, DEEP_BLUE),
    "rosa": Person(BRONZE, "#4A2A26", "long", ORANGE, head_scale=ADULT),
    "tess": Person(FAIR, "#F5BE3C", "long", DEEP_BLUE, head_scale=ADULT),
    "theo": Person(DEEP, "#212121", "curls", PURPLE, NAVY),
}
