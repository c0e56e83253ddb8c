#!/usr/bin/env python3
"""Hostile clients against a real marvolt-service, and what honest clients see meanwhile.

Starts the service from BIN_DIR on a free loopback port with a fresh database in a temporary
folder (or on the PostgreSQL URL given with --db), runs four scenes and prints their figures:

  guessers     saveJson latency (median, max) while N clients guess passwords and flood sign-ups
  timing       sign-in time of an unknown account against a wrong password (medians)
  bad-device   honest action/log answers while 4 clients send a Device that is not UTF-8
  idle-sockets honest requests while IDLE sockets sit open and idle, against a service allowed
               IDLE_LIMIT descriptors (so that IDLE exceeds it without exhausting this script)

  tests/bench/web_hostile_load.py [BIN_DIR] [--db URL] [--clients 16] [--idle 5000] [--idle-limit 4096]
"""
import argparse
import http.client
import json
import os
import socket
import statistics
import subprocess
import tempfile
import threading
import time

KEY = "0123456789abcdef0123456789abcdef"
TICKS_AT_UNIX_EPOCH = 621355968000000000


def ticks():
    return TICKS_AT_UNIX_EPOCH + int(time.time() * 10_000_000)


class Service:
    def __init__(self, bin_dir, db, folder, descriptor_limit=0):
        settings = os.path.join(folder, "settings.json")
        with open(settings, "w") as f:
            json.dump({"api_key": KEY}, f)
        self.log = open(os.path.join(folder, "service.log"), "w")
        command = [os.path.join(bin_dir, "marvolt-service"), "--port", "0", "--db", db, "--settings", settings]
        if descriptor_limit:
            command = ["prlimit", f"--nofile={descriptor_limit}:{descriptor_limit}", "--"] + command
        self.process = subprocess.Popen(
            command,
            stdout=subprocess.PIPE, stderr=self.log, text=True)
        line = self.process.stdout.readline()
        self.port = int(line.rsplit(":", 1)[1])

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)
        self.log.close()


def call(port, operation, body, device="phone", timeout=30):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    try:
        connection.request("POST", "/api/" + operation, body=json.dumps(body),
                           headers={"x-api-key": KEY, "Device": device, "Time": str(ticks()),
                                    "Content-Type": "application/json"})
        response = connection.getresponse()
        return response.status, response.read()
    finally:
        connection.close()


def raw(port, device_bytes, body):
    payload = json.dumps(body).encode()
    request = (b"POST /api/action/log HTTP/1.1\r\nHost: x\r\nConnection: close\r\nx-api-key: " + KEY.encode() +
               b"\r\nDevice: " + device_bytes + b"\r\nTime: " + str(ticks()).encode() +
               b"\r\nContent-Length: " + str(len(payload)).encode() + b"\r\n\r\n" + payload)
    with socket.create_connection(("127.0.0.1", port), timeout=30) as s:
        s.sendall(request)
        answer = b""
        while chunk := s.recv(65536):
            answer += chunk
    return answer


def run_for(seconds, workers, target):
    stop = threading.Event()
    threads = [threading.Thread(target=target, args=(i, stop)) for i in range(workers)]
    for t in threads:
        t.start()
    time.sleep(seconds)
    stop.set()
    for t in threads:
        t.join()


def guessers(port, clients):
    call(port, "home/signup", {"name": "Ada", "email": "ada@example.org", "password": "secret1"})
    latencies = []

    def flood(i, stop):
        n = 0
        while not stop.is_set():
            n += 1
            if i % 2:
                call(port, "home/login", {"email": "ada@example.org", "password": f"guess{n}"}, f"bot{i}")
            else:
                call(port, "home/signup", {"name": "Bot", "email": f"bot{i}x{n}@example.org", "password": "password"},
                     f"bot{i}")

    def saver():
        time.sleep(0.5)
        for n in range(20):
            start = time.perf_counter()
            call(port, "home/saveJson", {"key": "gameData", "data": str(n)})
            latencies.append((time.perf_counter() - start) * 1000)

    t = threading.Thread(target=saver)
    t.start()
    run_for(5, clients, flood)
    t.join()
    print(f"guessers: {clients} hashing clients, saveJson median {statistics.median(latencies):.1f} ms, "
          f"max {max(latencies):.1f} ms")


def timing(port):
    wrong, unknown = [], []
    for i in range(5):
        call(port, "home/signup", {"name": "U", "email": f"user{i}@example.org", "password": "secret1"})
    for i in range(5):
        start = time.perf_counter()
        call(port, "home/login", {"email": f"user{i}@example.org", "password": "wrong-password"})
        wrong.append((time.perf_counter() - start) * 1000)
        start = time.perf_counter()
        call(port, "home/login", {"email": f"nobody{i}@example.org", "password": "wrong-password"})
        unknown.append((time.perf_counter() - start) * 1000)
    print(f"timing: unknown account {statistics.median(unknown):.1f} ms, "
          f"wrong password {statistics.median(wrong):.1f} ms (medians of 5)")


def bad_device(port):
    counts = {"honest_ok": 0, "honest_failed": 0, "hostile_400": 0, "hostile_other": 0}
    lock = threading.Lock()

    def client(i, stop):
        while not stop.is_set():
            if i < 4:
                answer = raw(port, b"\xff\xfe", {"type": "A"})
                key = "hostile_400" if answer.startswith(b"HTTP/1.1 400") else "hostile_other"
            else:
                status, _ = call(port, "action/log", {"type": "CollectItem", "data": "{}"}, f"honest{i}")
                key = "honest_ok" if status == 200 else "honest_failed"
            with lock:
                counts[key] += 1

    run_for(5, 12, client)
    print("bad-device: 4 hostile and 8 honest clients for 5 s: " + ", ".join(f"{k} {v}" for k, v in counts.items()))


def idle_sockets(port, count):
    sockets, refused = [], 0
    for _ in range(count):
        try:
            sockets.append(socket.create_connection(("127.0.0.1", port), timeout=5))
        except OSError:
            refused += 1
    ok = failed = 0
    start = time.perf_counter()
    for _ in range(20):
        try:
            status, _ = call(port, "action/log", {"type": "A"}, timeout=10)
            ok += status == 200
            failed += status != 200
        except OSError:
            failed += 1
    elapsed = time.perf_counter() - start
    for s in sockets:
        s.close()
    print(f"idle-sockets: {len(sockets)} idle sockets open ({refused} refused by this machine), "
          f"honest requests ok {ok}, failed {failed}, in {elapsed:.1f} s")


def psql(url, statement):
    done = subprocess.run(["psql", url, "-qc", statement], capture_output=True)
    if done.returncode:
        raise SystemExit(done.stderr.decode())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir", nargs="?", default="build/release/bin")
    parser.add_argument("--db", default="")
    parser.add_argument("--clients", type=int, default=16)
    parser.add_argument("--idle", type=int, default=5000)
    parser.add_argument("--idle-limit", type=int, default=4096)
    args = parser.parse_args()
    import resource
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    scenes = [(lambda p: guessers(p, args.clients), 0), (timing, 0), (bad_device, 0),
              (lambda p: idle_sockets(p, args.idle), args.idle_limit)]
    for scene, descriptor_limit in scenes:
        with tempfile.TemporaryDirectory(prefix="marvolt-hostile-") as folder:
            db, schema = os.path.join(folder, "service.sqlite3"), ""
            if args.db:
                # A schema of its own on the server, dropped afterwards; nothing else is touched.
                schema = f"marvolt_hostile_load_{os.getpid()}"
                psql(args.db, f"CREATE SCHEMA {schema}")
                db = args.db + ("&" if "?" in args.db else "?") + "options=-csearch_path%3D" + schema
            service = Service(args.bin_dir, db, folder, descriptor_limit)
            try:
                scene(service.port)
            finally:
                service.stop()
                if schema:
                    psql(args.db, f"DROP SCHEMA {schema} CASCADE")


if __name__ == "__main__":
    main()
