"""Plays a score into the bytes of a mono 16-bit WAV file."""

import io
import math
import wave
from array import array
from functools import cache
from operator import mul

from .instruments import INSTRUMENTS, fade, mix_into

EFFECT_RATE = 44100
TUNE_RATE = 22050
# Every tune is equally loud, and stays under the effects. Decibels below full scale.
TUNE_RMS = -29
TUNE_PEAK = -12
# (seconds, strength) of the room's echoes; the times share no rhythm, so they blur.
ECHOES = ((0.031, 0.5), (0.067, -0.45), (0.109, 0.38), (0.173, -0.3), (0.251, 0.22), (0.367, -0.14))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def glide(samples, semitones, count):
    """Reads the samples ever faster or slower, arriving at the new pitch after `count` of them."""
    result, position = [], 0.0
    while position < len(samples) - 1:
        index = int(position)
        result.append(samples[index] + (samples[index + 1] - samples[index]) * (position - index))
        position += 2 ** (semitones / 12 * min(1, len(result) / count))
    return result


def mix(notes, rate):
    @cache
    def play(instrument, gain, pitch, semitones, length):
        # A glide uses samples up at a changing speed, so it needs a note of a different length.
        octaves = semitones / 12
        stretch = (2**octaves - 1) / (octaves * math.log(2)) if octaves else 1
        samples = INSTRUMENTS[instrument].play(440 * 2 ** ((pitch - 69) / 12), length * stretch, rate)
        if semitones:
            samples = glide(samples, semitones, length * rate)
        return [sample * gain for sample in samples]

    track = []
    for note in notes:
        samples = play(note.instrument, note.gain, note.pitch, note.glide, max(round(note.length, 3), 0.001))
        mix_into(track, round(note.start * rate), samples)
    return track


def add_room(track, share, rate):
    # Echoing only the change between samples 2 ms apart keeps the bass dry and even.
    gap = rate // 500
    bright = [now - then for now, then in zip(track + [0.0] * gap, [0.0] * gap + track)]
    for delay, strength in ECHOES:
        gain = share * strength / 2
        mix_into(track, int(delay * rate), [sample * gain for sample in bright])


def close_loop(track, count):
    """Lays what rings past the end over the beginning, which leaves no seam."""
    loop = [0.0] * count
    for start in range(0, len(track), count):
        mix_into(loop, 0, track[start : start + count])
    return loop


def render(score):
    rate = TUNE_RATE if score.loop else EFFECT_RATE
    track = mix(score.notes, rate)
    if score.room:
        add_room(track, score.room, rate)
    if score.loop:
        track = close_loop(track, round(score.length * rate))
    peak = max(map(abs, track), default=0)
    if not peak:
        raise ValueError("nothing can be heard")
    if score.loop:
        rms = math.sqrt(sum(map(mul, track, track)) / len(track))
        gain = min(amplitude(TUNE_RMS) / rms, amplitude(TUNE_PEAK) / peak)
    else:
        while abs(track[-1]) < peak * amplitude(-46):
            track.pop()
        fade(track, 0, rate // 100)
        gain = amplitude(score.peak) / peak

    scale = gain * 32767
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes(array("h", [round(sample * scale) for sample in track]))
    return data.getvalue()
