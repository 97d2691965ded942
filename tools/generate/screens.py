#!/usr/bin/env python3
"""Photographs the screens and dialogs of both games through build/drive.

    tools/generate/screens.py review FOLDER   every screen, at the narrowest, usual and widest shapes
    tools/generate/screens.py readme FOLDER   the screens among the pictures at the top of the README

Each scene is a short play by touch, so a picture shows what a player sees there. Plain Python 3.
"""

import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DRIVE = os.path.join(ROOT, "build", "drive")

MAIN_SIZES = {"narrow": "411x960", "usual": "540x960", "wide": "720x960"}
ARENA_SIZES = {"narrow": "960x720", "usual": "1280x720", "wide": "1680x720"}

# No ad card comes unasked, so that each picture shows the screen it is named after.
MAIN_REMOTE = {
    "is_disable_open_app_ad": True, "inters_endgame_show_position": 1, "min_level_start_show_ads": 99,
    "is_enable_home_reward_buttons": True, "is_enable_home_bottom_pannel": True, "is_enable_story_mode": True,
    "is_enable_xmas": True, "times_show_popup_xmas": 99,
}


class Drive:
    """One run of the driver, answering each command."""

    def __init__(self, arguments):
        self.process = subprocess.Popen([DRIVE] + arguments, cwd=ROOT, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        reply = json.loads(self.process.stdout.readline())
        if not reply.get("ok"):
            raise RuntimeError(f"{command}: {reply.get('error')}")
        return reply

    def close(self):
        self.process.stdin.close()
        self.process.wait()

    def state(self):
        return self("state")

    def screens(self):
        return self.state()["screens"]

    def tap_button(self, name, wait=0.6):
        """Taps the first button a tap would reach with that name or text."""
        for button in self.state()["buttons"]:
            if name in (button["name"], button["text"]):
                self(f"tap {button['x']} {button['y']}")
                self(f"wait {wait}")
                return
        raise RuntimeError(f"no button {name}")

    def wait_for(self, screen, limit=20):
        for _ in range(int(limit * 4)):
            if screen in self.screens():
                return
            self("wait 0.25")
        raise RuntimeError(f"{screen} never showed")

    def wait_for_home(self):
        """Until the main game's home screen has settled."""
        self.wait_for("MenuHome")
        self("wait 3")


# Main game. Each returns after the picture is taken; `shot` names it.

def main_home(drive, shot):
    drive.wait_for_home()
    shot("home")


def main_menus(drive, shot):
    drive.wait_for_home()
    # The main game's back key does nothing, so each screen is left by its own button.
    for button, name, closer in [("Shop", "shop", "Back"), ("Story", "story_locked", "Okay"),
                                 ("feature_button", "free_coins", "Close"), ("FreeBall", "free_ball_ad", None),
                                 ("Settings", "settings", "Settings"), ("Sky", "sky_1", None), ("Sky", "sky_2", None),
                                 ("Sky", "sky_3", None)]:
        drive.tap_button(button, wait=1.2)
        shot(name)
        if drive.state()["ad"]:
            drive("ad close")
        if closer:
            drive.tap_button(closer, wait=1.5)
        drive.wait_for("MenuHome")


def main_play(drive, shot):
    drive.wait_for_home()
    drive("tap 0.5 0.5")
    drive("swipe 0.5 0.35 0.5 0.5 0.2")
    drive("wait 1.2")
    shot("playing")
    drive("tap MenuInGame.buttonPause")
    drive("wait 0.8")
    shot("pause")
    drive("tap MenuPause.buttonResume")
    drive("wait 0.5")
    for fall in range(3):
        falls = drive("read GameManager.failCount")["value"]
        for swipe in range(40):
            drive("swipe 0.3 0.4 0.7 0.4 0.15" if swipe % 8 == 0 else "wait 0.5")
            if drive("read GameManager.failCount")["value"] != falls:
                break
        drive("wait 1.5")
        if fall == 0:
            shot("fallen")
    drive.wait_for("MenuLose")
    drive("wait 1.5")
    shot("lose")


def main_win(drive, shot):
    drive.wait_for_home()
    drive("pilot 120")
    drive("wait 0.4")
    shot("finish")
    drive.wait_for("MenuWin")
    drive("wait 4")
    shot("win")
    drive("tap FeatureMultipleBonus.buttonSkip")
    drive("wait 3")
    shot("home_after_win")


def main_chest(drive, shot):
    drive.wait_for_home()
    drive("pilot 120")
    drive.wait_for("PopupChest")
    drive("wait 1.5")
    shot("chest")
    for _ in range(3):
        drive.tap_button("Chest(Clone)", wait=1.5)
    shot("chest_opened")


def main_rating(drive, shot):
    drive.wait_for_home()
    drive("pilot 120")
    drive.wait_for("MenuWin")
    drive("wait 4")
    drive("tap FeatureMultipleBonus.buttonSkip")
    drive.wait_for("PopupRate")
    drive("wait 1.5")
    shot("rating")


def main_story(drive, shot):
    drive.wait_for_home()
    drive("pilot 120")
    drive.wait_for("MenuWin")
    drive("wait 4")
    drive("tap FeatureMultipleBonus.buttonSkip")
    drive("wait 3")
    drive.wait_for_home()
    drive.tap_button("Story", wait=1)
    drive("ad finish")
    drive("wait 3")
    shot("story")


def main_seasonal(drive, shot):
    drive.wait_for_home()
    drive("tap MenuHome.buttonXmasMode")
    drive("ad finish")
    drive("wait 1")
    drive.wait_for_home()
    shot("seasonal_home")
    drive("tap 0.5 0.5")
    drive("pilot 6")
    shot("seasonal_play")


def main_lose_later(drive, shot):
    drive.wait_for_home()
    drive("tap 0.5 0.5")
    for _ in range(3):
        falls = drive("read GameManager.failCount")["value"]
        while drive("read GameManager.failCount")["value"] == falls:
            drive("swipe 0.3 0.4 0.7 0.4 0.15")
            drive("wait 1")
        drive("wait 1.5")
    drive.wait_for("MenuLose")
    drive("wait 4")
    shot("lose_later")


MAIN_SCENES = [(main_home, []), (main_menus, []), (main_play, ["--level", "assets/levels/dev/plank.json"]),
               (main_win, []), (main_chest, ["--set", "currency_type_1=3"]),
               (main_rating, ["--remote", json.dumps(dict(MAIN_REMOTE, LevelToShowRate=1))]),
               (main_story, ["--remote", json.dumps(dict(MAIN_REMOTE, min_level_unlock_story_mode=1))]),
               (main_seasonal, []),
               (main_lose_later, ["--level", "assets/levels/dev/plank.json"])]


# Arena game.

def arena_consent(drive, shot):
    drive.wait_for("DialogConsent")
    drive("wait 1")
    shot("consent")
    drive.tap_button("Age")
    drive.tap_button("OK", wait=1.5)
    shot("help")
    drive("back")
    drive("wait 1")
    shot("map")


def arena_to_map(drive):
    drive.wait_for("DialogConsent")
    drive("wait 1")
    drive.tap_button("Age")
    drive.tap_button("OK", wait=1.5)
    drive("back")
    drive("wait 1")


def arena_menus(drive, shot):
    arena_to_map(drive)
    for button, name in [("button level 1", "level"), ("button level 2", "locked_level")]:
        drive.tap_button(button, wait=1)
        shot(name)
        drive("back")
        drive("wait 1")


def arena_play(drive, shot):
    arena_to_map(drive)
    drive.tap_button("button level 1", wait=1)
    drive.tap_button("Play", wait=4)
    shot("playing")
    drive("back")
    drive("wait 1")
    shot("pause")
    drive("back")
    drive("wait 1")
    for _ in range(60):
        drive("swipe 0.5 0.2 0.5 0.8 0.2")
        if "DialogFinish" in drive.screens():
            break
    drive("wait 2.5")
    shot("finish")
    drive.tap_button("OK", wait=1.5)
    shot("finish_after")
    drive.tap_button("Next", wait=3)
    shot("map_after")
    drive.tap_button("button level 1", wait=1.2)
    shot("record")


def arena_help(drive, shot):
    drive.wait_for("DialogConsent")
    drive("wait 1")
    drive.tap_button("Age")
    drive.tap_button("OK", wait=1.5)
    for page in range(2, 5):
        drive.tap_button("Next", wait=1)
        shot(f"help_{page}")


def arena_short_of(drive, shot):
    arena_to_map(drive)
    drive.tap_button("button level 1", wait=1)
    drive.tap_button("Play", wait=1.5)
    shot("no_lives")
    drive("back")
    drive("wait 1")
    drive.tap_button("button level 1", wait=1)
    drive.tap_button("FreePlay", wait=1.5)
    shot("no_wildcards")


def arena_gift(drive, shot):
    arena_to_map(drive)
    drive.tap_button("ButtonNotifications", wait=1.5)
    shot("gift")


def arena_map_opened(drive, shot):
    arena_to_map(drive)
    drive("wait 2")
    shot("map_opened")
    drive("swipe 0.8 0.5 0.2 0.5 0.3")
    drive("wait 2")
    shot("map_page_2")


ARENA_SCENES = [(arena_consent, []), (arena_menus, []), (arena_play, []), (arena_help, []),
                (arena_short_of, ["--set", "kLives=0", "--set", "kWildcards=0"]),
                (arena_gift, []),
                (arena_map_opened, ["--set", "kBonusStartPoints=40"])]


# The README's pictures: what the games look like in play, at their usual shapes.

def readme_home(drive, shot):
    drive.wait_for_home()
    drive("wait 0.6")
    shot("main_1_home")


def readme_win(drive, shot):
    drive.wait_for_home()
    drive("pilot 120")
    drive.wait_for("MenuWin")
    drive("wait 3.5")
    shot("main_4_win")


def readme_arena(drive, shot):
    arena_to_map(drive)
    drive("wait 2")
    shot("arena_1_map")


# The courses in play are the world's pictures, which tools/pictures takes.
README_MAIN = [(readme_home, []), (readme_win, [])]


def readme(folder):
    jobs = [(scene, ["--size", MAIN_SIZES["usual"], "--remote", json.dumps(MAIN_REMOTE)] + extra, "")
            for scene, extra in README_MAIN]
    jobs.append((readme_arena, ["--scene", "arenas", "--size", ARENA_SIZES["usual"]], ""))
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda job: run(job[0], job[1], folder, job[2], ".jpg"), jobs))
    return all(results)


def run(scene, arguments, folder, prefix, extension=".png"):
    drive = Drive(arguments)
    try:
        scene(drive, lambda name: drive(f"shot {os.path.join(folder, prefix + name)}{extension}"))
    except Exception as error:  # a scene that fails still leaves the others' pictures
        print(f"{prefix}{scene.__name__}: {error}", file=sys.stderr)
        return False
    finally:
        drive.close()
    return True


def review(folder):
    jobs = []
    for shape, size in MAIN_SIZES.items():
        arguments = ["--size", size, "--remote", json.dumps(MAIN_REMOTE)]
        jobs += [(scene, arguments + extra, f"main_{shape}_") for scene, extra in MAIN_SCENES]
    for shape, size in ARENA_SIZES.items():
        arguments = ["--scene", "arenas", "--size", size]
        jobs += [(scene, arguments + extra, f"arena_{shape}_") for scene, extra in ARENA_SCENES]
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda job: run(job[0], job[1], folder, job[2]), jobs))
    return all(results)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("review", "readme"):
        print(__doc__, file=sys.stderr)
        return 2
    folder = os.path.abspath(sys.argv[2])
    os.makedirs(folder, exist_ok=True)
    return 0 if (review if sys.argv[1] == "review" else readme)(folder) else 1


if __name__ == "__main__":
    sys.exit(main())
