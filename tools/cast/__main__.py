"""Shows the cast.

  list                     every person, pose, face and extra, and where the hands are in each pose
  hands NAME...            where the hands are, from the picture's centre with y up
  sheet -o PNG NAME...     a labelled sheet; a NAME is PERSON-POSE-FACE[+EXTRA...], or people, poses, faces or extras
"""
import argparse
import sys
from itertools import cycle
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parents[1])

from cast.extras import EXTRAS
from cast.faces import FACES
from cast.figure import Figure, draw
from cast.people import PEOPLE
from cast.poses import POSES
from pipeline.project import ContentError
from pipeline.sheet import write_sheet

MODELS = ("milo", "juno", "dad", "mum", "ken")
SAMPLES = {
    "people": [f"{person}-wave-smile" for person in PEOPLE],
    "poses": [f"{person}-{pose}-smile" for person, pose in zip(cycle(MODELS), POSES)],
    "faces": [f"{person}-head-{face}" for person, face in zip(cycle(MODELS), FACES)],
    "extras": [f"{person}-stand-smile+{extra}" for person, extra in zip(cycle(MODELS), EXTRAS)],
}


def main():
    parser = argparse.ArgumentParser("tools/cast", description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("command", choices=["list", "hands", "sheet"])
    parser.add_argument("names", nargs="*", default=["people"])
    parser.add_argument("-o", "--output", default="cast.png")
    args = parser.parse_intermixed_args()
    names = [sample for name in args.names for sample in SAMPLES.get(name, [name])]
    if args.command == "sheet":
        write_sheet([(name, draw(name)) for name in names], args.output, (176, 220), "#D9F1FC")
    elif args.command == "hands":
        for name in names:
            figure = Figure(name)
            print(name, *(figure.hands() if figure.pose else ["has no hands"]))
    else:
        for title, table in (("people", PEOPLE), ("faces", FACES), ("extras", EXTRAS)):
            print(f"{title}:", *table)
        print("poses, with the left and the right hand:")
        for pose in POSES:
            print(f"  {pose:16}", *Figure(f"milo-{pose}-smile").hands())


try:
    main()
except ContentError as error:
    sys.exit(str(error))
