import io
import math
import unittest
import wave
from array import array

from pipeline.project import ContentError, Project
from sounds import clips, render, score


def decode(data):
    with wave.open(io.BytesIO(data)) as file:
        return array("h", file.readframes(file.getnframes())), file.getframerate()


def rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


class SoundsTest(unittest.TestCase):
    def test_voices_follow_the_chords_and_repeat_to_fill_them(self):
        notes = score.parse("tempo 60 4\nchords C | Am F#  # a comment\nbass 1 from e2\n  1 - . 3", "a").notes
        self.assertEqual([(note.start, note.length, note.pitch) for note in notes],
                         [(0, 2, 48), (3, 1, 52), (4, 2, 45), (7, 1, 46)])

    def test_notes_and_sweeps_have_their_pitch_and_length(self):
        for step, cycles in [("a4", 440), ("a4>a5", 440 / math.log(2))]:
            samples, rate = decode(render.render(score.parse(f"seconds 1\nsine 1 {step}", "a")))
            rises = sum(a < 0 <= b for a, b in zip(samples[:rate], samples[1:]))
            self.assertAlmostEqual(rises, cycles, delta=2)
            self.assertAlmostEqual(len(samples) / rate, 1, delta=0.05)

    def test_a_fault_names_its_line(self):
        for line in ["kazoo 1 c4", "sine 1 h4", "sine 1 *", "sine 1 $verse", "sine 1 c4 | c4", "chords Cx", "peak 3"]:
            with self.subTest(line), self.assertRaisesRegex(ContentError, r"^a\.sound:2: "):
                score.parse(("peak -6" if "*" in line else "chords C | F | G") + "\n" + line, "a.sound")

    def test_the_games_tunes_are_long_seamless_and_quieter_than_its_effects(self):
        project = Project()
        tunes, effects = [], []
        for source, data in zip(clips.inputs(project), clips.generate(project).values()):
            with self.subTest(source.name):
                samples, rate = decode(data)
                if score.parse(source.read_text(encoding="utf-8"), source).loop:
                    self.assertGreaterEqual(len(samples) / rate, 30)
                    tail = samples[-rate // 50:]
                    steepest = max(abs(a - b) for a, b in zip(tail, tail[1:]))
                    self.assertLessEqual(abs(samples[0] - samples[-1]), steepest + 1)
                    tunes.append(rms(samples[::7]))
                else:
                    self.assertEqual((samples[0], samples[-1]), (0, 0))
                    window = rate // 20
                    effects.append(max(rms(samples[i:i + window]) for i in range(0, len(samples), window)))
        self.assertLess(max(tunes), min(effects))
