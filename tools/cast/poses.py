"""How people stand. Points are in the 480 x 640 picture, y down; a pose with a direction faces right."""
from dataclasses import dataclass

from cast.pen import TEAR, line, mirrored


@dataclass(frozen=True)
class Limb:
    """A curve from the shoulder or hip, pulled towards the bend, to the hand or foot."""
    bend_x: float
    bend_y: float
    x: float
    y: float
    in_front: bool = False  # An arm that crosses the body or the face.
    angle: float = 0  # Of a shoe, in degrees clockwise.

    def flipped(self):
        return Limb(480 - self.bend_x, self.bend_y, 480 - self.x, self.y, self.in_front, -self.angle)


def both(left):
    return left, left.flipped()


DOWN, ON_HIP, PLANTED = Limb(150, 380, 142, 450), Limb(92, 384, 176, 432, True), Limb(206, 530, 206, 596)


@dataclass(frozen=True)
class Pose:
    """Limbs are the picture's left, then its right. Arms move with the upper body; legs do not."""
    arms: tuple[Limb, Limb] = both(DOWN)
    legs: tuple[Limb, Limb] = both(PLANTED)
    tilt: float = 0  # Of the head, in degrees clockwise.
    lean: float = 0  # Of the upper body about the hips.
    shift: tuple[float, float] = (0, 0)  # Of the hips and everything above.
    facing: bool = False  # Turns the face and both toes to the right.
    lying: bool = False  # Lays the figure on its back in a 640 x 320 picture, head to the left.
    lap: str = ""  # Where a dress lies over the legs.
    one_leg: bool = False  # Leaves out the picture's right leg, for a level that draws and moves it itself.
    marks: str = ""


APART = both(Limb(180, 530, 170, 596))
STRIDE = (Limb(190, 540, 160, 592, angle=14), Limb(300, 520, 312, 596))

POSES = {
    "behind": Pose(both(Limb(138, 400, 196, 448)), tilt=-3),
    "carry": Pose((Limb(200, 440, 310, 420, True), Limb(350, 420, 400, 400)), STRIDE, facing=True),
    "carry-overhead": Pose(both(Limb(50, 300, 104, 84)), APART, shift=(0, 14)),
    "cheer": Pose(both(Limb(90, 330, 66, 236)), APART),
    "cover-ears": Pose(both(Limb(70, 350, 122, 222, True))),
    "cover-eyes": Pose(both(Limb(80, 370, 196, 208, True))),
    "crossed": Pose((Limb(130, 430, 290, 392, True), Limb(350, 440, 196, 404, True)), tilt=-4),
    "dance": Pose((Limb(90, 340, 84, 250), ON_HIP.flipped()), (PLANTED, Limb(370, 500, 320, 570, angle=30)),
                  tilt=6, lean=5),
    "eat": Pose((DOWN, Limb(390, 400, 300, 276, True))),
    "fall": Pose((Limb(110, 350, 96, 280), Limb(390, 340, 410, 250)),
                 (Limb(280, 560, 330, 584, angle=-40), Limb(350, 470, 420, 486, angle=-70)),
                 tilt=-4, lean=-16, shift=(30, 30), facing=True),
    "give": Pose((DOWN, Limb(350, 410, 424, 392)), tilt=3, facing=True),
    "hips": Pose(both(ON_HIP), APART),
    "hold": Pose(both(Limb(130, 430, 210, 420, True))),
    "jump": Pose(both(Limb(90, 330, 56, 250)), both(Limb(130, 470, 150, 540, angle=-24))),
    "kick": Pose((Limb(120, 340, 84, 390), Limb(370, 350, 410, 310)), (PLANTED, Limb(340, 530, 416, 506, angle=-56)),
                 lean=-8, facing=True),
    "lie": Pose(both(Limb(160, 380, 156, 450)), lying=True),
    "one-leg": Pose(both(Limb(110, 400, 62, 378)), (Limb(220, 530, 214, 596), PLANTED.flipped()), one_leg=True),
    "point": Pose((ON_HIP, Limb(370, 340, 440, 322)), tilt=4),
    "pull": Pose((Limb(260, 440, 370, 420, True), Limb(360, 390, 430, 432)),
                 (Limb(230, 540, 226, 596), Limb(320, 540, 368, 590, angle=-20)), tilt=6, lean=-14, shift=(10, 12),
                 facing=True),
    "push": Pose((Limb(300, 390, 436, 340, True), Limb(370, 320, 420, 282)),
                 (Limb(140, 550, 76, 590, angle=20), Limb(290, 520, 250, 596)), tilt=-8, lean=14, shift=(-24, 14),
                 facing=True),
    "reach": Pose((Limb(130, 370, 110, 420), Limb(420, 310, 410, 130)),
                  (Limb(190, 540, 150, 570, angle=-30), PLANTED.flipped()), tilt=-8, lean=3),
    "run": Pose((Limb(110, 350, 112, 424), Limb(370, 410, 404, 340)),
                (Limb(190, 570, 110, 540, angle=70), Limb(350, 490, 340, 596)), tilt=2, lean=6, facing=True),
    "shiver": Pose((Limb(150, 440, 282, 366, True), Limb(330, 450, 198, 372, True)), both(Limb(240, 540, 196, 596)),
                   shift=(0, 8), marks=mirrored(line("M120 350l-14 20l14 20l-14 20l14 20M84 368l-10 16l10 16l-10 16",
                                                     TEAR, 8), 240)),
    "shrug": Pose(both(Limb(120, 420, 64, 360)), tilt=8),
    "sit": Pose((Limb(160, 420, 250, 436, True), Limb(330, 400, 336, 430)),
                (Limb(320, 470, 292, 596), Limb(384, 470, 360, 596)), shift=(-10, 30), facing=True,
                lap="M260 456q104 0 112 56q2 20-20 20h-92z"),
    "sit-floor": Pose(both(Limb(130, 380, 206, 424, True)), both(Limb(160, 606, 104, 584, angle=70)), shift=(0, 124)),
    "stand": Pose(),
    "think": Pose((ON_HIP, Limb(370, 430, 282, 296, True)), tilt=-7),
    "throw": Pose((Limb(90, 340, 70, 240), Limb(360, 370, 410, 350)), STRIDE, lean=-4, facing=True),
    "walk": Pose((Limb(140, 370, 128, 440), Limb(330, 400, 372, 420)), STRIDE, lean=2, facing=True),
    "wave": Pose((DOWN, Limb(390, 350, 410, 260)), tilt=-6),
}
