#!/usr/bin/env python3
"""Writes a development save in which the story is played up to a mission.

    scripts/save-at.py MISSION DIR [--scrambled]

DIR (made if missing) gets the files a player's data folder holds when every story mission
before MISSION (its id in assets/data/missions/Quests.json, e.g. DeliverSeeds) is done:

- player_done_quests.save: those missions, oldest first, each completed a second apart and
  ending now;
- prefs.json: the points and Marvoltites their rewards add up to (the source-information
  window's mission pays none), minus the price of each tool
  a done mission needed (bought in the store on the way) and minus the donation when the
  donation mission is done;
- player_tools_inventory.save: those tools; the bag and the upgrades are empty (every material
  a done mission needed was used up by it);
- gameData.json: welcomed, the intro seen, the flag and the dug greenhouse standing in the
  middle of their areas once their missions are done. With --scrambled it is written in the
  released build's scrambled form (docs/save-format.md), which the development build cannot
  read.

The game starts from such a folder at the splash and goes on to the base. Everything is read
from the shipped data, so the save follows the catalogue when it changes. The folder's other
files are left as they are; the files above are replaced.
"""
import argparse
import json
import os
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

CODEWORD = "MarvoltColony#16"
# The mission kinds the game never completes: tips and hints in the list only.
NEVER_COMPLETED = {4, 7}  # Upgrade, RoverHint
# Missions the game records as done without paying their reward: the source-information window
# only writes the record.
UNREWARDED = {"InfoSource"}
# Where the game keeps the placed objects, by the mission that places them.
PLACED = {"PlantFlag": "flagLocation", "DigGreenhouse": "greenhouseLocation"}
# The donation robot takes this many Marvoltites when the player says yes.
DONATION_MISSION = "DonateMarvoltites"
DONATION_PREFAB = "prefabs/missions/DonationRobotArea"
DEFAULT_DONATION = -80

# The 64-bit binary date: ticks of 100 ns since 0001-01-01, the top bit marks the local form.
TICKS_PER_SECOND = 10_000_000
UNIX_EPOCH_TICKS = 621_355_968_000_000_000
LOCAL_MASK = 1 << 63


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def story_chain():
    """The story missions in catalogue order, as their Quests.json entries."""
    quests = {q["id"]: q for q in load_json(ASSETS / "data/missions/Quests.json")}
    listed = load_json(ASSETS / "data/missions/QuestList.json")["quests"]
    return [quests[e["asset"]] for e in listed if quests[e["asset"]]["questType"] not in NEVER_COMPLETED]


def items():
    return {item["id"]: item for item in load_json(ASSETS / "data/inventory/Items.json")}


def prefab(name):
    return load_json(ASSETS / (name + ".json"))


def area_centre(area_prefab):
    position = prefab(area_prefab)["transform"]["position"]
    return {axis: float(position.get(axis, 0)) for axis in ("x", "y", "z")}


def donation():
    """The donation robot's `donation` as its prefab sets it, else the component's default."""

    def search(node):
        if isinstance(node, dict):
            if "donation" in node and isinstance(node["donation"], int):
                return node["donation"]
            return next((found for value in node.values() if (found := search(value)) is not None), None)
        if isinstance(node, list):
            return next((found for value in node if (found := search(value)) is not None), None)
        return None

    found = search(prefab(DONATION_PREFAB))
    return DEFAULT_DONATION if found is None else found


def binary_date(unix_seconds):
    ticks = int(unix_seconds * TICKS_PER_SECOND) + UNIX_EPOCH_TICKS
    bits = ticks | LOCAL_MASK
    return str(bits - (1 << 64))  # the signed 64-bit value


def slot(item, amount):
    return {"AllowedItems": [], "item": item["data"], "amount": amount, "price": 0}


def scramble(text):
    """XORs UTF-16 unit i with codeword unit i mod 16 and gives the UTF-8 bytes of the result."""
    units = text.encode("utf-16-le", "surrogatepass")
    out = bytearray()
    for i in range(0, len(units), 2):
        unit = int.from_bytes(units[i:i + 2], "little") ^ ord(CODEWORD[(i // 2) % len(CODEWORD)])
        out += unit.to_bytes(2, "little")
    return out.decode("utf-16-le", "surrogatepass").encode("utf-8", "surrogatepass")


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def write(path, data):
    tmp = path.with_name("." + path.name + ".tmp-saveat")
    tmp.write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))
    os.replace(tmp, path)


def build_save(mission_id):
    chain = story_chain()
    names = [q["id"] for q in chain]
    if mission_id not in names:
        raise SystemExit(f"save-at: no story mission {mission_id!r}; the chain is: {' '.join(names)}")
    done = chain[: names.index(mission_id)]
    catalogue = items()

    rewarded = [q for q in done if q["id"] not in UNREWARDED]
    points = sum(q["points"] for q in rewarded)
    marvoltites = sum(q["marvoltites"] for q in rewarded)
    tools = []
    for quest in done:
        for tool in quest["requiredTools"]:
            if tool["asset"] not in tools:
                tools.append(tool["asset"])
                marvoltites -= catalogue[tool["asset"]]["price"]
    if any(q["id"] == DONATION_MISSION for q in done):
        marvoltites += donation()
    if marvoltites < 0:
        raise SystemExit(f"save-at: the rewards before {mission_id} do not pay for the tools")

    now = time.time()
    completed = [
        {"questID": q["questID"], "level": q["level"], "completedAt": binary_date(now - (len(done) - i))}
        for i, q in enumerate(done, start=1)
    ]
    game_data = {
        "welcomed": True,
        "flagLocation": {"x": 0.0, "y": 0.0, "z": 0.0},
        "greenhouseLocation": {"x": 0.0, "y": 0.0, "z": 0.0},
        "collectedItems": [],
        "onlineDoneLevels": [],
        "selectedRobotIndex": 0,
        "selectedRobotPrimaryColor": "",
        "selectedRobotSecondaryColor": "",
        "player": {"name": "", "id": 0, "email": "", "password": ""},
        "playMusic": True,
        "playSfx": True,
        "viewedIntroVideo": True,
        "viewedOutroVideo": False,
    }
    for quest in done:
        if quest["id"] in PLACED:
            game_data[PLACED[quest["id"]]] = area_centre(quest["questArea"])
    return {
        "player_done_quests.save": compact(completed),
        "prefs.json": json.dumps({"PlayerMarvoltites": marvoltites, "PlayerPoints": points}, indent=2),
        "player_inventory.save": compact({"ItemSlots": []}),
        "player_tools_inventory.save": compact({"ItemSlots": [slot(catalogue[t], 1) for t in tools]}),
        "player_upgrades_inventory.save": compact({"ItemSlots": []}),
        "gameData.json": compact(game_data),
    }, len(done)


def main():
    parser = argparse.ArgumentParser(description="Write a save with the story played up to MISSION.")
    parser.add_argument("mission", help="the first mission not done, e.g. DeliverSeeds")
    parser.add_argument("dir", type=Path, help="the data folder to write (made if missing)")
    parser.add_argument("--scrambled", action="store_true", help="the released build's form of gameData.json")
    args = parser.parse_args()

    files, done = build_save(args.mission)
    if args.scrambled:
        files["gameData.json"] = scramble(files["gameData.json"])
    args.dir.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        write(args.dir / name, data)
    print(f"save-at: {done} missions done before {args.mission} in {args.dir}")


if __name__ == "__main__":
    sys.exit(main())
