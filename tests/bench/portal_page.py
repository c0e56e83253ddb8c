#!/usr/bin/env python3
"""Time to answer the parents' portal's signed-in page for an account with many logged actions.

    tests/bench/portal_page.py [BIN_DIR] [--db POSTGRES_URL] [--actions N] [--requests N]

Starts marvolt-service (BIN_DIR, default build/release/bin) on a free loopback port with a fresh
database (SQLite in a temporary folder, or a schema of its own on the PostgreSQL URL given,
dropped afterwards), signs an account up, logs N actions for it the way the game's queue sends
them (action/logBulk; a mix of answers, missions, feelings, collected items... over the last 60
days), signs in to the portal and fetches /parents again and again, one request at a time. Prints
the median, the 95th percentile and the slowest answer, and the same for the JSON download.
"""

import argparse
import http.client
import json
import os
import random
import statistics
import subprocess
import tempfile
import time
import urllib.parse

KEY = "0123456789abcdef0123456789abcdef"
TICKS_AT_UNIX_EPOCH = 621355968000000000
TICKS_PER_SECOND = 10_000_000
TYPES = [
    ("CollectItem", '{"id":"BlueStone"}'), ("CorrectAnswer", '{"question":"q"}'), ("WrongAnswer", '{"question":"q"}'),
    ("CompletedQuest", '{"questID":%d,"level":0}'), ("Feeling", '{"Choice" : "happyToggle","Time(seconds)" : "2.5"}'),
    ("BatteryCharge", '{"percentageChange":40}'), ("EnergyDepleted", "{}"), ("ConsumeItem", '{"id":"Glass"}'),
    ("DonateMarvoltite", '{"DonateMarvoltite" : "True"}'), ("CompleteOnlineLevel", '{"RoomID" : "r-2026-1-1","Level" : "%d"}'),
    ("goToMission", '{"questID":3}'), ("startPlaying", '{"Type" : "Offline"}'),
]


def ticks(seconds_ago=0.0):
    return TICKS_AT_UNIX_EPOCH + int((time.time() - seconds_ago) * TICKS_PER_SECOND)


def request(port, method, path, body=None, headers=None):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=120)
    try:
        connection.request(method, path, body=body, headers=headers or {})
        response = connection.getresponse()
        return response.status, dict(response.getheaders()), response.read()
    finally:
        connection.close()


def api(port, operation, body, time_ticks=None):
    status, _, answer = request(port, "POST", "/api/" + operation, json.dumps(body),
                                {"x-api-key": KEY, "Device": "tablet", "Time": str(time_ticks or ticks()),
                                 "Content-Type": "application/json"})
    if status != 200:
        raise SystemExit(f"{operation}: {status} {answer[:200]!r}")


def fill(port, actions):
    api(port, "home/signup", {"name": "Sara", "email": "sara@example.org", "password": "secret1"},
        ticks(90 * 24 * 3600))
    rng = random.Random(7)
    batch = []
    for i in range(actions):
        kind, data = TYPES[rng.randrange(len(TYPES))]
        if "%d" in data:
            data = data % rng.randint(1, 30)
        batch.append({"time": str(ticks(rng.uniform(0, 60 * 24 * 3600))), "type": kind, "data": data})
        if len(batch) == 5000 or i == actions - 1:
            api(port, "action/logBulk", {"logs": batch})
            batch = []


def timed(port, path, cookie, count):
    seconds = []
    for _ in range(count):
        start = time.perf_counter()
        status, _, body = request(port, "GET", path, headers={"Cookie": cookie})
        seconds.append(time.perf_counter() - start)
        if status != 200:
            raise SystemExit(f"{path}: {status}")
    return seconds, len(body)


def report(name, seconds, size):
    ms = sorted(s * 1000 for s in seconds)
    p95 = ms[int(len(ms) * 0.95) - 1]
    print(f"{name}: {len(ms)} requests, {size} bytes; median {statistics.median(ms):.1f} ms, "
          f"p95 {p95:.1f} ms, max {ms[-1]:.1f} ms")


def psql(url, statement):
    subprocess.run(["psql", url, "-qc", statement], check=True, capture_output=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir", nargs="?", default="build/release/bin")
    parser.add_argument("--db", default="")
    parser.add_argument("--actions", type=int, default=100_000)
    parser.add_argument("--requests", type=int, default=50)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        db, schema = os.path.join(folder, "service.sqlite3"), ""
        if args.db:
            schema = f"marvolt_portal_bench_{os.getpid()}"
            psql(args.db, f"CREATE SCHEMA {schema}")
            db = args.db + ("&" if "?" in args.db else "?") + "options=-csearch_path%3D" + schema
        settings = os.path.join(folder, "settings.json")
        with open(settings, "w") as f:
            json.dump({"api_key": KEY}, f)
        log = open(os.path.join(folder, "service.log"), "w")
        service = subprocess.Popen([os.path.join(args.bin_dir, "marvolt-service"), "--port", "0", "--db", db,
                                    "--settings", settings], stdout=subprocess.PIPE, stderr=log, text=True)
        try:
            port = int(service.stdout.readline().rsplit(":", 1)[1])
            started = time.perf_counter()
            fill(port, args.actions)
            print(f"{args.actions} actions logged in {time.perf_counter() - started:.1f} s "
                  f"({'PostgreSQL' if schema else 'SQLite'})")
            status, headers, _ = request(port, "POST", "/parents/signin",
                                         urllib.parse.urlencode({"email": "sara@example.org", "password": "secret1"}),
                                         {"Content-Type": "application/x-www-form-urlencoded"})
            if status != 303:
                raise SystemExit(f"sign-in: {status}")
            cookie = headers["Set-Cookie"].split(";")[0]
            timed(port, "/parents", cookie, 3)  # warm the caches
            report("GET /parents", *timed(port, "/parents", cookie, args.requests))
            report("GET /parents/data.json", *timed(port, "/parents/data.json", cookie, max(3, args.requests // 10)))
        finally:
            service.terminate()
            service.wait(timeout=60)
            log.close()
            if schema:
                psql(args.db, f"DROP SCHEMA {schema} CASCADE")


if __name__ == "__main__":
    main()
