"""Reads the notation of `.sound` files (docs/sounds.md) into timed notes."""

import re
from dataclasses import dataclass, field

from pipeline.project import ContentError

from .instruments import INSTRUMENTS

SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "dim": (0, 3, 6),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
}


@dataclass
class Note:
    instrument: str
    gain: float
    start: float  # seconds
    length: float  # seconds
    pitch: int  # 60 is middle C
    glide: int = 0  # semitones travelled over the length


@dataclass
class Score:
    loop: bool = False
    peak: float = -6.0  # decibels below full scale; effects only
    room: float = 0.0  # share of reverberation
    length: float = 0.0  # seconds
    notes: list = field(default_factory=list)


def parse_pitch(word):
    match = re.fullmatch(r"([a-g])([#b]?)(\d)", word)
    if not match:
        raise ValueError(f"'{word}' is not a note")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def parse_chord(word):
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", word)
    if not match or match[3] not in CHORD_KINDS:
        raise ValueError(f"'{word}' is not a chord")
    root = SEMITONES[match[1].lower()] + ACCIDENTALS[match[2]]
    return [root + interval for interval in CHORD_KINDS[match[3]]]


def chord_pitches(word, chord, lowest):
    """The pitches that `*` or a chord degree stands for, counted up from `lowest`."""
    if word == "*":  # Folding into one octave keeps successive chords close together.
        return [lowest + (tone - lowest) % 12 for tone in chord]
    root = lowest + (chord[0] - lowest) % 12
    intervals = {"1": 0, "3": chord[1] - chord[0], "5": chord[2] - chord[0]}
    intervals |= {"8": 12, "10": 12 + intervals["3"]}
    if word not in intervals:
        raise ValueError(f"'{word}' is not a chord degree")
    return [root + intervals[word]]


def statements(text):
    """Yields (line number, words); an indented line continues the statement above it."""
    current = None
    for number, line in enumerate(text.splitlines(), 1):
        words = re.sub(r"(^|\s)#.*", "", line).split()
        if words and current and line[0].isspace():
            current[1].extend(words)
        elif words:
            if current:
                yield current
            current = (number, words)
    if current:
        yield current


class Reader:
    def __init__(self):
        self.score = Score()
        self.bar_seconds = 1.0
        self.swing = 0.5
        self.beats = 1
        self.phrases = {}
        self.chords = []

    def read(self, words):
        match words:
            case ["loop"]:
                self.score.loop = True
            case ["peak", decibels]:
                self.score.peak = float(decibels)
                if self.score.peak > -1:
                    raise ValueError("the peak must be -1 or lower")
            case ["room", share]:
                self.score.room = float(share)
            case ["seconds", seconds]:
                self.bar_seconds = positive(seconds)
            case ["tempo", per_minute, beats]:
                self.beats = positive(beats)
                self.bar_seconds = 60 / positive(per_minute) * self.beats
            case ["swing", share]:
                self.swing = float(share)
            case ["chords", *body]:
                self.chords = [[parse_chord(word) for word in bar] for bar in self.bars(body)]
            case [name, "=", *body]:
                self.phrases[name] = self.bars(body)
            case [instrument, gain, "from", lowest, *body] if instrument in INSTRUMENTS:
                self.add_voice(instrument, positive(gain), parse_pitch(lowest), self.bars(body))
            case [instrument, gain, *body] if instrument in INSTRUMENTS:
                self.add_voice(instrument, positive(gain), parse_pitch("c4"), self.bars(body))
            case _:
                raise ValueError(f"cannot read '{' '.join(words[:3])}'")

    def bars(self, words):
        bars = []
        for bar in filter(None, (text.split() for text in " ".join(words).split("|"))):
            if not bar[0].startswith("$"):
                bars.append(bar)
                continue
            for word in bar:
                if word[1:] not in self.phrases:
                    raise ValueError(f"'{word}' is not a phrase")
                bars += self.phrases[word[1:]]
        if not bars:
            raise ValueError("there are no bars")
        return bars

    def seconds_at(self, bars):
        beat, part = divmod(bars * self.beats, 1)
        swung = 2 * part * self.swing if part < 0.5 else 1 - 2 * (1 - part) * (1 - self.swing)
        return (beat + swung) * self.bar_seconds / self.beats

    def add_voice(self, instrument, gain, lowest, bars):
        if self.chords:
            if len(self.chords) % len(bars):
                raise ValueError(f"{len(bars)} bars do not go into the {len(self.chords)} bars of chords")
            bars = bars * (len(self.chords) // len(bars))
        self.score.length = max(self.score.length, len(bars) * self.bar_seconds)
        sounding = []
        for index, bar in enumerate(bars):
            for step, word in enumerate(bar):
                start = self.seconds_at(index + step / len(bar))
                if word != "-":
                    accent = 1.0 if step * self.beats % len(bar) == 0 or not self.score.loop else 0.8
                    pitches = self.pitches(word, index, step, len(bar), lowest)
                    sounding = [Note(instrument, gain * accent, start, 0, *pitch) for pitch in pitches]
                    self.score.notes += sounding
                for note in sounding:
                    note.length = self.seconds_at(index + (step + 1) / len(bar)) - note.start

    def pitches(self, word, bar, step, steps, lowest):
        """The (pitch, glide) pairs that one step plays."""
        if word == ".":
            return []
        if word == "*" or word.isdigit():
            if not self.chords:
                raise ValueError(f"'{word}' needs chords above it")
            chords = self.chords[bar]
            return [(pitch, 0) for pitch in chord_pitches(word, chords[step * len(chords) // steps], lowest)]
        paths = [[parse_pitch(end) for end in note.split(">", 1)] for note in word.split("+")]
        return [(path[0], path[-1] - path[0]) for path in paths]


def positive(word):
    if not float(word) > 0:
        raise ValueError(f"'{word}' must be above zero")
    return float(word)


def parse(text, name):
    reader = Reader()
    for line, words in statements(text):
        try:
            reader.read(words)
        except ValueError as error:
            raise ContentError(f"{name}:{line}: {error}") from None
    if not reader.score.notes:
        raise ContentError(f"{name}:1: there are no notes")
    return reader.score
