#!/usr/bin/env python3
"""tools/test-account-server started as a script starts it in the background,
with no standard input, answers until it is stopped, and stops on SIGTERM and
when its --max-seconds are up."""
import os
import signal
import subprocess
import sys
import time
import urllib.request

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SERVER = os.path.join(ROOT, "tools", "test-account-server")


def start(max_seconds):
    environment = dict(os.environ, KX_ACCOUNT_SIGNING_KEY="OutlivesItsInputKey022")
    process = subprocess.Popen([sys.executable, SERVER, "--max-seconds", str(max_seconds)], stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, text=True, env=environment)
    port = process.stdout.readline().strip()
    if not port.isdigit():
        process.kill()
        sys.exit("FAILED: the account service printed no port")
    return process, port


def answers(port):
    try:
        url = f"http://127.0.0.1:{port}/api/pellock2/user/search?q=nobody"
        with urllib.request.urlopen(url, timeout=2) as answer:
            return answer.status == 200
    except OSError:
        return False


def ended_within(process, seconds):
    try:
        process.wait(timeout=seconds)
        return True
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return False


def main():
    process, port = start(60)
    # Long past the moment a closed input was noticed.
    for _ in range(10):
        if not answers(port):
            process.kill()
            sys.exit("FAILED: the account service stopped answering with no input")
        time.sleep(0.1)
    process.send_signal(signal.SIGTERM)
    if not ended_within(process, 5):
        sys.exit("FAILED: the account service did not stop on SIGTERM")

    process, port = start(1)
    if not answers(port) or not ended_within(process, 10):
        sys.exit("FAILED: the account service did not answer, then stop when its time was up")
    print("the account service answers with no input until it is stopped or its time is up")


if __name__ == "__main__":
    main()
