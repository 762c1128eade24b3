"""The game's people: anyone in any pose with any face. The build draws each one mentioned as cast/NAME.svg.

The tables in people, poses, faces and extras are in alphabetical order, so that additions seldom collide.
"""
from cast.figure import draw


def inputs(project):
    return sorted(project.mentions("cast"))


def generate(project):
    return project.draw_mentioned("cast", draw)
