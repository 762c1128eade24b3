"""Puts a person, a pose, a face and extras together as SVG."""
import cmath
import math
from dataclasses import replace

from cast.extras import EXTRAS
from cast.faces import FACES
from cast.pen import TONGUE, box, darker, faint, line, mirrored, moved, oval, shape
from cast.people import HAIRSTYLES, PEOPLE
from cast.poses import POSES
from pipeline.project import ContentError, unknown

SIZE, LYING_SIZE, HEAD_SIZE = (480, 640), (640, 320), (360, 360)
MIDDLE, NECK, SHOULDERS, HIPS, SOLES = 240, 298, 330, 460, 627
HEAD_RADIUS = 108
UNDER_HAT = '<clipPath id="under-hat"><rect x="-200" y="-62" width="400" height="300"/></clipPath>'


def draw(name):
    """The picture for PERSON-POSE-FACE[+EXTRA...]. The pose "head" gives the head alone."""
    figure = Figure(name)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{figure.size[0]}" height="{figure.size[1]}" '
            f'color="{figure.person.hair}">{UNDER_HAT}{figure.elements()}</svg>\n')


def _find(kind, name, table):
    if name not in table:
        raise ContentError(unknown(kind, name, table))
    return table[name]


def _turned(point, degrees):
    """The point turned clockwise about the hips."""
    turned = complex(point[0] - MIDDLE, point[1] - HIPS) * cmath.rect(1, math.radians(degrees))
    return MIDDLE + turned.real, HIPS + turned.imag


class Figure:
    def __init__(self, name):
        base, *extras = name.split("+")
        words = base.split("-")
        if len(words) < 3:
            raise ContentError("expected PERSON-POSE-FACE")
        self.person = _find("person", words[0], PEOPLE)
        self.pose = _find("pose", "-".join(words[1:-1]), {**POSES, "head": None})
        self.face = _find("face", words[-1], FACES)
        self.extras = [_find("extra", extra, EXTRAS) for extra in (*self.person.wears, *extras)]
        for extra in self.extras:
            self.person = replace(self.person, **extra.changes)
        self.size = HEAD_SIZE if not self.pose else LYING_SIZE if self.pose.lying else SIZE

    def elements(self):
        if not self.pose:
            return moved("translate(180 200)", self._hair("back"), self._head())
        pose, scale = self.pose, self.person.body_scale
        upper = f"translate({pose.shift[0]} {pose.shift[1]}) rotate({pose.lean} {MIDDLE} {HIPS})"
        at_head = (f"translate({MIDDLE} {NECK}) scale({self.person.head_scale / scale:.3f}) "
                   f"translate(0 {-HEAD_RADIUS}) rotate({pose.tilt})")
        figure = moved(
            f"translate({MIDDLE} {SOLES}) scale({scale}) translate({-MIDDLE} {-SOLES})",
            self._layer("ground"),
            moved(upper, self._layer("back"), moved(at_head, self._hair("back"))),
            self._legs(),
            moved(upper, self._arms(in_front=False), self._torso(), moved(at_head, self._head()),
                  self._arms(in_front=True)),
            pose.marks)
        return moved("translate(0 400) rotate(-90)", figure) if pose.lying else figure

    def hands(self):
        """Where the picture's left and right hands are, from its centre with y up."""
        pose, scale = self.pose, self.person.body_scale
        places = []
        for arm in pose.arms:
            x, y = _turned((arm.x, arm.y), pose.lean)
            x = MIDDLE + (x + pose.shift[0] - MIDDLE) * scale
            y = SOLES + (y + pose.shift[1] - SOLES) * scale
            if pose.lying:
                x, y = y, 400 - x
            places.append((round(x - self.size[0] / 2), round(self.size[1] / 2 - y)))
        return places

    def _layer(self, name):
        return "".join(getattr(extra, name) for extra in self.extras)

    def _hair(self, side):
        hair = shape(getattr(HAIRSTYLES[self.person.hairstyle], side), self.person.hair)
        covered = any(extra.covers_hair for extra in self.extras)
        return f'<g clip-path="url(#under-hat)">{hair}</g>' if covered else hair

    def _head(self):
        skin, shade = self.person.skin
        turn = f"translate({12 if self.pose and self.pose.facing else 0} 0)"
        return "".join([
            mirrored(oval(114, 20, 20, 24, shade)), oval(0, 0, 116, HEAD_RADIUS, skin),
            moved(turn, faint(0.4, mirrored(oval(76, 46, 18, 12, TONGUE)))), self._layer("chin"), self._hair("front"),
            moved(turn, oval(0, 32, 9, 7, shade), self.face, self._layer("face")), self._layer("hat")])

    def _torso(self):
        person = self.person
        torso = self._layer("torso")
        if person.legs:
            top = shape(torso, person.top) if torso else box(172, NECK, 136, 160, 34, person.top)
            clothes = box(181, 420, 118, 70, 26, person.legs) + top
        else:
            clothes = shape("M196 300h88q18 0 22 24l30 156q4 22-20 22h-152q-24 0-20-22l30-156q4-24 22-24z", person.top)
        return clothes + self._layer("body") + oval(MIDDLE, 300, 30, 22, person.skin[1]) + self._layer("collar")

    def _arms(self, in_front):
        skin, shade = self.person.skin
        sleeves = hands = ""
        for shoulder, arm in zip((190, 290), self.pose.arms):
            if arm.in_front == in_front:
                sleeves += line(f"M{shoulder} {SHOULDERS}Q{arm.bend_x} {arm.bend_y} {arm.x} {arm.y}",
                                darker(self.person.top), 38)
                # A hand held to the face needs shade and fingers to be seen against it.
                if in_front and arm.y < NECK:
                    hands += oval(arm.x, arm.y, 30, 33, shade) + line(
                        f"M{arm.x - 9} {arm.y - 27}v18m18-18v18", darker(shade, 0.2), 4)
                else:
                    hands += oval(arm.x, arm.y, 24, 24, skin)
        return sleeves + hands

    def _legs(self):
        person, pose = self.person, self.pose
        colour, width = (person.legs, 50) if person.legs else (person.skin[0], 38)
        legs = ""
        for side, leg in zip((-1, 1), pose.legs):
            if pose.one_leg and side == 1:
                continue
            x, y = _turned((MIDDLE + 32 * side, HIPS), pose.lean)
            toe = 10 if pose.facing else 10 * side
            legs += line(f"M{x + pose.shift[0]:.0f} {y + pose.shift[1]:.0f}Q{leg.bend_x} {leg.bend_y} {leg.x} {leg.y - 8}",
                         colour, width)
            legs += moved(f"rotate({leg.angle} {leg.x} {leg.y - 8})", oval(leg.x + toe, leg.y + 10, 38, 21, person.shoes))
        if not person.legs:
            legs += shape(pose.lap, person.top)
        return legs
