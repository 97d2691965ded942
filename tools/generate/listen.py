#!/usr/bin/env python3
"""Records a play of each game through the real mixer, to judge the sound by ear and by eye.

    tools/generate/listen.py FOLDER

Writes main.wav and arena.wav there: the main game's home screen, a course to its finish and the win screen; the arena
game's map, a level and its finish. With sox installed it also prints their levels, and draws a spectrogram of each
beside it. Plain Python 3; build/drive must be built.
"""

import json
import os
import shutil
import subprocess
import sys

import screens


def main_play(drive):
    drive.wait_for_home()
    drive("tap MenuHome.buttonShop")
    drive("wait 1")
    drive("tap MenuShop.buttonBack")
    drive("wait 1")
    drive("tap 0.5 0.5")
    drive("pilot 120")
    drive.wait_for("MenuWin")
    drive("wait 5")


def arena_play(drive):
    screens.arena_to_map(drive)
    drive("wait 3")
    drive.tap_button("button level 1", wait=1)
    drive.tap_button("Play", wait=3)
    drive("pilot 120")
    drive("wait 5")


PLAYS = {
    "main": (main_play, ["--remote", json.dumps(screens.MAIN_REMOTE)]),
    "arena": (arena_play, ["--scene", "arenas", "--level", "assets/levels/arena/Level.34/Level.34.level.json"]),
}


def record(name, folder):
    play, arguments = PLAYS[name]
    wav = os.path.join(folder, name + ".wav")
    drive = screens.Drive(arguments + ["--sound", wav])
    try:
        play(drive)
    finally:
        drive.close()
    return wav


def inspect(wav):
    stats = subprocess.run(["sox", wav, "-n", "stats"], capture_output=True, text=True).stderr
    wanted = ("Pk lev dB", "RMS lev dB", "RMS Pk dB", "Flat factor", "Pk count", "Length s")
    print(os.path.basename(wav))
    for line in stats.splitlines():
        if line.startswith(wanted):
            print("   ", line)
    subprocess.run(["sox", wav, "-n", "remix", "-", "spectrogram", "-x", "1600", "-y", "400", "-z", "90",
                    "-o", wav[:-4] + "_spectrogram.png"], check=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    recordings = [record(name, folder) for name in PLAYS]
    if shutil.which("sox"):
        for wav in recordings:
            inspect(wav)
    return 0


if __name__ == "__main__":
    sys.exit(main())
