"""Unpacks the game's typeface, with its licence."""
from pipeline import npm


def inputs(project):
    return [npm.LOCK_FILE]


def generate(project):
    nunito = npm.package("@expo-google-fonts/nunito")
    return {
        "Fonts/Nunito-ExtraBold.ttf": (nunito / "800ExtraBold/Nunito_800ExtraBold.ttf").read_bytes(),
        "Fonts/Nunito-LICENSE.txt": (nunito / "LICENSE_FONT").read_bytes(),
    }
