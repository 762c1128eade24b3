"""The instruments. Each turns a frequency in hertz and a length in seconds into samples."""

import cmath
import math
import random
from dataclasses import dataclass
from itertools import accumulate, repeat
from operator import add, mul

# A decay time is how long a sound takes to fall to 1/e; after this many of them it is inaudible.
DECAYS_HEARD = 5.5


def mix_into(track, start, samples):
    end = start + len(samples)
    track.extend(repeat(0.0, end - len(track)))
    track[start:end] = map(add, track[start:end], samples)


def fade(samples, fade_in, fade_out):
    """Ramps both ends, by counts of samples, so that neither clicks."""
    for i in range(min(fade_in, len(samples))):
        samples[i] *= i / fade_in
    for i in range(min(fade_out, len(samples))):
        samples[-1 - i] *= (i / fade_out) ** 2
    return samples


def band_pass(samples, hertz, sharpness, rate):
    angle = math.tau * min(hertz / rate, 0.42)
    alpha = math.sin(angle) / (2 * sharpness)
    gain, back1, back2 = (x / (1 + alpha) for x in (alpha, 2 * math.cos(angle), alpha - 1))
    result, last, before = [], 0.0, 0.0
    for sample in samples:
        state = sample + back1 * last + back2 * before
        result.append(gain * (state - before))
        before, last = last, state
    return result


@dataclass(frozen=True)
class Tone:
    """A sum of dying sine waves."""

    partials: tuple  # (frequency ratio, amplitude, decay time) each
    attack: float = 0.003
    release: float | None = None  # Without one, the note rings on whatever its length.

    def play(self, hertz, length, rate):
        samples = []
        for ratio, amplitude, decay in self.partials:
            if hertz * ratio > 0.45 * rate:
                continue
            seconds = decay * DECAYS_HEARD
            if self.release:
                seconds = min(seconds, length + self.release)
            # One complex multiplication a sample both turns and damps the wave.
            turn = cmath.exp(complex(-1 / decay, math.tau * hertz * ratio) / rate)
            wave = accumulate(repeat(turn, int(seconds * rate)), mul, initial=complex(amplitude))
            mix_into(samples, 0, [point.imag for point in wave])
        return fade(samples, int(self.attack * rate), int((self.release or 0.01) * rate))


@dataclass(frozen=True)
class Hit:
    """A burst of noise centred on the note's frequency."""

    decay: float
    sharpness: float
    attack: float = 0.001

    def play(self, hertz, length, rate):
        noise = random.Random(round(hertz))
        count = int(self.decay * DECAYS_HEARD * rate)
        burst = [noise.uniform(-4, 4) * math.exp(-i / (self.decay * rate)) for i in range(count)]
        return fade(band_pass(burst, hertz, self.sharpness, rate), int(self.attack * rate), count // 8)


class Wind:
    """Noise that swells and dies over the note's length."""

    def play(self, hertz, length, rate):
        noise = random.Random(round(hertz))
        count = int(length * rate)
        gust = band_pass([noise.uniform(-3, 3) for _ in range(count)], hertz, 2, rate)
        return [sample * math.sin(math.pi * i / count) ** 2 for i, sample in enumerate(gust)]


class Applause:
    """A small audience: each pair of hands has its own pitch and pace, and tires in its own time."""

    def play(self, hertz, length, rate):
        chance = random.Random(round(hertz))
        samples = []
        for _ in range(14):
            pitch = hertz * 2 ** chance.uniform(-0.7, 0.7)
            pace, gain = chance.uniform(0.17, 0.28), chance.uniform(0.4, 1)
            time, end = chance.uniform(0, 0.25), length * chance.uniform(0.65, 1)
            while time < end:
                clap = Hit(decay=0.009, sharpness=1.8).play(pitch * chance.uniform(0.93, 1.07), 0, rate)
                strength = gain * min(1, 2 * (1 - time / length))
                mix_into(samples, int(time * rate), [sample * strength for sample in clap])
                time += pace * chance.uniform(0.9, 1.1)
        return samples


INSTRUMENTS = {
    "musicbox": Tone(((1, 1, 0.42), (2, 0.16, 0.25), (3, 0.07, 0.12), (6.27, 0.08, 0.03))),
    "marimba": Tone(((1, 1.2, 0.2), (4, 0.28, 0.045), (9.9, 0.06, 0.012))),
    "bell": Tone(((1, 0.8, 0.45), (2, 0.3, 0.3), (2.76, 0.2, 0.18), (5.4, 0.08, 0.07))),
    "wood": Tone(((1, 1, 0.018), (2.6, 0.35, 0.008), (4.3, 0.12, 0.004)), attack=0.001),
    "pluck": Tone(tuple((n, 0.85 / n**1.3, 0.4 / n**0.8) for n in range(1, 7)), release=0.12),
    "keys": Tone(((1, 0.85, 0.9), (2, 0.3, 0.45), (3, 0.1, 0.25), (7, 0.03, 0.05)), attack=0.005, release=0.12),
    "flute": Tone(((1, 0.62, 2.5), (1.004, 0.1, 2.5), (2, 0.15, 1.5), (3, 0.05, 1)), attack=0.04, release=0.08),
    "reed": Tone(((1, 0.65, 1.2), (3, 0.22, 0.7), (5, 0.09, 0.4), (7, 0.03, 0.3)), attack=0.012, release=0.04),
    # The overtones are what a phone's small speaker makes of a bass line.
    "bass": Tone(((1, 0.85, 0.7), (2, 0.45, 0.4), (3, 0.2, 0.22), (4, 0.08, 0.12)), attack=0.008, release=0.06),
    "pad": Tone(((0.998, 0.6, 6), (1.003, 0.3, 6), (2.002, 0.2, 4), (3, 0.06, 3)), attack=0.3, release=0.4),
    "sine": Tone(((1, 1, 4),), attack=0.004, release=0.03),
    "drum": Tone(((1, 1.2, 0.055), (1.6, 0.25, 0.025)), attack=0.002),
    "tick": Hit(decay=0.012, sharpness=1.5),
    "brush": Hit(decay=0.045, sharpness=0.9, attack=0.006),
    "wind": Wind(),
    "applause": Applause(),
}
