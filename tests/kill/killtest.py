#!/usr/bin/env python3
"""Kills headless games with SIGKILL at random moments and checks what is left.

    tests/kill/killtest.py TESSARY [--kills N] [--workers W] [--seed S] [--keep DIR]

Each round plays one game in a fresh data folder: a first run makes the first
guess (daily or practice), a second run plays the game to its end (a win in
four more guesses or a loss in eight more, then the result window's button)
and is killed after a random delay, a third run starts the game again and
tries one more guess. After each kill it checks that

  - every save file and its .bak in the data folder reads as a JSON object;
  - the game's result is counted at most once, and once for certain when the
    saved game has ended (won, or a board past its last row);
  - a result not counted leaves the game in its save, unfinished, and the
    next start puts it back on the boards;
  - the next start shows the result window or a board that takes a guess,
    never a dead board;
  - wins, their guess distribution and the all-modes total agree.

It prints the figures and exits 1 when any check failed. The delays are
calibrated on one run that is not killed, so they cover the whole game.
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor

# Dictionary words that are never answers (plurals, past tenses).
MISSES = ["ASKED", "ATOMS", "BOXES", "CARDS", "HOPED", "JUMPS", "LIKED", "MIXED", "NAMED"]
CHECK_GUESS = "OPENS"
SAVES = "GameSaveSetting.json"
RECORD = "SaveFile.json"
DAILY_KEY, PRACTICE_KEY = "save.dc.game.data.key", "save.game.data.key"


def write_script(folder, name, lines):
    path = os.path.join(folder, name)
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return path


def run(tessary, data, now, script, kill_after=None):
    """Runs one headless game; (return code, stderr). Killed with SIGKILL
    after kill_after seconds when it is still running then."""
    command = [tessary, "--headless", "--data-dir", data, "--now", now, "--script", script]
    # The game's analytics file stays in the round's folder, not the home.
    env = dict(os.environ, TZ="UTC", XDG_STATE_HOME=os.path.join(data, "state"))
    with subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE) as game:
        if kill_after is not None:
            try:
                game.wait(timeout=kill_after)
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
        _, err = game.communicate(timeout=120)
        return game.returncode, err.decode(errors="replace")


def read_json(path):
    with open(path, "rb") as f:
        value = json.loads(f.read())
    if not isinstance(value, dict):
        raise ValueError("not a JSON object")
    return value


def unreadable_files(data):
    bad = []
    for name in sorted(os.listdir(data)):
        if name.endswith(".json") or name.endswith(".json.bak"):
            try:
                read_json(os.path.join(data, name))
            except (OSError, ValueError) as error:
                bad.append(f"{name}: {error}")
    return bad


def stored(data, file, key, default):
    """A key of a save file as the save store reads it: the file, else its
    .bak (a write renames the old file to .bak before the new one is in)."""
    for path in (os.path.join(data, file), os.path.join(data, file + ".bak")):
        if os.path.exists(path):
            return read_json(path).get(key, default)
    return default


def record(data):
    return stored(data, RECORD, "user.data.save.key", {})


def ended(boards):
    """'win', 'loss' or None for a valid saved game; None for no valid game."""
    if len(boards) < 4 or not all(b.get("dataValidFlag") for b in boards):
        return None
    if all(b.get("result") == 0 for b in boards):
        return "win"
    if any(b.get("result") != 0 and len(b.get("hasGuessedWords", [])) >= 9 for b in boards):
        return "loss"
    return None


def valid(boards):
    return len(boards) >= 4 and all(b.get("dataValidFlag") for b in boards)


def played(rec, daily):
    return rec.get("totalPlayedDailyGameRound" if daily else "totalPlayedRound", 0)


def statistics_problems(rec):
    problems = []
    wins = rec.get("winRound", 0) + rec.get("winDailyGameRound", 0)
    if rec.get("totalWinGameInEveryMode", 0) != wins:
        problems.append(f"all-modes wins {rec.get('totalWinGameInEveryMode', 0)} != wins {wins}")
    for rounds, won in (("guessWinRound", "winRound"), ("guessDailyGameWinRound", "winDailyGameRound")):
        if sum(rec.get(rounds, {}).values()) != rec.get(won, 0):
            problems.append(f"{rounds} sums to {sum(rec.get(rounds, {}).values())}, {won} is {rec.get(won, 0)}")
    return problems


def plan(folder, daily, win, answers):
    """The game from its second guess to its end and the result window's button."""
    lines = []
    for word in (answers if win else MISSES[1:]):
        lines += [f"type {word}", "key Enter", "wait 0.05"]
    lines.append("wait 1.2")
    if not daily:
        lines += [f"tap {'GameWinView' if win else 'GameLoseView'}/nextWordBtn", "wait 1"]
    return write_script(folder, "play.scenario", lines)


def one_round(tessary, root, rng, delays):
    """Plays, kills and checks one game; (killed, problems)."""
    data = tempfile.mkdtemp(dir=root)
    try:
        daily = rng.random() < 0.5
        win = rng.random() < 0.5
        day = rng.randrange(0, 3650)
        # Each run starts a minute after the one before: game time runs on
        # from --now, and a clock behind the daily stamp is a clock error.
        at = [time.strftime(f"%Y-%m-%dT10:0{i}:00", time.gmtime(1704067200 + day * 86400)) for i in range(3)]
        now = at[0]
        first = write_script(root, "first.scenario",
                             ["tap GameGuide/okBtn", "wait 0.3"] +
                             (["tap CoreGameView/dailyBtn", "wait 0.5"] if daily else []) +
                             [f"type {MISSES[0]}", "key Enter", "wait 0.1"])
        code, err = run(tessary, data, at[0], first)
        boards = stored(data, SAVES, DAILY_KEY if daily else PRACTICE_KEY, [])
        if code != 0 or not valid(boards):
            return False, [f"first guess not saved (status {code}): {err.strip()[-300:]}"]
        answers = [b["answer"] for b in sorted(boards, key=lambda b: b["wordPos"])]
        script = plan(root, daily, win, answers)
        kind = (daily, win)
        if kind not in delays:
            start = time.monotonic()
            probe = tempfile.mkdtemp(dir=root)
            shutil.rmtree(probe)
            shutil.copytree(data, probe)
            run(tessary, probe, at[1], script)
            delays[kind] = time.monotonic() - start
            shutil.rmtree(probe)
        code, err = run(tessary, data, at[1], script, kill_after=rng.uniform(0, 1.15 * delays[kind]))
        killed = code == -signal.SIGKILL
        if not killed and code != 0:
            return False, [f"the game run failed (status {code}): {err.strip()[-300:]}"]

        problems = [f"unreadable {p}" for p in unreadable_files(data)]
        if problems:
            return killed, problems
        counted = played(record(data), daily)
        saved = stored(data, SAVES, DAILY_KEY if daily else PRACTICE_KEY, [])
        end = ended(saved)

        check = write_script(root, "restart.scenario",
                             ["expect GameWinView hidden", "expect GameLoseView hidden",
                              f"type {CHECK_GUESS}", "key Enter", "wait 1.5",
                              "expect GameWinView hidden", "expect GameLoseView hidden"])
        code, err = run(tessary, data, at[2], check)
        problems += [f"unreadable after the restart: {p}" for p in unreadable_files(data)]
        after = record(data)
        counted_after = played(after, daily)
        result_at_start = code == 1 and ("restart.scenario:1:" in err or "restart.scenario:2:" in err)
        ended_by_check = code == 1 and not result_at_start
        if code not in (0, 1):
            problems.append(f"the restart failed (status {code}): {err.strip()[-300:]}")
        if counted > 1 or counted_after > 1:
            problems.append(f"counted twice: {counted} after the kill, {counted_after} after the restart")
        if end is not None and counted_after == 0 and not (end == "loss" and not daily):
            problems.append(f"lost: the saved game ended ({end}) and the restart did not count it")
        if counted == 0 and counted_after == 0 and not ended_by_check:
            # Not counted: the game must still be there and take the guess.
            resaved = stored(data, SAVES, DAILY_KEY if daily else PRACTICE_KEY, [])
            took = any(CHECK_GUESS in b.get("hasGuessedWords", []) for b in resaved)
            if not result_at_start and not took:
                problems.append("dead board: no result window and the guess was refused")
            if not valid(saved):
                problems.append("lost: neither counted nor saved")
        elif code == 0:
            # Counted, or counted at the start: a new game must take the guess.
            resaved = stored(data, SAVES, PRACTICE_KEY, []) + stored(data, SAVES, DAILY_KEY, [])
            if not any(CHECK_GUESS in b.get("hasGuessedWords", []) for b in resaved):
                problems.append("dead board: no result window and the guess was refused")
        problems += statistics_problems(after)
        if problems:
            problems = [f"{'daily' if daily else 'practice'} {'win' if win else 'loss'} at {now}: {p}"
                        for p in problems]
        return killed, problems
    finally:
        shutil.rmtree(data, ignore_errors=True)


def worker(args):
    tessary, kills, seed, keep = args
    rng = random.Random(seed)
    root = tempfile.mkdtemp(prefix="tessary-kill.")
    delays = {}
    done = rounds = 0
    problems = []
    try:
        while done < kills:
            killed, found = one_round(tessary, root, rng, delays)
            rounds += 1
            done += killed
            problems += found
            if rounds > 4 * kills + 20:
                problems.append("too few runs were still running when their kill came")
                break
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return done, rounds, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tessary")
    parser.add_argument("--kills", type=int, default=30)
    parser.add_argument("--workers", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", default=None, help=argparse.SUPPRESS)
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.randrange(1 << 30)
    workers = max(1, min(options.workers, options.kills))
    shares = [options.kills // workers + (i < options.kills % workers) for i in range(workers)]
    start = time.monotonic()
    with ProcessPoolExecutor(workers) as pool:
        results = list(pool.map(worker, [(options.tessary, n, seed * 1000 + i, options.keep)
                                         for i, n in enumerate(shares)]))
    kills = sum(r[0] for r in results)
    rounds = sum(r[1] for r in results)
    problems = [p for r in results for p in r[2]]
    kinds = {}
    for p in problems:
        for word in ("unreadable", "twice", "lost", "dead board"):
            if word in p:
                kinds[word] = kinds.get(word, 0) + 1
    print(f"seed {seed}: {kills} kills in {rounds} games, {workers} workers, {time.monotonic() - start:.0f} s")
    print(f"unreadable files: {kinds.get('unreadable', 0)}, results counted twice: {kinds.get('twice', 0)}, "
          f"results lost: {kinds.get('lost', 0)}, dead boards: {kinds.get('dead board', 0)}, "
          f"other problems: {len(problems) - sum(kinds.values())}")
    for p in problems[:50]:
        print("  " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
